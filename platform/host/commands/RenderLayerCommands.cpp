/*
 * Lets scripts create render layers, list or change their members and choose the current layer.
 * The commands turn names into nodes and paths, then leave membership and the current layer to the
 * render layer functions. Layers named by the caller pass through `requireLayer`, which refuses
 * nodes of another type before anything is changed.
 */
#include "commands/Lookup.h"
#include "commands/SceneCommands.h"
#include "graph/Error.h"
#include "mel/Interpreter.h"
#include "nodes/shading/RenderLayers.h"

namespace host {
namespace {

Node& requireLayer(const std::string& name)
{
    Node& node = requireNode(name);
    if (!node.hasFn(MFn::kRenderLayer))
        throw Error("'" + name + "' is not a render layer.");
    return node;
}

mel::Value createLayer(const mel::Arguments& arguments)
{
    // Members are gathered before the layer is created, so an error thrown here leaves no new
    // layer behind.
    const std::vector<SelectionItem> members =
        arguments.objects().empty() ? activeSelection() : requireItems(arguments.objectNames());
    Node& layer = createRenderLayer(arguments.string("name", "layer#"));
    // The g flag sets the layer's "global" plug and adds no members, even if objects were named.
    // Otherwise members without a DAG path are skipped.
    if (arguments.has("g"))
        layer.plug("global").set(true);
    else if (!arguments.has("empty"))
        for (const SelectionItem& member : members)
            if (member.node->isDag())
                addToRenderLayer(layer, member.path);
    if (arguments.has("makeCurrent"))
        setCurrentRenderLayer(layer);
    return layer.name();
}

mel::Value editMembers(const mel::Arguments& arguments)
{
    Node& layer = requireLayer(arguments.object());
    if (arguments.isQuery()) {
        mel::StringArray names;
        for (const DagPath& path : renderLayerMembers(layer))
            names.push_back(arguments.has("fullNames") ? path.fullName() : path.partialName());
        return names;
    }
    // The first object is the layer itself, so the members start at the second: for "layer1 a b"
    // the paths are those of a and b.
    const mel::StringArray names = arguments.objectNames();
    const std::vector<DagPath> paths = pathsOrSelection({names.begin() + 1, names.end()});
    for (const DagPath& path : paths)
        arguments.has("remove") ? removeFromRenderLayer(layer, path) : addToRenderLayer(layer, path);
    // Counts the paths handled, whether or not the membership of each changed.
    return int(paths.size());
}

mel::Value editGlobals(const mel::Arguments& arguments)
{
    if (arguments.isQuery())
        return currentRenderLayer().name();
    setCurrentRenderLayer(requireLayer(arguments.string("currentRenderLayer")));
    return {};
}

} // namespace

void addRenderLayerCommands(mel::Interpreter& interpreter)
{
    interpreter.addCommand(
        "createRenderLayer",
        {.flags = {{"n", "name", "s"}, {"e", "empty"}, {"g", "g"}, {"mc", "makeCurrent"}, {"nr", "noRecurse"}}},
        createLayer);
    interpreter.addCommand("editRenderLayerMembers",
                           {.flags = {{"r", "remove"}, {"fn", "fullNames"}, {"nr", "noRecurse"}}, .query = true},
                           editMembers);
    interpreter.addCommand("editRenderLayerGlobals",
                           {.flags = {{"crl", "currentRenderLayer", "s"}}, .query = true, .maxObjects = 0},
                           editGlobals);
}

} // namespace host
