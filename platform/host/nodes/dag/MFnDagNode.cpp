/*
 * Lets function sets read and edit a DAG node, and lets a modifier create and reparent nodes in
 * undoable steps. A function set holds a node and, if it was attached through a path, that path in
 * m_path. Local data needs only the node, but world space needs the path, because an instanced
 * node has several places in the world. Creation in the function set and in the modifier shares
 * createDagNode, while reparenting is queued as a step that can be run again to undo it.
 */
#include "graph/Api.h"
#include "graph/Graph.h"
#include "nodes/dag/Transform.h"
#include "nodes/shading/Sets.h"

#include <maya/MDagModifier.h>
#include <maya/MDagPathArray.h>
#include <maya/MFnTransform.h>
#include <maya/MObjectArray.h>

using namespace host;

namespace {

// A null list counts as an index out of range, so callers can pass on a missing node without a
// check of their own.
MObject itemOf(const NodeList* list, unsigned index, MStatus* status)
{
    return succeedIf(list && index < list->size(), status, MS::kInvalidParameter) ? toMObject((*list)[index])
                                                                                  : MObject();
}

/// Answers the new node, or the transform that was made for it.
MObject createDagNode(NodeType* type, const MString& name, const MObject& parentObject, MStatus* status)
{
    // A null parent object means that no parent was asked for. An object that is not null but
    // yields no node is refused, so the new node does not silently end up somewhere else.
    Node* parent = toNode(parentObject);
    if (!succeedIf(type && type->hasFn(MFn::kDagNode) && (parent || parentObject.isNull()), status,
                   MS::kInvalidParameter))
        return {};
    MObject created;
    setStatus(status, attempt([&] {
                  const Node& node = graph().createNode(*type, name.asChar(), parent);
                  // A shape cannot stand without a transform. When no parent was given, the
                  // shape's first parent is the one made for it, and the caller gets that instead
                  // of the shape.
                  created = toMObject(node.isShape() && !parent ? node.parents()[0] : &node);
              }));
    return created;
}

} // namespace

MStatus MFnDagNode::setObject(const MObject& object)
{
    // A path from an earlier attachment would describe another node, so it goes even if the new
    // object is then refused.
    m_path = {};
    return MFnDependencyNode::setObject(object);
}

MStatus MFnDagNode::setObject(const MDagPath& given)
{
    MDagPath path = given;
    // A function set for shapes may be given the path of a transform. If it does not accept that
    // node, the path is extended to the transform's only shape; where that fails, setObject gets
    // the node as it was.
    if (!hasObj(path.node()))
        path.extendToShape();
    const MStatus status = setObject(path.node());
    // Stored last, because setObject with an object clears m_path.
    if (status)
        m_path = path;
    return status;
}

void MFnDagNode::attachPath(const MDagPath& path, MStatus* status)
{
    setStatus(status, setObject(path));
}

MObject MFnDagNode::create(const MString& typeName, const MObject& parent, MStatus* status)
{
    return create(typeName, MString(), parent, status);
}

MObject MFnDagNode::create(const MString& typeName, const MString& name, const MObject& parent, MStatus* status)
{
    const MObject created = createDagNode(graph().types.find(typeName.asChar()), name, parent, status);
    // The function set moves on to what is returned, which is the transform when a shape was made
    // without a parent.
    setObject(created);
    return created;
}

unsigned MFnDagNode::parentCount(MStatus* status) const
{
    const Node* node = hostNode(status);
    return node ? static_cast<unsigned>(node->parents().size()) : 0;
}

MObject MFnDagNode::parent(unsigned index, MStatus* status) const
{
    const Node* node = hostNode();
    return itemOf(node ? &node->parents() : nullptr, index, status);
}

unsigned MFnDagNode::childCount(MStatus* status) const
{
    const Node* node = hostNode(status);
    return node ? static_cast<unsigned>(node->children().size()) : 0;
}

MObject MFnDagNode::child(unsigned index, MStatus* status) const
{
    const Node* node = hostNode();
    return itemOf(node ? &node->children() : nullptr, index, status);
}

bool MFnDagNode::hasParent(const MObject& other, MStatus* status) const
{
    const Node* node = hostNode(status);
    return node && toNode(other) && node->parents().contains(toNode(other));
}

bool MFnDagNode::hasChild(const MObject& other, MStatus* status) const
{
    // The question is put to the child, whose list of parents is searched. The status speaks only
    // of this node.
    return hostNode(status) && MFnDagNode(other).hasParent(m_object);
}

unsigned MFnDagNode::instanceCount(bool total, MStatus* status) const
{
    Node* node = hostNode(status);
    // Without total only the direct parents count. A node whose single parent lies under two top
    // transforms gives 1 without total and 2 with it.
    return node && total ? host::instanceCount(*node) : parentCount();
}

MStatus MFnDagNode::getPath(MDagPath& path) const
{
    // The attached path wins, as it names the instance the caller meant. Without a valid one, the
    // node's first path is used.
    return m_path.isValid() ? path.set(m_path) : MDagPath::getAPathTo(m_object, path);
}

MStatus MFnDagNode::getAllPaths(MDagPathArray& paths) const
{
    return MDagPath::getAllPathsTo(m_object, paths);
}

MDagPath MFnDagNode::dagPath(MStatus* status) const
{
    // Unlike getPath, this does not fall back to the first path: without a valid attached path the
    // status is a failure.
    succeedIf(m_path.isValid(), status);
    return m_path;
}

MString MFnDagNode::fullPathName(MStatus* status) const
{
    MDagPath path;
    // The result can be ignored: if no path is found, path stays invalid and the name query below
    // reports the failure.
    getPath(path);
    return path.fullPathName(status);
}

MString MFnDagNode::partialPathName(MStatus* status) const
{
    MDagPath path;
    getPath(path);
    return path.partialPathName(status);
}

MMatrix MFnDagNode::transformationMatrix(MStatus* status) const
{
    const Node* node = hostNode(status);
    // A node that is not a transform gives the identity, without a failure in the status.
    return node && node->hasFn(MFn::kTransform) ? node->plug("matrix").read().toMatrix() : MMatrix();
}

MBoundingBox MFnDagNode::boundingBox(MStatus* status) const
{
    const Node* node = hostNode(status);
    return node ? boundingBoxOf(*node) : MBoundingBox();
}

bool MFnDagNode::isIntermediateObject(MStatus* status) const
{
    const Node* node = hostNode(status);
    return node && !node->isWorld() && node->plug("intermediateObject").read().toBool();
}

MStatus MFnDagNode::getConnectedSetsAndMembers(unsigned instance, MObjectArray& sets, MObjectArray& components,
                                               bool renderableSetsOnly) const
{
    // instanceCount is 0 when there is no node, so every instance number is refused before
    // hostNode is dereferenced.
    if (instance >= instanceCount(true) || hostNode()->isWorld())
        return MS::kInvalidParameter;
    sets.clear();
    components.clear();
    // Both arrays grow together, so the component at an index belongs to the set at the same
    // index.
    for (const Membership& membership : membershipsOf(*hostNode(), static_cast<int>(instance), renderableSetsOnly)) {
        sets.append(toMObject(membership.set));
        components.append(faceComponent(membership.faces));
    }
    return MS::kSuccess;
}

MStatus MFnDagNode::matrixTo(MSpace::Space space, MMatrix& matrix) const
{
    MStatus status;
    // Any space but world gives the identity and succeeds. World space fails unless a valid path
    // is attached.
    matrix = space == MSpace::kWorld ? m_path.inclusiveMatrix(&status) : MMatrix();
    return status;
}

MTransformationMatrix MFnTransform::transformation(MStatus* status) const
{
    const Node* node = hostNode(status);
    return node ? transformationOf(*node) : MTransformationMatrix();
}

MStatus MFnTransform::set(const MTransformationMatrix& transformation)
{
    Node* node = hostNode();
    return node ? attempt([&] { setLocalMatrix(*node, transformation.asMatrix()); }) : MS::kFailure;
}

MVector MFnTransform::getTranslation(MSpace::Space space, MStatus* status) const
{
    // Kept as an MPoint, so that the product below also applies the parent's translation; an
    // MVector would only be turned and scaled. Under a parent moved by 10 in x, a local x of 1
    // becomes 11.
    const MPoint local = transformation(status).getTranslation(space);
    return space == MSpace::kWorld ? local * m_path.exclusiveMatrix(status) : local;
}

MStatus MFnTransform::setTranslation(const MVector& translation, MSpace::Space space)
{
    MStatus status;
    const Node* node = hostNode(&status);
    // The reverse of getTranslation: under a parent moved by 10 in x, a world x of 11 is stored as
    // 1.
    const MMatrix toLocal = space == MSpace::kWorld ? m_path.exclusiveMatrixInverse(&status) : MMatrix();
    return status ? attempt([&] { node->plug("translate").setVector(MPoint(translation) * toLocal); }) : status;
}

MStatus MFnTransform::getRotation(MEulerRotation& rotation) const
{
    MStatus status;
    rotation = transformation(&status).eulerRotation();
    return status;
}

MStatus MFnTransform::getScale(double scale[3]) const
{
    MStatus status;
    transformation(&status).getScale(scale, MSpace::kTransform);
    return status;
}

MObject MDagModifier::createNode(const MString& typeName, const MObject& parent, MStatus* status)
{
    if (!succeedIf(!injectedFailure("MDagModifier::createNode", typeName.asChar()), status))
        return {};
    // The node is made right away, not when the modifier runs, so the caller can use it at once.
    // enqueueCreated gets only nodes that were really made.
    const MObject created = createDagNode(graph().types.find(typeName.asChar()), {}, parent, status);
    return created.isNull() ? created : enqueueCreated(created);
}

MObject MDagModifier::createNode(const MTypeId& typeId, const MObject& parent, MStatus* status)
{
    const NodeType* type = graph().types.findById(typeId.id());
    return createNode(type ? toMString(type->name) : MString(), parent, status);
}

MStatus MDagModifier::reparentNode(const MObject& object, const MObject& newParent)
{
    // A null new parent stands for the world.
    if (!object.hasFn(MFn::kDagNode) || !(newParent.isNull() || newParent.hasFn(MFn::kTransform)))
        return MS::kInvalidParameter;
    // Each step swaps the node's parent with the one kept here, so the same step also undoes.
    const auto swap = [object, other = std::make_shared<MObject>(newParent)] {
        // The nodes are looked up at each run, because either may have been deleted since the step
        // was queued. The parent is kept behind a shared pointer so that both queued copies see
        // the same one. Moving from A to B leaves A there, and the next run moves back to A and
        // leaves B.
        Node* node = toNode(object);
        Node* target = other->isNull() ? &graph().world() : toNode(*other);
        if (!node || !target)
            throw Error("The node or its new parent was deleted.");
        // Taken before the move, since the old parent is read from it afterwards. Of an instanced
        // node, only the first path is moved.
        const DagPath path = firstPath(*node);
        reparent(path, *target, false);
        *other = toMObject(path.parent().node());
    };
    return enqueue(swap, swap);
}
