// The commands that make a shape with its transform, and polyEvaluate.

#include "commands/SceneCommands.h"
#include "commands/SetAttr.h"
#include "commands/ValueText.h"
#include "graph/Graph.h"
#include "mel/Interpreter.h"
#include "nodes/mesh/MeshShape.h"
#include "nodes/shading/Sets.h"

#include <algorithm>

namespace host {
namespace {

/// A flag that sets an attribute of the shape or generator, which has the flag's long name unless another is given.
struct Setting {
    mel::Flag flag;
    const char* attribute = nullptr;
    bool onTransform = false;
};

struct Primitive {
    const char* command;
    const char* type; // of the shape, or of the node that generates a mesh
    const char* name; // of the transform, without a number
    std::vector<Setting> settings;
};

const Setting kAxis{{"ax", "axis", "fff"}};

std::vector<Setting> turnedSettings(const char* capsAttribute)
{
    return {{{"r", "radius", "f"}},
            {{"h", "height", "f"}},
            {{"sx", "subdivisionsX", "i"}, "subdivisionsAxis"},
            {{"sy", "subdivisionsY", "i"}, "subdivisionsHeight"},
            {{"sz", "subdivisionsZ", "i"}, capsAttribute},
            {{"cuv", "createUVs", "i"}},
            kAxis};
}

const Primitive kMeshes[] = {
    {"polyCylinder", "polyCylinder", "pCylinder", turnedSettings("subdivisionsCaps")},
    {"polyCone", "polyCone", "pCone", turnedSettings("subdivisionsCap")},
    {"polyCube",
     "polyCube",
     "pCube",
     {{{"w", "width", "f"}},
      {{"h", "height", "f"}},
      {{"d", "depth", "f"}},
      {{"sx", "subdivisionsX", "i"}, "subdivisionsWidth"},
      {{"sy", "subdivisionsY", "i"}, "subdivisionsHeight"},
      {{"sz", "subdivisionsZ", "i"}, "subdivisionsDepth"},
      {{"cuv", "createUVs", "i"}},
      kAxis}},
    {"polyPlane",
     "polyPlane",
     "pPlane",
     {{{"w", "width", "f"}},
      {{"h", "height", "f"}},
      {{"sx", "subdivisionsX", "i"}, "subdivisionsWidth"},
      {{"sy", "subdivisionsY", "i"}, "subdivisionsHeight"},
      {{"sw", "subdivisionsWidth", "i"}},
      {{"sh", "subdivisionsHeight", "i"}},
      {{"cuv", "createUVs", "i"}},
      kAxis}},
    {"polySphere",
     "polySphere",
     "pSphere",
     {{{"r", "radius", "f"}},
      {{"sx", "subdivisionsX", "i"}, "subdivisionsAxis"},
      {{"sy", "subdivisionsY", "i"}, "subdivisionsHeight"},
      {{"sa", "subdivisionsAxis", "i"}},
      {{"sh", "subdivisionsHeight", "i"}},
      {{"cuv", "createUVs", "i"}},
      kAxis}},
    {"polyTorus",
     "polyTorus",
     "pTorus",
     {{{"r", "radius", "f"}},
      {{"sr", "sectionRadius", "f"}},
      {{"sx", "subdivisionsX", "i"}, "subdivisionsAxis"},
      {{"sy", "subdivisionsY", "i"}, "subdivisionsHeight"},
      kAxis}},
};

const Primitive kCamera{"camera",
                        "camera",
                        "camera",
                        {{{"fl", "focalLength", "f"}},
                         {{"hfa", "horizontalFilmAperture", "f"}},
                         {{"vfa", "verticalFilmAperture", "f"}},
                         {{"hfo", "horizontalFilmOffset", "f"}},
                         {{"vfo", "verticalFilmOffset", "f"}},
                         {{"ncp", "nearClipPlane", "f"}},
                         {{"fcp", "farClipPlane", "f"}},
                         {{"o", "orthographic", "b"}},
                         {{"ow", "orthographicWidth", "f"}},
                         {{"coi", "centerOfInterest", "f"}},
                         {{"dof", "depthOfField", "b"}},
                         {{"fs", "fStop", "f"}},
                         {{"fd", "focusDistance", "f"}},
                         {{"p", "position", "fff"}, "translate", true},
                         {{"rot", "rotation", "fff"}, "rotate", true}}};

const Primitive kLocator{"spaceLocator", "locator", "locator", {{{"p", "position", "fff"}, "localPosition"}}};

mel::Syntax syntaxOf(const Primitive& primitive)
{
    mel::Syntax syntax{.flags = {{"n", "name", "s"}}, .query = true, .edit = true, .maxObjects = 1};
    for (const Setting& setting : primitive.settings)
        syntax.flags.push_back(setting.flag);
    return syntax;
}

/// Calls `visit` with the plug and the values of each setting that was given.
template <class Visit>
void forEachSetting(const Primitive& primitive, Node& node, const mel::Arguments& arguments, Visit visit)
{
    for (const mel::Arguments::Use& use : arguments.uses()) {
        for (const Setting& setting : primitive.settings) {
            if (setting.flag.longName != use.flag->longName)
                continue;
            const Target target{setting.onTransform ? node.parents()[0] : &node,
                                {},
                                setting.attribute ? setting.attribute : setting.flag.longName};
            requirePlug(target);
            visit(*PlugRange::find(target), use.values);
        }
    }
}

void applySettings(const Primitive& primitive, Node& node, const mel::Arguments& arguments)
{
    forEachSetting(primitive, node, arguments, [](const PlugRange& plug, const std::vector<mel::Value>& values) {
        assignValues(plug, *parseValues("", values, 1), Limits::Clamp);
    });
}

mel::Value queryOrEdit(const Primitive& primitive, const mel::Arguments& arguments)
{
    Node* node = extendToShape(targetsOrSelection(arguments).front()).node;
    if (node->hasFn(MFn::kMesh) && node->plug("inMesh").source())
        node = node->plug("inMesh").source().node;
    if (!node->type().isA(primitive.type))
        throw Error("'" + node->name() + "' is not a " + primitive.type + ".");
    if (arguments.isEdit()) {
        applySettings(primitive, *node, arguments);
        return {};
    }
    mel::FloatArray numbers;
    forEachSetting(primitive, *node, arguments,
                   [&](const PlugRange& plug, const auto&) { appendNumbers(plug[0], {}, numbers); });
    return numbers.size() == 1 ? mel::Value(numbers.front()) : mel::Value(numbers);
}

/// Makes "pCube1" with "pCubeShape1" below it, and selects it.
Node& createShape(const char* type, const Primitive& primitive, const mel::Arguments& arguments)
{
    Node& transform = graph().createNode("transform", arguments.string("name", primitive.name + std::string("#")));
    Node& shape = graph().createNode(type, shapeNameFor(transform.name()), &transform);
    select({SelectionItem::of(transform)});
    return shape;
}

mel::Value createMesh(const Primitive& primitive, const mel::Arguments& arguments)
{
    Node& generator = graph().createNode(primitive.type);
    applySettings(primitive, generator, arguments);
    Node& shape = createShape("mesh", primitive, arguments);
    mel::StringArray names{shape.parents()[0]->uniqueName()};
    if (arguments.boolean("constructionHistory", true)) {
        graph().connect(generator.plug("output"), shape.plug("inMesh"));
        names.push_back(generator.name());
    } else {
        setOwnMesh(shape, *meshIn(generator.plug("output").read()));
        graph().deleteNode(generator);
    }
    addToSet(requireNode("initialShadingGroup"), SelectionItem::of(shape));
    return names;
}

mel::Value createPlainShape(const Primitive& primitive, const mel::Arguments& arguments)
{
    Node& shape = createShape(primitive.type, primitive, arguments);
    applySettings(primitive, shape, arguments);
    mel::StringArray names{shape.parents()[0]->uniqueName()};
    if (&primitive == &kCamera)
        names.push_back(shape.uniqueName());
    return names;
}

struct Count {
    mel::Flag flag;
    std::size_t (*of)(const Mesh&);
};

const Count kCounts[] = {
    {{"v", "vertex"}, [](const Mesh& mesh) { return mesh.points.size(); }},
    {{"e", "edge"}, [](const Mesh& mesh) { return mesh.edges.size(); }},
    {{"f", "face"}, [](const Mesh& mesh) { return mesh.faceSizes.size(); }},
    {{"t", "triangle"}, [](const Mesh& mesh) { return mesh.cornerVertices.size() - 2 * mesh.faceSizes.size(); }},
    {{"uv", "uvcoord"}, [](const Mesh& mesh) { return mesh.uvSets.empty() ? 0 : mesh.uvSets.front().u.size(); }},
};

/// One number for each flag, summed over the meshes.
mel::Value polyEvaluate(const mel::Arguments& arguments)
{
    if (arguments.uses().empty())
        throw Error("polyEvaluate needs a flag that says what to count.");
    std::vector<MeshPtr> meshes;
    for (const Target& target : targetsOrSelection(arguments))
        if (const Node& shape = *extendToShape(target).node; shape.hasFn(MFn::kMesh))
            meshes.push_back(evaluatedMesh(shape));
    if (meshes.empty())
        throw Error("Nothing counted: no polygonal object is selected.");

    mel::IntArray totals;
    for (const Count& count : kCounts) {
        if (!arguments.has(count.flag.longName))
            continue;
        int& total = totals.emplace_back();
        for (const MeshPtr& mesh : meshes)
            total += int(count.of(*mesh));
    }
    return totals;
}

} // namespace

void addPrimitiveCommands(mel::Interpreter& interpreter)
{
    const auto add = [&](const Primitive& primitive, const mel::Syntax& syntax, auto create) {
        interpreter.addCommand(primitive.command, syntax, [&primitive, create](const mel::Arguments& arguments) {
            const bool exists = arguments.isQuery() || arguments.isEdit();
            return exists ? queryOrEdit(primitive, arguments) : create(primitive, arguments);
        });
    };
    for (const Primitive& primitive : kMeshes) {
        mel::Syntax syntax = syntaxOf(primitive);
        syntax.flags.push_back({"ch", "constructionHistory", "b"});
        add(primitive, syntax, createMesh);
    }
    add(kCamera, syntaxOf(kCamera), createPlainShape);
    add(kLocator, syntaxOf(kLocator), createPlainShape);

    mel::Syntax countSyntax;
    for (const Count& count : kCounts)
        countSyntax.flags.push_back(count.flag);
    interpreter.addCommand("polyEvaluate", countSyntax, polyEvaluate);
}

} // namespace host
