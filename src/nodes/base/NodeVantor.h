// The base of every plug-in node: its engine node, its Maya callbacks, and the push of values into engine pins.
//
// Maya has three proxy classes to derive from, so the work lives in NodeVantorBase and NodeVantor<T> only joins it to
// one of them. Everything here runs on Maya's main thread.
#pragma once

#include "core/Callback.h"
#include "nodes/base/NodeAttributes.h"
#include "nodes/base/Sampling.h"

#include <maya/MPxNode.h>

#include <optional>

class DataVantor;
namespace Vantor {
struct PinRef;
}
class MStringArray;

class NodeVantorBase : public NodeAttributes {
public:
    /// The user event that makes every plug-in node bring its engine node up to date.
    static constexpr const char* m_szRefreshEvent = "vntRfrShdrs";
    static const bool m_bMayaBatchMode;

    explicit NodeVantorBase(MPxNode& proxy) : m_Proxy(proxy) {}
    virtual ~NodeVantorBase();

    /// The plug-in node behind a Maya node, or null when the node is absent, foreign or not a `Node`.
    template <class Node = NodeVantorBase>
    static Node* of(const MObject& node)
    {
        return dynamic_cast<Node*>(userNodeOf(node));
    }

    /// The engine node published on the output, which is computed first if it is dirty. Null on any failure.
    Vantor::ApiNode* getOutNode() const;
    static Vantor::ApiNode* getOutNode(const NodeVantorBase* node) { return node ? node->getOutNode() : nullptr; }

    void refreshVntNode();
    /// Makes the node compute again at idle time.
    void setNodeDirtyForce();

    virtual bool needsNodeDirtyCallback() const { return false; }
    /// True makes the node ignore the refresh event.
    virtual bool isUnusedNode() const { return false; }
    /// The attribute that carries the node's pin data. May be a null object.
    virtual const MObject& getOutAttribute() const = 0;
    /// Puts default pin data on the typed input `attribute`, or on all of them when it is null or a null object. With a
    /// `source` node, texture inputs take its constants instead.
    virtual void setDefaultValues(const MObject* attribute, const MObject* source) = 0;
    virtual void nodePreRemovalCallback() {}
    /// Called before this plug-in unloads, for a class to remove callbacks of its own.
    virtual void beforePluginUnloadCallback() {}
    virtual void nodeDirtyCallback() {}
    /// Locators only: the node was just created, and not by opening a file.
    virtual void nodeAddedCallback() {}

    /// Links the engine node that `data` carries, or sends its constant to a texture pin, or unlinks the pin.
    /// In all three functions a null `target` means the node's own engine node.
    bool setPinValue(Vantor::PinId pin, const DataVantor* data, Vantor::ApiNode* target = nullptr);
    /// What setPinValue() does with data that carries no engine node, also for a pin that is known by its index.
    static void setPinConstant(Vantor::ApiNode& target, const Vantor::PinRef& pin, const DataVantor* data);
    bool setPinAnimValues(std::span<const PinDataPin> inputs, MDataBlock& data, Vantor::ApiNode* target = nullptr);
    bool setAttrAnimValues(std::span<const PinDataAttr> inputs, MDataBlock& data, Vantor::ApiNode* target = nullptr);

    /// The window to sample over. A node that has asked for it computes again at the first refresh after it changed.
    FrameWindow frameWindow();

    /// Owned. Null until the first compute.
    Vantor::ApiNode* m_pVntNode = nullptr;

protected:
    MPxNode& proxy() const { return m_Proxy; }

    /// Registers what is not registered yet, so calling it again is harmless.
    void initCallbacks();

    /// Keeps the engine node if it has this type and replaces it otherwise, then names it after the Maya node.
    bool requireEngineNode(Vantor::NodeType type);

    void constructed();
    void connectionChanged(const MPlug& plug);
    void inputDisconnected(const MPlug& plug);
    /// The copy starts without the original's engine node, and with its constants.
    void duplicatedFrom(const MPxNode& source);

private:
    static MPxNode* userNodeOf(const MObject& node);

    static void beforePluginUnloadCallback(const MStringArray& plugin, void* self);
    static void nodePreRemovalCallback(MObject& node, void* self);
    static void refreshVntNodesNotifyCallback(void* self);
    static void nodeDirtyCallback(MObject& node, void* self);
    static void nodeNameChangedCallback(MObject& node, const MString& previousName, void* self);

    MPxNode& m_Proxy;
    std::optional<FrameWindow> m_SampledWindow;
    Callback m_NodePreRemovalCallbackID;
    Callback m_PluginUnloadCallbackID;
    Callback m_RefreshEventCallbackID;
    Callback m_NodeDirtyCallbackID;
    Callback m_NameChangedCallbackID;
};

/// T is MPxNode, MPxHardwareShader or MPxLocatorNode.
template <class T>
class NodeVantor : public T, public NodeVantorBase {
public:
    NodeVantor() : NodeVantorBase(static_cast<MPxNode&>(*this)) {}

    void postConstructor() override
    {
        T::postConstructor();
        constructed();
    }

    void copyInternalData(MPxNode* source) override
    {
        if (source->typeId() != this->typeId())
            return;
        T::copyInternalData(source);
        duplicatedFrom(*source);
    }

    MStatus connectionMade(const MPlug& plug, const MPlug& otherPlug, bool asSource) override
    {
        connectionChanged(plug);
        return T::connectionMade(plug, otherPlug, asSource);
    }

    MStatus connectionBroken(const MPlug& plug, const MPlug& otherPlug, bool asSource) override
    {
        if (!asSource)
            inputDisconnected(plug);
        connectionChanged(plug);
        return T::connectionBroken(plug, otherPlug, asSource);
    }
};
