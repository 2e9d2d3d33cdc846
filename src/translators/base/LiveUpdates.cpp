/*
 * Receives Maya's notifications about the nodes of a kind and carries them over to the engine
 * scene. The static callbacks get their KindState back from the client data pointer, and filters
 * drop what does not concern the render. Posted events do their work at idle time, when the node
 * may be gone or the time may have changed, so these conditions are tested again there. Removals
 * are handled at once, since the node does not live until idle time.
 */
#include "nodes/lights/NodeSunSky.h"
#include "render/RenderManager.h"
#include "settings/NodeVantorSettings.h"
#include "translators/base/EngineTree.h"
#include "translators/base/HierarchyChanges.h"
#include "translators/base/KindState.h"
#include "translators/base/PassObjects.h"
#include "translators/base/SampleReading.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MFnDagNode.h>

#include <cctype>

namespace {

/// New nodes that have this Maya function set are not announced to the render.
constexpr auto kUnannouncedFunctionSet = static_cast<MFn::Type>(1083);

/// A change of time reloads the scene, which takes the edits along.
bool isTimeUnsettled()
{
    // This test has a side effect: during a pending time change it reports the edit to the
    // settings through passOverEdit(). isOffFrame() only gives an answer.
    if (NodeVantorSettings::m_Settings.timeChangePending) {
        NodeVantorSettings::passOverEdit();
        return true;
    }
    return isOffFrame();
}

/// Returns the flag as it was.
bool exchangeDirtyFlag(const MObject& node, bool dirty)
{
    TranslatorBase::setNodeDirty(node, dirty);
    return dirty;
}

void hideInOutliner(const MFnDependencyNode& node)
{
    // Writes only when the value differs, because setting a plug dirties its node and marks the
    // scene as modified.
    MPlug hidden = node.findPlug("hiddenInOutliner");
    if (!hidden.isNull() && !hidden.asBool())
        hidden.setBool(true);
}

/// The environment is a locator only so that it can draw itself. Its transform takes its name, and both stay out of
/// the Outliner.
void tidySunSkyTransform(const MObject& node)
{
    // Looks at the first child only. A child named "sunSky1" gives its transform the name
    // "pSunSky1".
    MFnDagNode transform(node);
    if (transform.childCount() == 0)
        return;
    MFnDependencyNode child(transform.child(0));
    if (child.typeId() != NodeSunSky::id)
        return;

    const MString childName = child.name();
    std::string name = std::string("p") + childName.asChar();
    name[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[1])));
    // Skipped when the name already fits. Otherwise the child's name, read before the renaming, is
    // put back afterwards.
    if (transform.name() != name.c_str()) {
        transform.setName(name.c_str());
        child.setName(childName); // Maya renames a shape along with its transform
    }
    hideInOutliner(transform);
    hideInOutliner(child);
}

} // namespace

void KindState::nodeAddedCallback(MObject& node, void* kind)
{
    if (node.hasFn(kUnannouncedFunctionSet))
        return;
    KindState& self = *static_cast<KindState*>(kind);
    // The event of a new node carries a null plug and runs at idle time, after both calls below.
    self.post({.node = node, .isNew = true});
    self.m_Hooks.nodeAdded(node);
    HierarchyChanges::nodeAdded(node);
}

// The hook and HierarchyChanges run first, while the engine node still exists and the Maya node
// can still be asked for its parents.
void KindState::nodeRemovedCallback(MObject& node, void* kind)
{
    static_cast<KindState*>(kind)->m_Hooks.nodeRemoved(node);
    HierarchyChanges::nodeRemoved(node);
    const EngineTree::Batch batch(EngineTree::Batch::OneOfABurst);
    TranslatorBase::deleteVntNode(node);
    EngineTree::pushChange();
}

void KindState::nodeAttrKeyframeEditedCallback(bool* allowed, MPlug& plug, void* kind)
{
    *allowed = true;
    KindState& self = *static_cast<KindState*>(kind);
    // Maya offers no node type filter for this callback, so each kind hears of keys on nodes of
    // other kinds as well and has to sort them out.
    const MObject node = plug.node();
    if (!self.isOfKind(node))
        return;

    MPlug animatorData(node, self.m_CommonAttrs[CommonAttr::ForceAnim]);
    // The plug is null on a node without the attribute. The comparison avoids a needless write,
    // which would dirty the node again.
    if (!animatorData.isNull() && animatorData.asInt() != AnimatorDataMode::ForceLoad)
        animatorData.setInt(AnimatorDataMode::ForceLoad);
    self.requestTranslation(node, plug);
}

bool KindState::isOfKind(const MObject& node) const
{
    // The shapes of other plug-ins all share one function set.
    return node.hasFn(m_Description.functionSet) &&
           (!m_Description.fromOtherPlugin || MFnDependencyNode(node).typeName() == m_Description.nodeType);
}

void KindState::plugDirtied(const MObject& node, const MPlug& plug)
{
    if (!TranslatorBase::m_cIgnoreNodeDirtyCallback && !isTimeUnsettled() && !m_Hooks.ignoresDirtyPlug(plug))
        requestTranslation(node, plug);
}

// Assigning a material connects from the shape, and so dirties nothing on it.
void KindState::attributeChanged(MNodeMessage::AttributeMessage message, const MPlug& plug, const MPlug& otherPlug)
{
    // Other messages, such as an attribute being added or locked, do not change the assignment.
    constexpr int kEdits = MNodeMessage::kConnectionMade | MNodeMessage::kConnectionBroken |
                           MNodeMessage::kAttributeSet | MNodeMessage::kOtherPlugSet;
    if ((message & kEdits) == 0 || TranslatorBase::m_cIgnoreNodeDirtyCallback)
        return;
    // The last argument asks for the long attribute name; the others leave out the node's name.
    if (plug.partialName(false, false, false, false, false, true) != "instObjGroups")
        return;
    // The Node Editor stores its tabs in this node and connects it to the nodes that it shows,
    // which is no material assignment.
    if (!otherPlug.isNull() && MFnDependencyNode(otherPlug.node()).name() == "MayaNodeEditorSavedTabsInfo")
        return;
    // Comes after the filters, so that only edits of the assignment are passed over during a time
    // change.
    if (!isTimeUnsettled())
        requestTranslation(plug.node(), plug);
}

// Calls the hook directly, without an idle event, and leaves the work during a render to it.
void KindState::worldMatrixChanged(MObject node, void (*hook)(const MObject& node, bool isRendering))
{
    if (!TranslatorBase::m_cIgnoreNodeDirtyCallback && !isOffFrame())
        hook(node, RenderManager::isRendering());
}

void KindState::requestTranslation(const MObject& node, const MPlug& plug)
{
    const bool changed = m_Hooks.wantsToBeReTranslatedWhenPlugGotChanged(node, plug);
    if (!changed || !exchangeDirtyFlag(node, true))
        post({.node = node, .plug = plug, .changed = changed});
}

// The event is captured by value, because the caller's copy is gone by idle time. The captured
// `this` stays usable because uninit() cancels what is still pending.
void KindState::post(const TranslatorIdleEvent& event)
{
    m_IdleEvents.post([this, event] { idleEventCallback(event); });
}

void KindState::idleEventCallback(const TranslatorIdleEvent& event) const
{
    // The node may have been deleted since the event was posted.
    if (!event.node.isValid())
        return;
    const MObject node = event.node.object();
    // An edit matters only to a node that the engine has. A new node has no engine node yet, so it
    // is let through.
    if (!event.isNew && !TranslatorBase::getVntNode(node))
        return;
    if (isTimeUnsettled()) {
        // The event is dropped here, so the mark is taken back.
        exchangeDirtyFlag(node, false);
        return;
    }

    const EngineTree::Batch batch(EngineTree::Batch::OneOfABurst);
    const bool translates = event.changed && RenderManager::isRendering();
    // The hook also hears of events that do not lead to a translation: `translates` is false
    // without a render, or when the change did not call for one.
    m_Hooks.nodeGotDirty(node, event.plug, translates, event.isNew);
    // An object made during a selected-only render joins it only if a load would have taken it.
    if (translates && PassObjects::admitLive(node))
        m_Hooks.construct(TranslatorBase::objectToTranslate(node))->translate();

    // Done at idle time, when a shape created along with the transform has had time to be parented
    // under it.
    if (event.isNew && node.hasFn(MFn::kTransform)) {
        tidySunSkyTransform(node);
        if (!TranslatorBase::m_bSceneIsDirty && !node.hasFn(MFn::kInstancer))
            TranslatorBase::connectToChildTransforms(node);
    }
}
