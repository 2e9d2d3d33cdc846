// Messages about the whole graph. A node type also stands for the types derived from it.
#pragma once

#include <maya/MMessage.h>

// Each method registers a function and returns the id by which the callback can be removed later
// through MMessage.
class MDGMessage : public MMessage {
public:
    // Without a type it hears of every kind of node, since all node types derive from dependNode.
    static MCallbackId addNodeAddedCallback(MNodeFunction function, const MString& nodeType = "dependNode",
                                            void* clientData = nullptr, MStatus* status = nullptr);
    static MCallbackId addNodeRemovedCallback(MNodeFunction function, const MString& nodeType = "dependNode",
                                              void* clientData = nullptr, MStatus* status = nullptr);
    // Takes no node type, so the function itself must pick out the connections it cares about.
    static MCallbackId addConnectionCallback(MPlugFunction function, void* clientData = nullptr,
                                             MStatus* status = nullptr);
    static MCallbackId addTimeChangeCallback(MTimeFunction function, void* clientData = nullptr,
                                             MStatus* status = nullptr);
};
