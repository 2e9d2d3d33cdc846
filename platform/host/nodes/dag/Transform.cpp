/*
 * Builds a transform's matrix from its attributes, and solves the attributes back from a matrix.
 * transformationOf gathers the values, jointFrame supplies what a joint adds, and compose joins
 * the two for reading and writing alike, so setLocalMatrix tests its result with the formula that
 * localMatrix uses. World placement is reduced to a local matrix through the parent's path.
 * Bounding boxes are gathered from the shapes up, and each transform on the way applies its own
 * matrix.
 */
#include "nodes/dag/Transform.h"

#include "graph/Graph.h"
#include "graph/Host.h"
#include "nodes/mesh/MeshShape.h"

#include <maya/MPxLocatorNode.h>

namespace host {
namespace {

struct UpAxis {
    bool isZ = false;
};

/// What a joint applies between its rotation and its translation.
MMatrix jointFrame(const Node& node, const Context& context)
{
    if (!node.hasFn(MFn::kJoint))
        return {};
    MMatrix parentScale;
    if (node.plug("segmentScaleCompensate").read(context).toBool()) {
        const MVector scale = node.plug("inverseScale").readVector(context);
        for (unsigned axis = 0; axis < 3; ++axis)
            parentScale[axis][axis] = scale[axis];
    }
    // Matrices apply from left to right: the orientation first, then the parent's scale undone
    // along the parent's axes. An inverseScale of (2, 1, 1) halves x here. Without
    // segmentScaleCompensate the second factor is the identity.
    return MEulerRotation(node.plug("jointOrient").readVector(context)).asMatrix() * parentScale.inverse();
}

MMatrix withTranslation(MMatrix matrix, const MVector& translation)
{
    translation.get(matrix[3]);
    return matrix;
}

MMatrix compose(const MTransformationMatrix& parts, const MMatrix& jointFrame)
{
    const MMatrix matrix = parts.asScaleMatrix() * parts.asRotateMatrix() * jointFrame;
    // Row 3 already holds the shift that the pivots cause. The translation is added after the
    // joint frame, so a jointOrient does not turn it.
    return withTranslation(matrix, MVector(matrix[3]) + parts.getTranslation(MSpace::kTransform));
}

MBoundingBox shapeBounds(const Node& shape, const Context& context)
{
    if (shape.hasFn(MFn::kMesh))
        return evaluatedMesh(shape, context)->bounds();
    if (!shape.hasFn(MFn::kLocator))
        return {};
    if (const auto* locator = static_cast<const MPxLocatorNode*>(shape.userNode()); locator && locator->isBounded())
        return locator->boundingBox();
    const MVector center = shape.plug("localPosition").readVector(context);
    const MVector reach = shape.plug("localScale").readVector(context);
    return {center - reach, center + reach};
}

} // namespace

MTransformationMatrix transformationOf(const Node& transform, const Context& context)
{
    const auto vector = [&](const char* name) { return transform.plug(name).readVector(context); };
    const int order = transform.plug("rotateOrder").read(context).toInt();
    const bool knownOrder = order >= MEulerRotation::kXYZ && order <= MEulerRotation::kZYX;
    double scale[3], shear[3];
    vector("scale").get(scale);
    vector("shear").get(shear);

    MTransformationMatrix parts;
    parts.setScale(scale, MSpace::kTransform);
    parts.setShear(shear, MSpace::kTransform);
    // Passing false keeps the library from changing the pivot translation to make up for the new
    // pivot; the attribute has its own value for that, set next.
    parts.setScalePivot(vector("scalePivot"), MSpace::kTransform, false);
    parts.setScalePivotTranslation(vector("scalePivotTranslate"), MSpace::kTransform);
    parts.setRotationOrientation(MEulerRotation(vector("rotateAxis")).asQuaternion());
    parts.rotateTo(MEulerRotation(vector("rotate"), MEulerRotation::RotationOrder(knownOrder ? order : 0)));
    parts.setRotatePivot(vector("rotatePivot"), MSpace::kTransform, false);
    parts.setRotatePivotTranslation(vector("rotatePivotTranslate"), MSpace::kTransform);
    parts.setTranslation(vector("translate"), MSpace::kTransform);
    return parts;
}

MMatrix localMatrix(const Node& transform, const Context& context)
{
    return compose(transformationOf(transform, context), jointFrame(transform, context));
}

void setLocalMatrix(Node& transform, const MMatrix& matrix)
{
    const MMatrix frame = jointFrame(transform, {});
    // Taking the frame off the right leaves the node's own scale, shear and rotation; the
    // translation is solved separately at the end.
    const MTransformationMatrix wanted(matrix * frame.inverse());
    double scale[3], shear[3];
    wanted.getScale(scale, MSpace::kTransform);
    wanted.getShear(shear, MSpace::kTransform);

    MTransformationMatrix parts = transformationOf(transform);
    // A pure move leaves the other values as the user typed them: 370 degrees stays 370.
    if (!withTranslation(compose(parts, frame), matrix[3]).isEquivalent(matrix)) {
        // rotateAxis comes before rotate in the product and stays as it is, so its inverse, for a
        // rotation the transpose, is taken off the left.
        const MMatrix rotation = parts.rotationOrientation().asMatrix().transpose() * wanted.asRotateMatrix();
        parts.rotateTo(MEulerRotation::decompose(rotation, parts.eulerRotation().order));
        parts.setScale(scale, MSpace::kTransform);
        parts.setShear(shear, MSpace::kTransform);
        transform.plug("scale").setVector(scale);
        transform.plug("shear").setVector(shear);
        transform.plug("rotate").setVector(parts.eulerRotation().asVector());
    }
    // Solved last, since the pivots' shift depends on the new rotation and scale. With a rotate
    // pivot of (1, 0, 0) and a half turn about z the shift is (2, 0, 0), so a target at the origin
    // needs a translate of (-2, 0, 0).
    const MVector missing = MVector(matrix[3]) - MVector(compose(parts, frame)[3]);
    if (!missing.isEquivalent(MVector::zero))
        transform.plug("translate").setVector(parts.getTranslation(MSpace::kTransform) + missing);
}

void setWorldMatrix(const DagPath& transform, const MMatrix& matrix)
{
    setLocalMatrix(transform.node(), matrix * transform.exclusiveMatrix().inverse());
}

void reparent(const DagPath& path, Node& newParent, bool keepWorldPosition)
{
    Node& node = path.node();
    // Read before the parent changes, because the path leads through the old one.
    const MMatrix world = path.inclusiveMatrix();
    graph().replaceParent(node, path.parent().node(), newParent);
    if (keepWorldPosition && node.hasFn(MFn::kTransform))
        setWorldMatrix(firstPath(newParent).child(node), world);
}

MBoundingBox boundingBoxOf(const Node& node, const Context& context)
{
    if (node.isShape())
        return shapeBounds(node, context);
    MBoundingBox box;
    for (const Node* child : node.children())
        if (!child->plug("intermediateObject").read(context).toBool())
            box.expand(boundingBoxOf(*child, context));
    // Up to here the children's boxes are in this node's own space.
    if (node.hasFn(MFn::kTransform))
        box.transformUsing(node.plug("matrix").read(context).toMatrix());
    return box;
}

bool isZUp()
{
    return service<UpAxis>().isZ;
}

void setZUp(bool zUp)
{
    service<UpAxis>().isZ = zUp;
}

} // namespace host
