// Messages about one node. Its callbacks go when it is deleted, after its MPxNode was destroyed.
#pragma once

#include <maya/MMessage.h>

class MNodeMessage : public MMessage {
public:
    enum AttributeMessage {
        kConnectionMade = 0x01,
        kConnectionBroken = 0x02,
        kAttributeEval = 0x04,
        kAttributeSet = 0x08,
        kAttributeLocked = 0x10,
        kAttributeUnlocked = 0x20,
        kAttributeAdded = 0x40,
        kAttributeRemoved = 0x80,
        kAttributeRenamed = 0x100,
        kAttributeKeyable = 0x200,
        kAttributeUnkeyable = 0x400,
        kIncomingDirection = 0x800,
        kAttributeArrayAdded = 0x1000,
        kAttributeArrayRemoved = 0x2000,
        kOtherPlugSet = 0x4000,
        kLast = 0x8000
    };

    using MAttr2PlugFunction = void (*)(AttributeMessage message, MPlug& plug, MPlug& otherPlug, void* clientData);

    static MCallbackId addAttributeChangedCallback(const MObject& node, MAttr2PlugFunction function,
                                                   void* clientData = nullptr, MStatus* status = nullptr);
    /// Sent once for each change that dirties any plug of the node.
    static MCallbackId addNodeDirtyCallback(const MObject& node, MNodeFunction function, void* clientData = nullptr,
                                            MStatus* status = nullptr);
    static MCallbackId addNodeDirtyCallback(const MObject& node, MNodePlugFunction function, void* clientData = nullptr,
                                            MStatus* status = nullptr)
    {
        return addNodeDirtyPlugCallback(node, function, clientData, status);
    }
    static MCallbackId addNodeDirtyPlugCallback(const MObject& node, MNodePlugFunction function,
                                                void* clientData = nullptr, MStatus* status = nullptr);
    /// A null node stands for every node. The callback gets the previous name.
    static MCallbackId addNameChangedCallback(const MObject& node, MNodeStringFunction function,
                                              void* clientData = nullptr, MStatus* status = nullptr);
    static MCallbackId addNodeAboutToDeleteCallback(const MObject& node, MNodeModifierFunction function,
                                                    void* clientData = nullptr, MStatus* status = nullptr);
    /// Sent while the node still has its connections.
    static MCallbackId addNodePreRemovalCallback(const MObject& node, MNodeFunction function,
                                                 void* clientData = nullptr, MStatus* status = nullptr);
    static MCallbackId addNodeDestroyedCallback(const MObject& node, MBasicFunction function,
                                                void* clientData = nullptr, MStatus* status = nullptr);
};
