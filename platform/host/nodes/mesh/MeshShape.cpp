#include "nodes/mesh/MeshShape.h"

#include "graph/AttributeBuilder.h"
#include "graph/Error.h"
#include "nodes/BuiltinTypes.h"
#include "nodes/dag/WorldMatrix.h"

namespace host {
namespace {

Value withOffsets(const Value& geometry, const Block& block)
{
    const Plug offsets = block.node.plug("pnts");
    const MeshPtr base = meshIn(geometry);
    std::optional<Mesh> moved;
    for (const int vertex : offsets.elements()) {
        const MVector offset = offsets.element(vertex).readVector(block.context);
        if (offset == MVector::zero || static_cast<std::size_t>(vertex) >= base->points.size())
            continue;
        if (!moved)
            moved = *base;
        moved->points[vertex] += offset;
    }
    return moved ? meshValue(std::move(*moved)) : geometry;
}

bool computeMesh(const Plug& plug, const Block& block)
{
    if (plug.attribute->name == "outMesh") {
        Value geometry = block.get("inMesh");
        if (!meshIn(geometry))
            geometry = block.get("cachedInMesh");
        block.set(plug, meshIn(geometry) ? withOffsets(geometry, block) : meshValue({}));
    } else if (plug.attribute->name == "worldMesh") {
        computeInstances(plug, block, [&](const DagPath& path) {
            Mesh mesh = *evaluatedMesh(block.node, block.context);
            mesh.transform(path.inclusiveMatrix(block.context));
            return meshValue(std::move(mesh));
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
    type.affects({"inMesh", "cachedInMesh", "pnts"}, {"outMesh", "worldMesh"});
    type.compute = computeMesh;
    // A copy has no history, so it takes what the original is fed as its own.
    type.copied = [](const Node& original, Node& copy) {
        const Value fed = original.plug("inMesh").read();
        copy.plug("cachedInMesh").set(meshIn(fed) ? fed : original.plug("cachedInMesh").read());
    };
}

Value meshValue(Mesh mesh)
{
    return makeData(MFn::kMeshData, std::move(mesh));
}

MeshPtr meshIn(const Value& value)
{
    const Mesh* mesh = value.content<Mesh>();
    return mesh ? MeshPtr(value.data(), mesh) : nullptr;
}

MeshPtr evaluatedMesh(const Node& shape, const Context& context)
{
    const MeshPtr mesh = meshIn(shape.plug("outMesh").read(context));
    return mesh ? mesh : std::make_shared<Mesh>();
}

int faceCount(const Node& shape)
{
    return shape.hasFn(MFn::kMesh) ? static_cast<int>(evaluatedMesh(shape)->faceSizes.size()) : 0;
}

MeshPtr ownMesh(const Node& shape)
{
    const Plug input = shape.plug("inMesh");
    if (const MeshPtr fed = meshIn(input.read()))
        return input.source() ? nullptr : fed;
    return meshIn(shape.plug("cachedInMesh").read());
}

void setOwnMesh(Node& shape, Mesh mesh)
{
    if (!mesh.isConsistent())
        throw Error("The geometry of '" + shape.name() + "' refers to components that it does not have.");
    const Value value = meshValue(std::move(mesh));
    shape.plug("cachedInMesh").set(value);
    // An input that has lost its connection still holds the last mesh, which would hide this one.
    if (const Plug input = shape.plug("inMesh"); !input.source() && meshIn(input.stored()))
        input.set(value);
}

} // namespace host
