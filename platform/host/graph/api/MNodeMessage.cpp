// Messages about one node and about the whole graph.
#include "graph/Api.h"
#include "graph/Graph.h"

#include <maya/MDGMessage.h>
#include <maya/MDGModifier.h>
#include <maya/MNodeMessage.h>

using namespace host;

namespace {

// The member pointer selects one of the node's signals. An object that is no node gives null,
// which callers pass on to subscribe as it is. The signal is part of the node, so the pointer is
// good only while the node exists.
template <class NodeSignal>
NodeSignal* signalOf(const MObject& object, NodeSignal NodeSignals::*member)
{
    Node* node = toNode(object);
    return node ? &(node->signals().*member) : nullptr;
}

/// Callbacks take their arguments by mutable reference, so each call gets copies of its own.
template <class Function, class... Arguments>
void callWithCopies(Function function, Arguments... arguments)
{
    // Inside this function the arguments are named variables, so they bind to mutable references.
    // The temporaries that toMObject and toMPlug return, and values captured by a constant lambda,
    // could not be passed directly.
    function(arguments...);
}

// Serves the node added and node removed messages, which come from one signal for the whole graph
// and are filtered by type here.
CallbackId subscribeByType(Signal<Node&>& signal, const char* kind, MMessage::MNodeFunction function,
                           const MString& nodeType, void* clientData, MStatus* status)
{
    // The root type is called "dependNode" by callers and "node" in the host, so asking for
    // "dependNode" covers nodes of all types.
    const std::string typeName = nodeType == "dependNode" ? "node" : toStd(nodeType);
    const auto call = [=](Node& node) {
        // Liveness is tested before the type is looked at. isA also accepts derived types, and the
        // name is compared at each message, so the type need not be registered yet when the
        // callback is added.
        if (node.alive() && node.type().isA(typeName))
            callWithCopies(function, toMObject(node), clientData);
    };
    return subscribe(&signal, kind, function, status, call, toStd(nodeType));
}

} // namespace

MCallbackId MNodeMessage::addAttributeChangedCallback(const MObject& node, MAttr2PlugFunction function,
                                                      void* clientData, MStatus* status)
{
    return subscribe(signalOf(node, &NodeSignals::attributeChanged), "MNodeMessage::addAttributeChangedCallback",
                     function, status, [=](int message, const Plug& plug, const Plug& otherPlug) {
                         // The cast does not translate, so the numbers sent by the signal must be
                         // those of AttributeMessage.
                         callWithCopies(function, static_cast<AttributeMessage>(message), toMPlug(plug),
                                        toMPlug(otherPlug), clientData);
                     });
}

MCallbackId MNodeMessage::addNodeDirtyCallback(const MObject& node, MNodeFunction function, void* clientData,
                                               MStatus* status)
{
    // The signal carries no arguments, so the callback receives the object that was given at
    // subscription.
    return subscribe(signalOf(node, &NodeSignals::dirty), "MNodeMessage::addNodeDirtyCallback", function, status,
                     [=] { callWithCopies(function, node, clientData); });
}

MCallbackId MNodeMessage::addNodeDirtyPlugCallback(const MObject& node, MNodePlugFunction function, void* clientData,
                                                   MStatus* status)
{
    return subscribe(signalOf(node, &NodeSignals::plugDirty), "MNodeMessage::addNodeDirtyPlugCallback", function,
                     status, [=](const Plug& plug) { callWithCopies(function, node, toMPlug(plug), clientData); });
}

MCallbackId MNodeMessage::addNameChangedCallback(const MObject& node, MNodeStringFunction function, void* clientData,
                                                 MStatus* status)
{
    constexpr const char* kind = "MNodeMessage::addNameChangedCallback";
    // Both branches below share this adapter. It takes the renamed node as an argument because
    // only the graph's signal says which node it was.
    const auto call = [=](const MObject& renamed, const std::string& previous) {
        callWithCopies(function, renamed, toMString(previous), clientData);
    };
    // A null object subscribes to renames of all nodes. An object that is not null but no node
    // falls through to signalOf, which gives null.
    if (node.isNull())
        return subscribe(&graph().nodeRenamed, kind, function, status,
                         [=](Node& renamed, const std::string& previous) { call(toMObject(renamed), previous); });
    return subscribe(signalOf(node, &NodeSignals::nameChanged), kind, function, status,
                     [=](const std::string& previous) { call(node, previous); });
}

MCallbackId MNodeMessage::addNodeAboutToDeleteCallback(const MObject& node, MNodeModifierFunction function,
                                                       void* clientData, MStatus* status)
{
    return subscribe(signalOf(node, &NodeSignals::aboutToDelete), "MNodeMessage::addNodeAboutToDeleteCallback",
                     function, status, [=] {
                         // The function takes the object by mutable reference, and the captured
                         // one is constant inside the lambda, so a local copy is passed.
                         MObject doomed = node;
                         MDGModifier modifier;
                         function(doomed, modifier, clientData);
                         // What the callback put into the modifier is carried out right after it
                         // returns, still within the message. Each call has a modifier of its own,
                         // so callbacks do not see each other's edits.
                         modifier.doIt();
                     });
}

MCallbackId MNodeMessage::addNodePreRemovalCallback(const MObject& node, MNodeFunction function, void* clientData,
                                                    MStatus* status)
{
    return subscribe(signalOf(node, &NodeSignals::preRemoval), "MNodeMessage::addNodePreRemovalCallback", function,
                     status, [=] { callWithCopies(function, node, clientData); });
}

MCallbackId MNodeMessage::addNodeDestroyedCallback(const MObject& node, MBasicFunction function, void* clientData,
                                                   MStatus* status)
{
    // Unlike the other node messages, this one passes only the client data and no object.
    return subscribe(signalOf(node, &NodeSignals::destroyed), "MNodeMessage::addNodeDestroyedCallback", function,
                     status, [=] { function(clientData); });
}

MCallbackId MDGMessage::addNodeAddedCallback(MNodeFunction function, const MString& nodeType, void* clientData,
                                             MStatus* status)
{
    return subscribeByType(graph().nodeAdded, "MDGMessage::addNodeAddedCallback", function, nodeType, clientData,
                           status);
}

MCallbackId MDGMessage::addNodeRemovedCallback(MNodeFunction function, const MString& nodeType, void* clientData,
                                               MStatus* status)
{
    return subscribeByType(graph().nodeRemoved, "MDGMessage::addNodeRemovedCallback", function, nodeType, clientData,
                           status);
}

MCallbackId MDGMessage::addConnectionCallback(MPlugFunction function, void* clientData, MStatus* status)
{
    // One signal reports connections made and broken; the flag passed on to the function tells
    // which it was.
    return subscribe(&graph().connectionChanged, "MDGMessage::addConnectionCallback", function, status,
                     [=](const Plug& source, const Plug& destination, bool made) {
                         callWithCopies(function, toMPlug(source), toMPlug(destination), made, clientData);
                     });
}

MCallbackId MDGMessage::addTimeChangeCallback(MTimeFunction function, void* clientData, MStatus* status)
{
    // The event brings no time with it, so the current one is read from time1.outTime at each
    // call. That node must therefore exist whenever the event fires.
    return subscribe(instance().event("timeChanged"), "MDGMessage::addTimeChangeCallback", function, status,
                     [=] { callWithCopies(function, graph().findPlug("time1.outTime").read().toTime(), clientData); });
}
