// The nodes that make or change a mesh on its way to a shape.

#include "graph/AttributeBuilder.h"
#include "graph/Host.h"
#include "nodes/BuiltinTypes.h"
#include "nodes/Components.h"
#include "nodes/mesh/MeshShape.h"
#include "nodes/mesh/Primitives.h"

#include <maya/MQuaternion.h>

namespace host {
namespace {

using namespace attr;

/// A damaged scene must not ask for all the memory there is.
constexpr double kMostFaces = 2e7;

// Describes one primitive node. The attribute lists serve twice, to declare the node's inputs and
// to read them back by name, and their order is the order in which `make` receives the values.
struct Generator {
    const char* name;
    MFn::Type apiType;
    std::vector<AttributePtr> sizes;
    std::vector<AttributePtr> subdivisions;
    std::function<Mesh(const std::vector<double>& sizes, const std::vector<int>& cuts)> make;
};

// The minimum given here is more than a limit for the user interface: generate reads it back
// through `min`, so an attribute listed under subdivisions has to have one.
Builder cuts(Name direction, Name shortName, int initial, int least)
{
    return integer("subdivisions" + direction, shortName, initial).min(least);
}

/// The faces of a grid with these cuts, or of a box.
double facesFor(const std::vector<int>& cuts)
{
    // Computed in double because the product of two large counts would overflow an int.
    const double front = double(cuts[0]) * cuts[1];
    // Cuts of 10, 20 and 5 give 2 * (200 + 30 * 5) = 700. For cylinders and cones this is an upper
    // estimate: 20, 1 and 0 give 40, while such a cylinder has 22 faces.
    return cuts.size() < 3 ? front : 2 * (front + (double(cuts[0]) + cuts[1]) * cuts[2]);
}

Mesh generate(const Generator& generator, const Block& block)
{
    std::vector<double> sizes;
    for (const AttributePtr& size : generator.sizes)
        sizes.push_back(block.get(size->name).toDouble());
    std::vector<int> counts;
    // Raised to the minimum here as well, since the makers divide by these counts and a value of 0
    // would otherwise reach them.
    for (const AttributePtr& count : generator.subdivisions)
        counts.push_back(std::max(block.get(count->name).toInt(), static_cast<int>(*count->min)));
    // Checked before `make` runs, because the maker is what allocates the points and faces. The
    // node then yields an empty mesh.
    if (facesFor(counts) > kMostFaces) {
        display(control::Severity::Error, block.node.name() + " has too many subdivisions.");
        return {};
    }

    Mesh mesh = generator.make(sizes, counts);
    // Primitives are built around Y, so the default axis needs no turn, and a zero axis names no
    // direction to turn to.
    if (const MVector axis = block.getVector("axis"); axis != MVector::yAxis && axis != MVector::zero)
        mesh.transform(MQuaternion(MVector::yAxis, axis).asMatrix());
    // The set stays, but without any UVs: its corner ids are empty, which readers take as no face
    // being mapped.
    if (!block.get("createUVs").toBool())
        mesh.uvSets = {{"map1"}};
    return mesh;
}

void addGenerator(NodeTypes& types, const Generator& generator)
{
    NodeType& type = types.add(generator.name, "node", generator.apiType);
    addAll(type, generator.sizes);
    addAll(type, generator.subdivisions);
    addAll(type, {vector("axis", "ax", {0, 1, 0}), integer("createUVs", "cuv", 1),
                  typed("output", "out", MFnData::kMesh).output()});
    dependOnAll(type, {"output"});
    // The generator is captured by value, because the argument is a temporary in addGenerators and
    // is gone long before the node computes.
    type.compute = [generator](const Plug& plug, const Block& block) {
        block.set(plug, meshValue(generate(generator, block)));
        return true;
    };
}

void addGenerators(NodeTypes& types)
{
    // Lengths may go down to 0, which yields a flat or collapsed shape but no division by zero, as
    // the makers divide by counts and not by sizes.
    const auto size = [](Name name, Name shortName, double initial = 1) {
        return distance(name, shortName, initial).min(0).keyable();
    };
    addGenerator(types,
                 {"polyPlane",
                  MFn::kPolyMesh,
                  {size("width", "w"), size("height", "h")},
                  {cuts("Width", "sw", 10, 1), cuts("Height", "sh", 10, 1)},
                  [](auto& sizes, auto& counts) { return makePlane(sizes[0], sizes[1], counts[0], counts[1]); }});
    addGenerator(types,
                 {"polyCube",
                  MFn::kPolyCube,
                  {size("width", "w"), size("height", "h"), size("depth", "d")},
                  {cuts("Width", "sw", 1, 1), cuts("Height", "sh", 1, 1), cuts("Depth", "sd", 1, 1)},
                  [](auto& sizes, auto& counts) { return makeCube(sizes.data(), counts[0], counts[1], counts[2]); }});
    // Three is the least number of segments that encloses an area. Three bands leave two rings
    // between the poles, so there is at least one row of quads.
    addGenerator(types, {"polySphere",
                         MFn::kPolySphere,
                         {size("radius", "r")},
                         {cuts("Axis", "sa", 20, 3), cuts("Height", "sh", 20, 3)},
                         [](auto& sizes, auto& counts) { return makeSphere(sizes[0], counts[0], counts[1]); }});
    addGenerator(types,
                 {"polyTorus",
                  MFn::kPolyTorus,
                  {size("radius", "r"), size("sectionRadius", "sr", 0.5)},
                  {cuts("Axis", "sa", 20, 3), cuts("Height", "sh", 20, 3)},
                  [](auto& sizes, auto& counts) { return makeTorus(sizes[0], sizes[1], counts[0], counts[1]); }});
    // Cylinder and cone differ only in their maker and in the name of their cap attribute, so both
    // are declared here. `make` is copied into the inner lambda, which outlives this call.
    const auto addTurned = [&](const char* name, const char* capsName, auto make) {
        addGenerator(types, {name,
                             MFn::kInvalid,
                             {size("radius", "r"), size("height", "h", 2)},
                             {cuts("Axis", "sa", 20, 3), cuts("Height", "sh", 1, 1), cuts(capsName, "sc", 0, 0)},
                             [make](auto& sizes, auto& counts) {
                                 return make(sizes[0], sizes[1], counts[0], counts[1], counts[2]);
                             }});
    };
    addTurned("polyCylinder", "Caps", makeCylinder);
    addTurned("polyCone", "Cap", makeCone);
}

/// A node that passes its input on, after `edit` if it is a mesh.
void addModifier(NodeType& type, const std::vector<AttributePtr>& settings, void (*edit)(Mesh&, const Block&))
{
    addAll(type, settings);
    addAll(type, {generic("inputGeometry", "ig").notStorable(), generic("outputGeometry", "og").output()});
    dependOnAll(type, {"outputGeometry"});
    type.compute = [edit](const Plug& plug, const Block& block) {
        // Anything that is not a mesh goes through unchanged.
        Value geometry = block.get("inputGeometry");
        if (const MeshPtr input = meshIn(geometry)) {
            // The input is shared and const, as other plugs may hold the same mesh, so the edit
            // works on a copy.
            Mesh mesh = *input;
            edit(mesh, block);
            geometry = meshValue(std::move(mesh));
        }
        block.set(plug, geometry);
        return true;
    };
}

void recordGroup(Mesh& mesh, const Block& block)
{
    const int count = static_cast<int>(mesh.faceSizes.size());
    // Refers to the entry in the map itself, which is created empty for a new id, so the
    // assignment below updates the mesh.
    std::vector<int>& faces = mesh.faceGroups[block.get("groupId").toInt()];
    // Removal comes after the union, so a face named by both inputs ends up outside. Faces {1, 2}
    // with input {2, 3} and removal {1} become {2, 3}.
    faces = subtract(unite(faces, facesIn(block.get("inputComponents"), count)),
                     facesIn(block.get("inputRemoveComponent"), count));
}

struct GroupIds {
    int last = 0;
};

struct GroupId {
    // The number is drawn when the object is constructed and not when the plug is computed, so
    // computing again gives the same id as long as the attachment lives. The increment comes
    // first, so ids start at 1.
    int value = ++service<GroupIds>().last;
};

} // namespace

void registerMeshHistoryTypes(NodeTypes& types)
{
    addGenerators(types);
    // The lambda captures nothing, which lets it convert to the plain function pointer that
    // addModifier takes.
    addModifier(types.add("transformGeometry", "node", MFn::kTransformGeometry), {matrix("transform", "txf")},
                [](Mesh& mesh, const Block& block) { mesh.transform(block.get("transform").toMatrix()); });
    addModifier(types.add("groupParts", "node", MFn::kGroupParts),
                {integer("groupId", "gi", -1), typed("inputComponents", "ic", MFnData::kComponentList),
                 typed("inputRemoveComponent", "irc", MFnData::kComponentList)},
                recordGroup);

    NodeType& groupId = types.add("groupId", "node", MFn::kGroupId);
    groupId.add(integer("groupId", "id").output());
    // No input is listed, because the id depends on nothing that a plug could change.
    groupId.affects({}, {"groupId"});
    groupId.compute = [](const Plug& plug, const Block& block) {
        block.set(plug, block.node.attachments.get<GroupId>().value);
        return true;
    };
}

} // namespace host
