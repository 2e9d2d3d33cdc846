// Making and breaking connections.
#include "graph/Api.h"
#include "graph/Evaluation.h"
#include "graph/Graph.h"
#include "graph/PlugStore.h"
#include "graph/PluginData.h"

#include <maya/MNodeMessage.h>
#include <maya/MPxNode.h>

namespace host {
namespace {

using Kind = Attribute::Kind;

bool takesAnything(const Attribute& attribute)
{
    return attribute.kind == Kind::Message || attribute.kind == Kind::Generic || attribute.dataType == MFnData::kAny;
}

bool areCompatible(const Attribute& source, const Attribute& destination)
{
    if (takesAnything(source) || takesAnything(destination))
        return true;
    if (source.isNumber() || destination.isNumber())
        return source.isNumber() && destination.isNumber();
    if (source.dataType != destination.dataType)
        return false;
    if (source.pluginDataId != 0 && destination.pluginDataId != 0)
        return source.pluginDataId == destination.pluginDataId;
    return std::equal(source.children.begin(), source.children.end(), destination.children.begin(),
                      destination.children.end(),
                      [](const AttributePtr& from, const AttributePtr& to) { return areCompatible(*from, *to); });
}

bool nodeRefuses(const Plug& own, const Plug& other, bool asSource)
{
    bool isLegal = true;
    const MPxNode* userNode = own.node->userNode();
    return userNode && userNode->legalConnection(toMPlug(own), toMPlug(other), asSource, isLegal) && !isLegal;
}

/// Why the connection cannot be made, or null.
const char* objection(const Plug& source, const Plug& destination)
{
    const Attribute &from = *source.attribute, &to = *destination.attribute;
    if (!isAddressed(source) || !isAddressed(destination))
        return "An array index is missing.";
    if (source == destination)
        return "An attribute cannot be connected to itself.";
    if (!from.connectable || !from.readable)
        return "Source is not connectable.";
    if (!to.connectable || !to.writable)
        return "Destination is not connectable.";
    if (destination.isLocked())
        return "Destination is locked.";
    if (!areCompatible(from, to) || (source.isArray() != destination.isArray() && !takesAnything(to)))
        return "Data types of source and destination are not compatible.";
    if (nodeRefuses(source, destination, true) || nodeRefuses(destination, source, false))
        return "The node does not allow it.";
    return nullptr;
}

void announce(const Plug& source, const Plug& destination, bool made)
{
    graph().modified = true;
    const auto hook = made ? &MPxNode::connectionMade : &MPxNode::connectionBroken;
    if (MPxNode* userNode = source.node->userNode())
        (userNode->*hook)(toMPlug(source), toMPlug(destination), true);
    if (MPxNode* userNode = destination.node->userNode())
        (userNode->*hook)(toMPlug(destination), toMPlug(source), false);
    propagateDirty(destination);

    const int message =
        (made ? MNodeMessage::kConnectionMade : MNodeMessage::kConnectionBroken) | MNodeMessage::kOtherPlugSet;
    notifyChanged(message, source, destination);
    notifyChanged(message | MNodeMessage::kIncomingDirection, destination, source);
    if (source.node->alive() && destination.node->alive())
        graph().connectionChanged.emit(source, destination, made);
}

/// A plug that loses its connection keeps the last value known, which no node is computed for.
void keepLastValues(const Plug& destination)
{
    for (const Plug& plug : subtreeOf(destination)) {
        if (const Plug driver = plug.driver(); driver && !driver.isDirty() && !driver.driver())
            poke(plug, {}, transferred(driver.stored(), *driver.attribute, *plug.attribute));
        PlugState* state = findState(plug);
        if (!state || !state->value)
            continue;
        state->wasSet = !destination.attribute->resetOnDisconnect;
        state->value = state->wasSet ? std::optional(unshared(*state->value)) : std::nullopt;
    }
}

} // namespace

void Graph::connect(const Plug& source, const Plug& destination, bool force)
{
    const auto exists = [](const Plug& plug) { return plug && !plug.node->m_dying; };
    if (!exists(source) || !exists(destination))
        throw Error("Connection not made: a plug does not exist.");
    if (const char* reason = objection(source, destination))
        throw Error("Connection not made: '" + source.name() + "' -> '" + destination.name() + "'.  " + reason);
    const Plug previous = destination.source();
    if (previous == source)
        throw Error("'" + source.name() + "' is already connected to '" + destination.name() + "'.");
    if (previous && force)
        disconnect(previous, destination);
    source.create();
    destination.create();
    if (destination.source() || !exists(source) || !exists(destination))
        throw Error("'" + destination.name() + "' already has an incoming connection from '" +
                    destination.source().name() + "'.");

    for (const Plug& end : {source, destination})
        if (!end.isConnected())
            end.node->store().connected.add(end);
    stateOf(source).destinations.add(destination);
    stateOf(destination).source = source;
    stateOf(destination).overridesCurve = false;
    announce(source, destination, true);
}

void Graph::disconnect(const Plug& from, const Plug& to)
{
    const Plug source = from, destination = to; // the arguments may live in the state that changes here
    if (!source || destination.source() != source)
        throw Error("There is no connection from '" + source.name() + "' to '" + destination.name() +
                    "' to disconnect.");
    keepLastValues(destination);
    stateOf(source).destinations.remove(destination);
    stateOf(destination).source = {};
    for (const Plug& end : {source, destination})
        if (!end.isConnected())
            end.node->store().connected.remove(end);
    announce(source, destination, false);
    if (destination.attribute->deleteOnDisconnect && destination.isElement() && !destination.isConnected())
        destination.remove();
}

} // namespace host
