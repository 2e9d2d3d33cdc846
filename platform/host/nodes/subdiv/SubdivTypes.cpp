// The subdiv shape, and polyToSubdiv, which makes its surface from a mesh.

#include "graph/AttributeBuilder.h"
#include "graph/Graph.h"
#include "graph/Host.h"
#include "nodes/BuiltinTypes.h"
#include "nodes/mesh/MeshShape.h"
#include "nodes/subdiv/Subdiv.h"

namespace host {
namespace {

using namespace attr;

constexpr int kFinestLevel = 13;
/// A damaged scene must not ask for all the memory there is.
constexpr double kMostCorners = 2e7;

bool convert(const Plug& plug, const Block& block)
{
    const MeshPtr mesh = meshIn(block.get("inMesh"));
    const int level = std::clamp(block.get("refinementLevel").toInt(), 0, kFinestLevel);
    const bool fits = mesh && mesh->cornerVertices.size() * std::pow(4, level) <= kMostCorners;
    if (mesh && !fits)
        display(control::Severity::Error, block.node.name() + " has too many subdivisions.");
    block.set(plug, fits ? Value(makeData(MFn::kSubdivData, Subdiv(*mesh, level))) : Value());
    return true;
}

} // namespace

void registerSubdivTypes(NodeTypes& types)
{
    NodeType& shape = types.add("subdiv", "surfaceShape", MFn::kSubdiv);
    shape.defaultName = "subdivShape#";
    shape.defaultParentName = "subdiv#";
    addAll(shape, {typed("create", "cr", MFnData::kSubdSurface).notStorable(),
                   typed("outSubdiv", "o", MFnData::kSubdSurface).output()});
    dependOnAll(shape, {"outSubdiv"});
    shape.compute = [](const Plug& plug, const Block& block) {
        const bool isOwn = plug.attribute->name == "outSubdiv";
        if (isOwn)
            block.set(plug, block.get("create"));
        return isOwn;
    };
    // A scene file can hold a surface only as its history, so a copy shares that.
    shape.copied = [](const Node& original, Node& copy) {
        if (const Plug history = original.plug("create").source())
            graph().connect(history, copy.plug("create"));
    };

    // In Maya the user refines the shape, region by region. Here "refinementLevel" does it for the whole surface.
    NodeType& converter = types.add("polyToSubdiv");
    addAll(converter, {typed("inMesh", "i", MFnData::kMesh).notStorable(),
                       integer("refinementLevel", "rfl", 1).min(0).max(kFinestLevel).keyable(),
                       typed("outSubdiv", "os", MFnData::kSubdSurface).output()});
    dependOnAll(converter, {"outSubdiv"});
    converter.compute = convert;
}

} // namespace host
