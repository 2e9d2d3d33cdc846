/*
 * Lets plug-in code create, query and edit nodes through the node held in m_object. Methods
 * resolve that object with hostNode, which also fills in the status, and then work on the host's
 * Node or its NodeType. Creating, renaming and editing attributes run inside attempt, which yields
 * a status for the change. Attribute lookups return null objects when nothing is found, and
 * findPlug builds on them.
 */
#include "graph/Api.h"
#include "graph/Graph.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MObjectArray.h>
#include <maya/MPlugArray.h>

using namespace host;

namespace {

using Relation = std::vector<const Attribute*> (NodeType::*)(const Attribute&) const;

// The relation is a member function of NodeType, so the answer comes from the node's type and not
// from its connections. Results are added after whatever the array already holds.
MStatus appendRelated(const Node* node, const MObject& object, Relation relation, MObjectArray& related)
{
    const Attribute* attribute = toAttribute(object);
    if (!node || !attribute)
        return MS::kInvalidParameter;
    for (const Attribute* other : (node->type().*relation)(*attribute))
        related.append(toMObject(other));
    return MS::kSuccess;
}

MStatus editAttribute(const Node* node, const MObject& object, const char* call,
                      const std::function<void(const Attribute&)>& edit)
{
    const Attribute* attribute = toAttribute(object);
    if (!node || !attribute)
        return MS::kInvalidParameter;
    // The null check above must come first, because the attribute's name is read here. The edit
    // does not run when a failure is injected.
    return injectedFailure(call, attribute->name) ? MS::kFailure : attempt([&] { edit(*attribute); });
}

} // namespace

Node* MFnDependencyNode::hostNode(MStatus* status) const
{
    Node* node = toNode(m_object);
    succeedIf(node, status);
    return node;
}

MObject MFnDependencyNode::create(const MString& typeName, const MString& name, MStatus* status)
{
    // Clearing the object first means that a failed creation leaves it empty. The status from
    // attempt is dropped, as the final call to object works from m_object alone.
    m_object = {};
    if (!injectedFailure("MFnDependencyNode::create", toStd(typeName)))
        attempt([&] { m_object = toMObject(graph().createNode(toStd(typeName), toStd(name))); });
    return object(status);
}

// Turns the id into a type name so that both ways of creating a node share one path.
MObject MFnDependencyNode::create(const MTypeId& id, const MString& name, MStatus* status)
{
    const NodeType* nodeType = graph().types.findById(id.id());
    return create(nodeType ? toMString(nodeType->name) : MString(), name, status);
}

MString MFnDependencyNode::name(MStatus* status) const
{
    const Node* node = hostNode(status);
    return node ? toMString(node->name()) : MString();
}

MString MFnDependencyNode::setName(const MString& newName, bool, MStatus* status)
{
    Node* node = hostNode(status);
    // A locked node is refused before the rename is tried. Otherwise the status from the rename
    // replaces the one set by this check.
    if (node && succeedIf(!node->isLocked, status))
        report(status, attempt([&] { graph().rename(*node, toStd(newName)); }));
    // The name is read back from the node, so the caller gets the name it really has now. After a
    // refused rename that is the old one.
    return node ? toMString(node->name()) : MString();
}

MString MFnDependencyNode::typeName(MStatus* status) const
{
    const Node* node = hostNode(status);
    return node ? toMString(node->type().name) : MString();
}

MTypeId MFnDependencyNode::typeId(MStatus* status) const
{
    const Node* node = hostNode(status);
    return node ? node->type().id : 0;
}

MUuid MFnDependencyNode::uuid(MStatus* status) const
{
    const Node* node = hostNode(status);
    return node ? MUuid(node->uuid.data()) : MUuid();
}

MPxNode* MFnDependencyNode::userNode(MStatus* status) const
{
    const Node* node = hostNode(status);
    return node ? node->userNode() : nullptr;
}

MString MFnDependencyNode::classification(const MString& typeName)
{
    const NodeType* nodeType = graph().types.find(toStd(typeName));
    return nodeType ? toMString(nodeType->classification) : MString();
}

bool MFnDependencyNode::isDefaultNode(MStatus* status) const
{
    // The first call reports the status and guards the second, so the node is dereferenced only
    // when it exists. The next two getters follow the same pattern.
    return hostNode(status) && hostNode()->isDefault;
}

bool MFnDependencyNode::isShared(MStatus* status) const
{
    return hostNode(status) && hostNode()->isShared;
}

bool MFnDependencyNode::isLocked(MStatus* status) const
{
    return hostNode(status) && hostNode()->isLocked;
}

// Within this class the lock stops only setName. Attributes can still be added and removed.
MStatus MFnDependencyNode::setLocked(bool locked)
{
    MStatus status;
    if (Node* node = hostNode(&status))
        node->isLocked = locked;
    return status;
}

MStatus MFnDependencyNode::setDoNotWrite(bool state)
{
    MStatus status;
    if (Node* node = hostNode(&status))
        node->doNotWrite = state;
    return status;
}

unsigned MFnDependencyNode::attributeCount(MStatus* status) const
{
    const Node* node = hostNode(status);
    return node ? static_cast<unsigned>(node->allAttributes().size()) : 0;
}

// Indexes the same list that attributeCount measures, so valid values run from 0 to the count
// minus one. Without a node the list is empty and every index gives kInvalidParameter.
MObject MFnDependencyNode::attribute(unsigned index, MStatus* status) const
{
    const Node* node = hostNode();
    const std::vector<Attribute*> all = node ? node->allAttributes() : std::vector<Attribute*>();
    return succeedIf(index < all.size(), status, MS::kInvalidParameter) ? toMObject(all[index]) : MObject();
}

MObject MFnDependencyNode::attribute(const MString& attributeName, MStatus* status) const
{
    const Node* node = hostNode();
    const Attribute* found = node ? node->findAttribute(toStd(attributeName)) : nullptr;
    succeedIf(found, status, MS::kInvalidParameter);
    return toMObject(found);
}

// The status speaks only of the node. A missing attribute gives false with a successful status,
// because the lookup by name is made without passing the status on.
bool MFnDependencyNode::hasAttribute(const MString& attributeName, MStatus* status) const
{
    return hostNode(status) && !attribute(attributeName).isNull();
}

MStatus MFnDependencyNode::addAttribute(const MObject& attribute)
{
    Node* node = hostNode();
    // The lambda may capture a null node, since editAttribute checks the node before running it.
    // The node is given shared ownership of the caller's attribute and not a duplicate.
    return editAttribute(node, attribute, "MFnDependencyNode::addAttribute",
                         [node](const Attribute& added) { node->addAttribute(added.shared()); });
}

MStatus MFnDependencyNode::removeAttribute(const MObject& attribute)
{
    Node* node = hostNode();
    return editAttribute(node, attribute, "MFnDependencyNode::removeAttribute",
                         [node](const Attribute& removed) { node->removeAttribute(removed); });
}

MStatus MFnDependencyNode::getAffectedAttributes(const MObject& attribute, MObjectArray& outputs) const
{
    return appendRelated(hostNode(), attribute, &NodeType::affectedBy, outputs);
}

MStatus MFnDependencyNode::getAffectedByAttributes(const MObject& attribute, MObjectArray& inputs) const
{
    return appendRelated(hostNode(), attribute, &NodeType::inputsOf, inputs);
}

MPlug MFnDependencyNode::findPlug(const MString& attributeName, MStatus* status) const
{
    // A name that is not found becomes a null attribute, and the other overload turns that into
    // kInvalidParameter.
    return findPlug(attribute(attributeName), status);
}

MPlug MFnDependencyNode::findPlug(const MObject& attribute, MStatus* status) const
{
    const MPlug plug(m_object, attribute);
    // A plug without a node means that the node and attribute did not make a valid pair. The
    // attribute is dereferenced only after this test has passed.
    const bool found = succeedIf(!plug.node().isNull(), status, MS::kInvalidParameter) &&
                       succeedIf(!injectedFailure("MFnDependencyNode::findPlug", toAttribute(attribute)->name), status);
    return found ? plug : MPlug();
}

// Unlike the affects queries, this empties the array first, so a call without a node leaves it
// empty.
MStatus MFnDependencyNode::getConnections(MPlugArray& plugs) const
{
    MStatus status;
    plugs.clear();
    if (const Node* node = hostNode(&status))
        for (const Plug& plug : node->connectedPlugs())
            plugs.append(toMPlug(plug));
    return status;
}
