/*
 * Makes, breaks and queries connections between plugs, walks the graph along them, and marks plugs
 * dirty or evaluates them. The commands that change or test a connection take the source first and
 * the destination second. Those that work on whole nodes take names or fall back on the selection,
 * and turn each target into plugs or nodes to visit. What they share is the graph itself, in which
 * connections and the modified flag are kept.
 */
#include "commands/Lookup.h"
#include "commands/SceneCommands.h"
#include "graph/Graph.h"
#include "graph/Host.h"
#include "mel/Interpreter.h"

#include <unordered_set>

namespace host {
namespace {

mel::Value connectAttr(const mel::Arguments& arguments)
{
    const Plug source = requirePlug(arguments.object(0));
    Plug destination = requirePlug(arguments.object(1));
    // The flag matters just for an array. A destination that already names an element or a plain
    // plug is used as given.
    if (arguments.has("nextAvailable") && destination.isArray())
        destination = destination.element(destination.nextElement());

    // An existing connection is dealt with before the graph is asked to connect. It is an error
    // without force, and with force a warning and an empty result, so that a script can repeat the
    // command.
    if (destination.source() == source) {
        const std::string text = "'" + source.name() + "' is already connected to '" + destination.name() + "'.";
        if (!arguments.has("force"))
            throw Error(text);
        display(control::Severity::Warning, text);
        return {};
    }
    graph().connect(source, destination, arguments.has("force"));
    if (arguments.has("lock"))
        destination.setLocked(arguments.boolean("lock"));
    return "Connected " + source.name() + " to " + destination.name() + ".";
}

mel::Value disconnectAttr(const mel::Arguments& arguments)
{
    const Plug source = requirePlug(arguments.object(0));
    Plug destination = requirePlug(arguments.object(1));
    // The destination may name an array here, and the element that the source feeds is looked up.
    // The first match wins: if the source feeds in[0] and in[2], the destination becomes in[0],
    // and the array of in[2] no longer equals it. Without a match the check below raises the
    // error.
    if (arguments.has("nextAvailable"))
        for (const Plug& candidate : source.destinations())
            if (candidate.array() == destination)
                destination = candidate;

    const std::string ends = "'" + source.name() + "' to '" + destination.name() + "'";
    if (destination.source() != source)
        throw Error("There is no connection from " + ends + " to disconnect.");
    graph().disconnect(source, destination);
    return "Disconnected " + ends + ".";
}

mel::Value isConnected(const mel::Arguments& arguments)
{
    // Compares the direct source of the destination, so a connection between the parents of the
    // two plugs does not count.
    return requirePlug(arguments.object(1)).source() == requirePlug(arguments.object(0));
}

mel::Value connectionInfo(const mel::Arguments& arguments)
{
    const Plug plug = requirePlug(arguments.object());
    // Asks the question of the plug and then of what lies above it, until up() gives an empty
    // plug. If translate is connected, translateX is a destination by isDestination but not by
    // isExactDestination, which looks at the plug alone.
    const auto isAtOrBelow = [&](auto&& holds) {
        for (Plug at = plug; at; at = at.up())
            if (holds(at))
                return true;
        return false;
    };
    if (arguments.has("isDestination"))
        return isAtOrBelow([](const Plug& at) { return bool(at.source()); });
    if (arguments.has("isSource"))
        return isAtOrBelow([](const Plug& at) { return at.isSource(); });
    if (arguments.has("isExactDestination"))
        return bool(plug.source());
    if (arguments.has("isExactSource"))
        return plug.isSource();
    if (arguments.has("isLocked"))
        return plug.isLocked();
    if (arguments.has("sourceFromDestination"))
        return plug.driver() ? plug.driver().name() : "";
    // The flags above are tried in order and the first one present answers. This last one lists
    // names, and a call without a known question ends here as an error.
    if (!arguments.has("destinationFromSource"))
        throw Error("connectionInfo needs a flag that says what to query.");
    mel::StringArray names;
    for (const Plug& destination : plug.destinations())
        names.push_back(destination.name());
    return names;
}

mel::Value listConnections(const mel::Arguments& arguments)
{
    mel::StringArray result;
    const std::string type = arguments.string("type");
    // Adds one connection to the result, seen from the target: `own` is its plug and `other` the
    // far end, whichever way the data flows.
    const auto list = [&](const Plug& own, const Plug& other) {
        const NodeType& otherType = other.node->type();
        if (!type.empty() && !(arguments.boolean("exactType") ? otherType.name == type : otherType.isA(type)))
            return;
        // With this flag the result is a flat list of pairs, the target's own plug and then the
        // far end, so both must be added for the same connection.
        if (arguments.boolean("connections"))
            result.push_back(own.name());
        // A shape is shown by its first parent unless shapes are asked for. This affects node
        // names alone, since with plugs the name of the far plug is used as it is.
        const bool byTransform = other.node->isShape() && !arguments.boolean("shapes");
        const Node& shown = byTransform ? *other.node->parents()[0] : *other.node;
        result.push_back(arguments.boolean("plugs") ? other.name() : shown.uniqueName());
    };

    for (const Target& target : targetsOrSelection(arguments)) {
        // Stays empty when the target names a whole node, which lets all its connected plugs
        // through. An array is kept whole so that the test below can match its elements.
        const Plug only = target.member.empty() ? Plug() : requirePlug(target, WholeArray::Keep);
        for (const Plug& plug : target.node->connectedPlugs()) {
            // An array stands for its elements, but a compound not for its children.
            if (only && plug != only && !(only.isArray() && plug.isWithin(only)))
                continue;
            // Both directions are on unless switched off, and a plug's source is listed before its
            // destinations. Repeats are kept: a node connected twice is named twice.
            if (arguments.boolean("source", true) && plug.source())
                list(plug, plug.source());
            if (arguments.boolean("destination", true))
                for (const Plug& destination : plug.destinations())
                    list(plug, destination);
        }
    }
    return result;
}

mel::Value listHistory(const mel::Arguments& arguments)
{
    // Serves as the queue of the walk and as its order of results. The set beside it keeps a node
    // from entering twice, which also ends the walk when connections form a cycle.
    std::vector<Node*> nodes;
    std::unordered_set<Node*> seen;
    const auto visit = [&](Node* node) {
        if (seen.insert(node).second)
            nodes.push_back(node);
    };
    for (const Target& target : targetsOrSelection(arguments))
        visit(extendToShape(target).node);

    const bool future = arguments.boolean("future");
    mel::StringArray names;
    // The loop goes by index because visit appends to the vector, which may move its storage. If A
    // is fed by B and C, and both of these by D, the names come out as A, B, C, D.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Node& node = *nodes[i];
        names.push_back(node.uniqueName());
        for (const Connection& connection : future ? node.outgoing() : node.incoming())
            visit(future ? connection.destination.node : connection.source.node);
    }
    return names;
}

/// The plugs that an argument of dgdirty or dgeval stands for: itself, or all of a node's that `wanted` accepts.
template <class Filter>
std::vector<Plug> plugsOf(const Target& target, Filter wanted)
{
    // A plug that was named is taken without asking `wanted`, so the filter holds for whole nodes
    // alone.
    if (!target.member.empty())
        return {requirePlug(target)};
    std::vector<Plug> plugs;
    // Child attributes are left out, and the plug of their top attribute is listed in their place.
    for (const Attribute* attribute : target.node->allAttributes())
        if (!attribute->parent && wanted(*attribute))
            plugs.push_back(target.node->plug(*attribute));
    return plugs;
}

mel::Value dgdirty(const mel::Arguments& arguments)
{
    std::vector<Target> targets;
    // Goes over the whole graph when no names are given. With names, the flag changes nothing and
    // those targets are used.
    if (arguments.has("allPlugs") && arguments.objects().empty())
        for (Node* node : graph().nodes())
            targets.push_back(targetOf(*node));
    else
        targets = targetsOrSelection(arguments);

    // Marking plugs dirty is no edit of the scene, so the flag is put back to what it was before
    // the loop.
    const bool modified = graph().modified;
    for (const Target& target : targets)
        for (const Plug& plug : plugsOf(target, [](const Attribute&) { return true; }))
            if (plug.node->alive())
                plug.dirty();
    graph().modified = modified;
    return {};
}

mel::Value dgeval(const mel::Arguments& arguments)
{
    for (const Target& target : targetsOrSelection(arguments))
        for (const Plug& plug : plugsOf(target, [](const Attribute& attribute) { return attribute.readable; }))
            plug.evaluate();
    return {};
}

} // namespace

void addConnectionCommands(mel::Interpreter& interpreter)
{
    // Fixes the number of objects at two, which the handlers rely on when they read object(0) and
    // object(1).
    const auto twoPlugs = [](std::vector<mel::Flag> flags) {
        return mel::Syntax{.flags = std::move(flags), .minObjects = 2, .maxObjects = 2};
    };
    interpreter.addCommand("connectAttr", twoPlugs({{"f", "force"}, {"na", "nextAvailable"}, {"l", "lock", "b"}}),
                           connectAttr);
    interpreter.addCommand("disconnectAttr", twoPlugs({{"na", "nextAvailable"}}), disconnectAttr);
    interpreter.addCommand("isConnected", twoPlugs({{"iuc", "ignoreUnitConversion"}}), isConnected);
    interpreter.addCommand("connectionInfo",
                           {.flags = {{"id", "isDestination"},
                                      {"is", "isSource"},
                                      {"ied", "isExactDestination"},
                                      {"ies", "isExactSource"},
                                      {"il", "isLocked"},
                                      {"sfd", "sourceFromDestination"},
                                      {"dfs", "destinationFromSource"}},
                            .maxObjects = 1},
                           connectionInfo);
    // The two direction flags take a value, so that either can be turned off: a false source
    // leaves the destinations.
    interpreter.addCommand("listConnections",
                           {.flags = {{"s", "source", "b"},
                                      {"d", "destination", "b"},
                                      {"p", "plugs", "b"},
                                      {"c", "connections", "b"},
                                      {"sh", "shapes", "b"},
                                      {"t", "type", "s"},
                                      {"et", "exactType", "b"}}},
                           listConnections);
    interpreter.addCommand("listHistory", {.flags = {{"f", "future", "b"}}}, listHistory);
    interpreter.addCommand("dgdirty", {.flags = {{"a", "allPlugs"}}}, dgdirty);
    interpreter.addCommand("dgeval", {}, dgeval);
}

} // namespace host
