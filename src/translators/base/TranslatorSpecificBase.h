// The base of each kind of translator: it gives the kind its extension attributes and its live updates.
//
//     class TranslatorThing : public TranslatorSpecificBase<TranslatorThing> {
//     public:
//         static KindDescription describe();
//         explicit TranslatorThing(const MObject& node);
//         ...
//
// The template only holds the kind's statics and routes calls to them; KindState does the work.
#pragma once

#include "core/Report.h"
#include "translators/base/KindState.h"
#include "translators/base/TranslatorBase.h"

template <class T>
class TranslatorSpecificBase : public TranslatorBase {
public:
    static bool init() { return kind().init(); }
    static void uninit() { kind().uninit(); }
    static std::unique_ptr<TranslatorBase> createPrototype() { return construct(MObject::kNullObj); }

    std::unique_ptr<TranslatorBase> create(const MObject& node) override { return construct(objectToTranslate(node)); }

    /// Null if the kind lacks it.
    static const MObject& commonAttribute(CommonAttr::Index index) { return kind().commonAttributes()[index]; }

    /// For requestVntNode().
    static NodeCallbacks nodeCallbacks()
    {
        return {nodeDirtyCallback, nodeAttrChangedCallback, worldMatrixModifiedCallback, nodeNameChangedCallback};
    }

    // The hooks. A kind replaces one by declaring a public static function of the same name.

    /// A kind that has more to start or stop calls these from its own.
    static bool initTranslator() { return kind().createAttributes(); }
    static void uninitTranslator() { kind().deleteAttributes(); }

    /// True drops the plug's dirty notifications altogether.
    static bool ignoresDirtyPlug(const MPlug&) { return false; }
    /// False leaves the object clean, and only nodeGotDirty() hears of the change.
    static bool wantsToBeReTranslatedWhenPlugGotChanged(const MObject& /*node*/, const MPlug&) { return true; }
    /// Runs at idle time, before the object is translated again. The plug is the first of a burst of edits, and null
    /// for a new node. The result does not stop the translation.
    static bool nodeGotDirty(const MObject& /*node*/, const MPlug&, bool /*isRendering*/, bool /*isNew*/)
    {
        return true;
    }

    // These run inside Maya's notification.
    static void worldMatrixModified(const MObject& /*node*/, bool /*isRendering*/) {}
    static void nodeAdded(const MObject& /*node*/) {}
    static void nodeRemoved(const MObject& /*node*/) {}
    static void nodeRenamed(const MObject& /*node*/, const MString& /*previousName*/) {}

protected:
    explicit TranslatorSpecificBase(const MObject& node) : TranslatorBase(node, kind().commonAttributes())
    {
        m_bHasObjectLayer = kind().hasObjectLayer();
    }

    /// The body of a kind's setNode(). If the node lacks any of the kind's attributes or of `mayaPlugs`, it
    /// reports `complaint`, the node's name and the reason.
    bool setNodeOfKind(const MObject& node, const char* complaint, std::initializer_list<const char*> mayaPlugs = {})
    {
        const bool bound = TranslatorBase::setNode(objectToTranslate(node));
        return m_Node.isNull() || (kind().checkOwnPlugs(m_Node, complaint, mayaPlugs) && bound);
    }

    /// Gets m_pVntNode inside m_pObjectLayerWrapper, or reports the failure.
    bool requestWrappedNode(Vantor::NodeType type)
    {
        m_pVntNode = requestVntNode(m_Node, type, &m_pObjectLayerWrapper, nodeCallbacks());
        if (!m_pVntNode)
            return reportError("Vantor: Error creating Vantor node: " + inQuotes(m_NodeName));
        return true;
    }

private:
    static KindState& kind()
    {
        static KindState state({T::describe, construct, T::initTranslator, T::uninitTranslator, T::ignoresDirtyPlug,
                                T::wantsToBeReTranslatedWhenPlugGotChanged, T::nodeGotDirty, T::nodeAdded,
                                T::nodeRemoved});
        return state;
    }

    static std::unique_ptr<TranslatorBase> construct(const MObject& node) { return std::make_unique<T>(node); }

    static void nodeDirtyCallback(MObject& node, MPlug& plug, void*) { kind().plugDirtied(node, plug); }

    static void nodeAttrChangedCallback(MNodeMessage::AttributeMessage message, MPlug& plug, MPlug& otherPlug, void*)
    {
        kind().attributeChanged(message, plug, otherPlug);
    }

    static void worldMatrixModifiedCallback(MObject& /*transform*/, MDagMessage::MatrixModifiedFlags&, void* node)
    {
        KindState::worldMatrixChanged(*static_cast<const MObject*>(node), T::worldMatrixModified);
    }

    static void nodeNameChangedCallback(MObject& node, const MString& previousName, void*)
    {
        T::nodeRenamed(node, previousName);
    }
};
