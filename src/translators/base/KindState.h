// What a kind of translator keeps in Maya between start and stop, and how it follows the user's edits.
//
// A notification only marks the object dirty, and posts one idle event when it was clean. The event translates the
// object again if a render is running; otherwise the mark stays for the next load. So a burst of edits costs one
// translation, outside the notification.
#pragma once

#include "core/Callback.h"
#include "core/IdleEvent.h"
#include "translators/base/KindDescription.h"

#include <maya/MObjectHandle.h>

class TranslatorBase;

/// The static functions of the kind's translator class. TranslatorSpecificBase says what each is for.
struct KindHooks {
    KindDescription (*describe)();
    std::unique_ptr<TranslatorBase> (*construct)(const MObject& node);
    bool (*initTranslator)();
    void (*uninitTranslator)();
    bool (*ignoresDirtyPlug)(const MPlug& plug);
    bool (*wantsToBeReTranslatedWhenPlugGotChanged)(const MObject& node, const MPlug& plug);
    bool (*nodeGotDirty)(const MObject& node, const MPlug& plug, bool isRendering, bool isNew);
    void (*nodeAdded)(const MObject& node);
    void (*nodeRemoved)(const MObject& node);
};

class KindState {
public:
    explicit KindState(const KindHooks& hooks) : m_Hooks(hooks) {}

    // Start and stop (KindState.cpp).

    bool init();
    /// Does nothing for a kind that is dormant or was never started.
    void uninit();
    bool createAttributes();
    void deleteAttributes() const;

    const CommonAttributes& commonAttributes() const { return m_CommonAttrs; }
    bool hasObjectLayer() const { return m_Description.common.objectLayer; }
    bool checkOwnPlugs(const MObject& node, const char* complaint, std::initializer_list<const char*> mayaPlugs) const;

    // Notifications about one translated node (LiveUpdates.cpp).

    void plugDirtied(const MObject& node, const MPlug& plug);
    void attributeChanged(MNodeMessage::AttributeMessage message, const MPlug& plug, const MPlug& otherPlug);
    /// The node is a copy, because the hook may drop the registry entry that it came from.
    static void worldMatrixChanged(MObject node, void (*hook)(const MObject& node, bool isRendering));

private:
    struct TranslatorIdleEvent {
        MObjectHandle node;
        /// Null for a new node.
        MPlug plug;
        bool isNew = false;
        /// The object is to be translated again.
        bool changed = true;
    };

    bool addSceneCallbacks();
    void forgetObjects() const;
    static void nodeAddedCallback(MObject& node, void* kind);
    static void nodeRemovedCallback(MObject& node, void* kind);
    static void nodeAttrKeyframeEditedCallback(bool* allowed, MPlug& plug, void* kind);

    bool isOfKind(const MObject& node) const;
    void requestTranslation(const MObject& node, const MPlug& plug);
    void post(const TranslatorIdleEvent& event);
    void idleEventCallback(const TranslatorIdleEvent& event) const;

    KindHooks m_Hooks;
    KindDescription m_Description;
    /// The common ones, then the kind's own.
    std::vector<ExtAttribute> m_Attributes;
    CommonAttributes m_CommonAttrs;
    MObject m_GeoTypeAttr;
    bool m_bStarted = false;

    Callback m_NodeAddedCallbackID, m_NodeAttrKeyframeEditedCallbackID, m_NodeRemovedCallbackID;
    IdleEvents m_IdleEvents;
};
