/*
 * Defines the mesh shape node and the way meshes travel in values. A shape takes its input or else
 * its stored geometry, adds the point offsets and puts the result on "outMesh"; "worldMesh" reads
 * that result and pairs it with one matrix per instance. A value holds either a mesh of its own or
 * a pointer to a shared one, and meshIn hides the difference from its callers. The functions at
 * the end read and replace the geometry that a shape stores itself.
 */
#include "nodes/mesh/MeshShape.h"

#include "graph/AttributeBuilder.h"
#include "graph/Error.h"
#include "nodes/BuiltinTypes.h"
#include "nodes/dag/WorldMatrix.h"

namespace host {
namespace {

/// A mesh that another value holds, with the world matrix beside it where a world-space output gave it.
struct SharedMesh {
    MeshPtr mesh;
    std::optional<MMatrix> world;
};

// `geometry` must hold a mesh, as `base` is used unchecked; computeMesh makes sure of that.
Value withOffsets(const Value& geometry, const Block& block)
{
    const Plug offsets = block.node.plug("pnts");
    const MeshPtr base = meshIn(geometry);
    // Filled at the first offset that matters, so a shape without offsets passes its input on
    // without copying any points.
    std::optional<Mesh> moved;
    for (const int vertex : offsets.elements()) {
        const MVector offset = offsets.element(vertex).readVector(block.context);
        // A negative index becomes huge in the cast, so this one comparison rejects both ends of
        // the range.
        if (offset == MVector::zero || static_cast<std::size_t>(vertex) >= base->points.size())
            continue;
        if (!moved)
            moved = *base;
        moved->points[vertex] += offset;
    }
    if (moved)
        return meshValue(std::move(*moved));
    // A shape's input and output are in its own space: the matrix of the shape that the geometry came from is dropped.
    return worldMatrixIn(geometry) ? makeData(MFn::kMeshData, SharedMesh{base, std::nullopt}) : geometry;
}

bool computeMesh(const Plug& plug, const Block& block)
{
    if (plug.attribute->name == "outMesh") {
        // The input comes first. The cached mesh counts only while the input holds none.
        Value geometry = block.get("inMesh");
        if (!meshIn(geometry))
            geometry = block.get("cachedInMesh");
        // Without any geometry the output is an empty mesh instead of an empty value, so readers
        // still find a mesh there.
        block.set(plug, meshIn(geometry) ? withOffsets(geometry, block) : meshValue({}));
    } else if (plug.attribute->name == "worldMesh") {
        // Goes through "outMesh", so the offsets are applied once and the instances share one
        // mesh, differing only in their matrix.
        const MeshPtr mesh = evaluatedMesh(block.node, block.context);
        computeInstances(plug, block, [&](const DagPath& path) {
            return worldMeshValue(mesh, path.inclusiveMatrix(block.context));
        });
    } else {
        return false;
    }
    return true;
}

} // namespace

void registerMeshTypes(NodeTypes& types)
{
    using namespace attr;
    const auto offset = [](Name name, Name shortName) {
        return numeric(name, shortName, MFnNumericData::kFloat, 0, Unit::Distance);
    };
    NodeType& type = types.add("mesh", "surfaceShape", MFn::kMesh);
    type.defaultName = "polySurfaceShape#";
    type.defaultParentName = "polySurface#";
    addAll(type, {
                     typed("inMesh", "i", MFnData::kMesh).notStorable(),
                     typed("cachedInMesh", "ci", MFnData::kMesh).notStorable().hidden(),
                     typed("outMesh", "o", MFnData::kMesh).output(),
                     typed("worldMesh", "w", MFnData::kMesh).array().output().notCached(),
                     tuple("pnts", "pt", {offset("pntx", "px"), offset("pnty", "py"), offset("pntz", "pz")}).array(),
                     compound("uvSet", "uvst", {string("uvSetName", "uvsn")}).array().notStorable(),
                     string("currentUVSet", "cuvs"),
                     string("currentColorSet", "ccls"),
                     string("motionVectorColorSet", "mvcs"),
                     boolean("displayColors", "dcol"),
                     string("displayColorChannel", "dcc", "Ambient+Diffuse"),
                     enumeration("displaySmoothMesh", "dsm", "Base Mesh:Base and Smooth Mesh:Smooth Mesh"),
                     integer("smoothLevel", "lev", 2).min(0).max(15),
                 });
    type.findAttribute("worldMesh")->worldSpace = true;
    // "worldMesh" is listed as well because it is computed from "outMesh" and goes stale with it.
    type.affects({"inMesh", "cachedInMesh", "pnts"}, {"outMesh", "worldMesh"});
    type.compute = computeMesh;
    // A copy has no history, so it takes what the original is fed as its own.
    type.copied = [](const Node& original, Node& copy) {
        const Value fed = original.plug("inMesh").read();
        // Both candidates are meshes without the offsets, so "pnts" is not baked into the points
        // of the copy.
        copy.plug("cachedInMesh").set(meshIn(fed) ? fed : original.plug("cachedInMesh").read());
    };
}

Value meshValue(Mesh mesh)
{
    return makeData(MFn::kMeshData, std::move(mesh));
}

Value worldMeshValue(MeshPtr mesh, const MMatrix& world)
{
    return makeData(MFn::kMeshData, SharedMesh{std::move(mesh), world});
}

MeshPtr meshIn(const Value& value)
{
    // A shared mesh hands out the pointer it holds, so the mesh is the same object for whoever
    // reads the value.
    if (const SharedMesh* shared = value.content<SharedMesh>())
        return shared->mesh;
    const Mesh* mesh = value.content<Mesh>();
    // The pointer addresses the mesh but shares ownership of the value's data, so the mesh
    // outlives the value if need be.
    return mesh ? MeshPtr(value.data(), mesh) : nullptr;
}

std::optional<MMatrix> worldMatrixIn(const Value& value)
{
    const SharedMesh* shared = value.content<SharedMesh>();
    return shared ? shared->world : std::nullopt;
}

MeshPtr evaluatedMesh(const Node& shape, const Context& context)
{
    const MeshPtr mesh = meshIn(shape.plug("outMesh").read(context));
    // The empty mesh stands in for null, which lets callers such as faceCount use the result
    // unchecked.
    return mesh ? mesh : std::make_shared<Mesh>();
}

int faceCount(const Node& shape)
{
    return shape.hasFn(MFn::kMesh) ? static_cast<int>(evaluatedMesh(shape)->faceSizes.size()) : 0;
}

MeshPtr ownMesh(const Node& shape)
{
    const Plug input = shape.plug("inMesh");
    // A mesh on a connected input belongs to the history, hence null; without a connection it is
    // the shape's own. If the input holds no mesh, the cached one is returned.
    if (const MeshPtr fed = meshIn(input.read()))
        return input.source() ? nullptr : fed;
    return meshIn(shape.plug("cachedInMesh").read());
}

void setOwnMesh(Node& shape, Mesh mesh)
{
    // Checked before anything is stored, so a rejected mesh leaves the shape as it was.
    if (!mesh.isConsistent())
        throw Error("The geometry of '" + shape.name() + "' refers to components that it does not have.");
    const Value value = meshValue(std::move(mesh));
    shape.plug("cachedInMesh").set(value);
    // An input that has lost its connection still holds the last mesh, which would hide this one.
    if (const Plug input = shape.plug("inMesh"); !input.source() && meshIn(input.stored()))
        input.set(value);
}

} // namespace host
