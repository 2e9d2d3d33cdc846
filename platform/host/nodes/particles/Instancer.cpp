// The instancer node, which shows its input hierarchies at the points that feed it, and MFnInstancer.

#include "graph/Api.h"
#include "graph/AttributeBuilder.h"
#include "nodes/BuiltinTypes.h"
#include "nodes/dag/DagPath.h"
#include "nodes/particles/InstancePoints.h"
#include "nodes/shading/Sets.h"

#include <maya/MEulerRotation.h>
#include <maya/MFnInstancer.h>

#include <numbers>

namespace host {
namespace {

// Walks the hierarchy depth first, so a shape comes before whatever lies below it. It extends the
// path rather than collecting nodes, so a shape instanced twice under the root is listed once for
// each way to reach it.
void appendShapes(const DagPath& path, MDagPathArray& shapes)
{
    // An intermediate shape is left out, but the walk still goes on to its children.
    if (path.node().isShape() && !path.node().plug("intermediateObject").read().toBool())
        shapes.append(toMDagPath(path));
    for (Node* child : path.node().children())
        appendShapes(path.child(*child), shapes);
}

// Maya multiplies row vectors from the left, so scaling the rows of the rotation applies scale
// first, then rotation, then translation. With scale (2, 1, 1) and 90 degrees about Z, row 0 goes
// from (0, 1, 0) to (0, 2, 0).
MMatrix matrixOf(const InstancePoint& point)
{
    // A new MMatrix is the identity, which a point without rotation keeps.
    MMatrix matrix;
    if (point.rotation != MVector::zero)
        matrix = MEulerRotation(point.rotation * (std::numbers::pi / 180)).asMatrix();
    for (unsigned row = 0; row < 3; ++row) {
        for (unsigned column = 0; column < 3; ++column)
            matrix(row, column) *= point.scale[row];
        // Here the row counter serves as the axis: the translation is in row 3.
        matrix(3, row) = point.position[row];
    }
    return matrix;
}

} // namespace

void registerInstancerType(NodeTypes& types)
{
    addAll(types.add("instancer", "transform", MFn::kInstancer),
           {attr::typed("inputPoints", "inp", MFnData::kDynArrayAttrs).notStorable(),
            attr::matrix("inputHierarchy", "inh").array().notStorable()});
}

} // namespace host

using namespace host;

// Instance i shows the paths that pathIndices lists from pathStartIndices[i] up to, but not
// including, pathStartIndices[i + 1]. If two inputs have 2 and 1 shapes and two points have the
// object indices 1 and 0, pathIndices is {2, 0, 1} and pathStartIndices is {0, 1, 3}.
MStatus MFnInstancer::allInstances(MDagPathArray& paths, MMatrixArray& matrices, MIntArray& pathStartIndices,
                                   MIntArray& pathIndices) const
{
    const Node* instancer = hostNode();
    if (!instancer || injectedFailure("MFnInstancer::allInstances"))
        return MS::kFailure;

    paths.clear();
    // Input k owns the paths from entry k up to entry k + 1, hence the leading 0.
    std::vector<int> firstPathOfInput{0};
    for (const Plug& source : sourcesOf(instancer->plug("inputHierarchy"))) {
        if (source.node->isDag()) {
            appendShapes(firstPath(*source.node), paths);
            // This is pushed even if the input had no shapes, or later inputs would shift and
            // points would show the wrong one.
            firstPathOfInput.push_back(static_cast<int>(paths.length()));
        }
    }

    const Plug input = instancer->plug("inputPoints");
    const Value data = input.source() ? input.read() : Value();
    // Without a path there are no instances. This also guarantees at least two entries in
    // firstPathOfInput below, so the upper bound of the clamp can't be negative.
    const InstancePoints* points = paths.length() > 0 ? data.content<InstancePoints>() : nullptr;
    matrices.setLength(points ? static_cast<unsigned>(points->size()) : 0);
    // One entry more than there are instances, so the last one has an end too; without instances
    // it is a single 0.
    pathStartIndices = MIntArray(matrices.length() + 1, 0);
    pathIndices.clear();
    for (unsigned i = 0; i < matrices.length(); ++i) {
        const InstancePoint& point = (*points)[i];
        matrices[i] = matrixOf(point);
        // An index out of range shows the nearest input: with two inputs, -3 becomes 0 and 7
        // becomes 1.
        const int shown = std::clamp(point.objectIndex, 0, static_cast<int>(firstPathOfInput.size()) - 2);
        for (int path = firstPathOfInput[shown]; path < firstPathOfInput[shown + 1]; ++path)
            pathIndices.append(path);
        pathStartIndices[i + 1] = static_cast<int>(pathIndices.length());
    }
    return MS::kSuccess;
}
