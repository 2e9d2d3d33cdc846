/*
 * Writes parsed statements back as text and bridges history of unknown type. To bridge it, the
 * code follows the kept inputs upstream from a mesh until it meets a plug that really carries
 * geometry, and connects that plug directly. The replacement is recorded in Input::standIn, by
 * which SceneWriter tells it from a connection made later.
 */
#include "scene/Unread.h"

#include "commands/ValueText.h"
#include "graph/Graph.h"
#include "nodes/mesh/MeshShape.h"

namespace host {
namespace {

bool carriesMesh(const Plug& plug)
{
    // Deformer geometry is recognised by attribute name, since its data type need not be mesh.
    return plug && !plug.isArray() &&
           (plug.attribute->dataType == MFnData::kMesh || plug.attribute->name == "inputGeometry" ||
            plug.attribute->name == "outputGeometry");
}

/// A modelling step has the input "ip" or "ig"; a deformer has an "ip[n].ig" for each output "og[n]".
std::string inputFor(const std::string& output)
{
    // "og[2]" leads to "ip[2].ig"; the index is kept, because each output has its own input.
    if (output.starts_with("og["))
        return "ip" + output.substr(2) + ".ig";
    return output == "og" ? "ig" : "ip";
}

// Finds the kept input that feeds the output at the source of `output`, or null where the trail
// ends.
const Unread::Input* inputBehind(const Unread::Input& output)
{
    const Unread* unread = output.source->attachments.find<Unread>();
    if (!unread)
        return nullptr;
    const std::string wanted = inputFor(output.sourcePlug);
    for (const Unread::Input& input : unread->inputs)
        if (input.plug == wanted)
            return &input;
    return nullptr;
}

Plug geometryBehind(const Unread::Input& input)
{
    constexpr int kLongestHistory = 10000; // a garbled file may hold a loop
    const Unread::Input* step = &input;
    // Each pass first moves one node upstream, so the source of the input passed in is not itself
    // considered.
    for (int steps = 0; steps < kLongestHistory && (step = inputBehind(*step)); ++steps)
        if (const Plug source = step->source->findPlug(step->sourcePlug); carriesMesh(source))
            return source;
    return {};
}

std::string argumentText(const mel::Argument& argument)
{
    const mel::Value& value = argument.value;
    if (value.isNumber())
        return value.type() == mel::Type::Int ? value.toString() : numberText(value.toFloat());
    // Bare words such as flags stay unquoted, as quotes would change how they are read.
    if (value.isString())
        return argument.bare ? value.toString() : mel::quote(value.toString());
    std::string list;
    // Nested arrays recurse: the elements 1 and 2 give "{1,2}".
    for (std::size_t i = 0; i < value.size(); ++i)
        list += (i > 0 ? "," : "") + argumentText({value.element(i)});
    return "{" + list + "}";
}

} // namespace

std::string statementText(const mel::PlainCommand& statement)
{
    std::string text = statement.name;
    for (const mel::Argument& argument : statement.arguments)
        text += " " + argumentText(argument);
    return text + ";";
}

bool bypassUnknownHistory(Node& node)
{
    Unread* unread = node.attachments.find<Unread>();
    // Geometry that the file holds is what the history gave, and so better than what enters it.
    if (!unread || (node.hasFn(MFn::kMesh) && ownMesh(node)))
        return false;
    bool bypassed = false;
    for (Unread::Input& input : unread->inputs) {
        const Plug plug = node.findPlug(input.plug);
        // A plug that already has a source is left as it is.
        const Plug geometry = carriesMesh(plug) && !plug.source() ? geometryBehind(input) : Plug();
        // Geometry of the node itself would close a loop. If connecting fails, standIn stays unset
        // and the next input is tried.
        if (geometry && geometry.node != &node && attempt([&] { graph().connect(geometry, plug); })) {
            input.standIn = geometry;
            bypassed = true;
        }
    }
    return bypassed;
}

} // namespace host
