/*
 * Turns callbacks of the Maya API into subscriptions to host signals. Each registration hands
 * subscribe a signal and a lambda that converts host nodes into the MObject or MDagPath arguments
 * that the plug-in's function expects. The lambdas copy the function and the client data, because
 * they run after the registration has returned.
 */
#include "graph/Api.h"
#include "graph/Graph.h"
#include "nodes/dag/WorldMatrix.h"

#include <maya/MDagMessage.h>

using namespace host;

namespace {

Signal<Node&, Node&>::Function parentChildCall(MDagMessage::MParentChildFunction function, void* clientData)
{
    return [=](Node& child, Node& parent) {
        MDagPath parentPath = MDagPath::getAPathTo(toMObject(parent));
        MDagPath childPath = parentPath;
        // push refuses a child that the parent does not list. The child's own first path then
        // stands in, and that one need not run through the parent.
        if (!childPath.push(toMObject(child)))
            childPath = MDagPath::getAPathTo(toMObject(child));
        function(childPath, parentPath, clientData);
    };
}

} // namespace

MCallbackId MDagMessage::addWorldMatrixModifiedCallback(const MDagPath& watched, MWorldMatrixModifiedFunction function,
                                                        void* clientData, MStatus* status)
{
    const DagPath* path = toDagPath(watched);
    // Without a valid path there is no node to watch, so subscribe gets a null signal.
    return subscribe(path ? &worldMatrixSignal(path->node()) : nullptr, "MDagMessage::addWorldMatrixModifiedCallback",
                     function, status, [=](Node& transform) {
                         // While the path stands, the moves of the node's other instances are not its business.
                         if (watched.isValid() && !watched.hostPath()->contains(transform))
                             return;
                         // The function takes both arguments by reference, so they need variables.
                         // The flags are kAll whatever part of the matrix changed.
                         MObject object = toMObject(transform);
                         MatrixModifiedFlags flags = kAll;
                         function(object, flags, clientData);
                     });
}

MCallbackId MDagMessage::addParentAddedCallback(MParentChildFunction function, void* clientData, MStatus* status)
{
    return subscribe(&graph().parentAdded, "MDagMessage::addParentAddedCallback", function, status,
                     parentChildCall(function, clientData));
}

MCallbackId MDagMessage::addParentRemovedCallback(MParentChildFunction function, void* clientData, MStatus* status)
{
    return subscribe(&graph().parentRemoved, "MDagMessage::addParentRemovedCallback", function, status,
                     parentChildCall(function, clientData));
}
