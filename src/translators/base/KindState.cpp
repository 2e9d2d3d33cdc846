/*
 * Starts and stops one kind of translator in Maya: it fetches the kind's description, registers
 * the scene callbacks, and adds or removes the extension attributes. init() has to come first,
 * because the description that it stores supplies the node type and the rows for everything else.
 * The callbacks and attribute rows hold pointers into the KindState object, so it has to stay at
 * its address while they are in use. uninit() relies on m_bStarted to tell a kind that ran from
 * one that lay dormant.
 */
#include "translators/base/KindState.h"

#include "core/Report.h"
#include "translators/base/EngineTree.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MAnimMessage.h>
#include <maya/MDGMessage.h>
#include <maya/MFnPlugin.h>
#include <maya/MItDependencyNodes.h>

bool KindState::init()
{
    m_Description = m_Hooks.describe();
    // A dormant kind counts as success, so that a missing plug-in does not stop the others from
    // starting. m_bStarted stays false, which makes uninit() pass over the translator's own hook.
    if (m_Description.fromOtherPlugin && !MFnPlugin::isNodeRegistered(m_Description.nodeType))
        return true;
    if (!addSceneCallbacks())
        return false;
    // Set before the hook runs, so that uninit() calls uninitTranslator() even if initTranslator()
    // fails.
    m_bStarted = true;
    return m_Hooks.initTranslator();
}

bool KindState::addSceneCallbacks()
{
    const char* nodeType = m_Description.nodeType;
    MStatus status;
    const auto failure = [&](const char* event) {
        return reportError("Vantor: Error registering translator's " + inQuotes(event) + " callback: ", status);
    };

    // Batch mode goes without the callbacks for new nodes and edited keys, but still follows
    // removals below.
    if (!TranslatorBase::m_bMayaBatchMode) {
        // A callback that is already registered is kept, so a repeated call does not register it
        // twice. The status then keeps its earlier value, which is success by default.
        if (!m_NodeAddedCallbackID)
            m_NodeAddedCallbackID = MDGMessage::addNodeAddedCallback(nodeAddedCallback, nodeType, this, &status);
        if (!status)
            return failure("node added");
        if (!m_NodeAttrKeyframeEditedCallbackID) {
            m_NodeAttrKeyframeEditedCallbackID =
                MAnimMessage::addAnimKeyframeEditCheckCallback(nodeAttrKeyframeEditedCallback, this, &status);
        }
        if (!status)
            return failure("keyframe changed");
    }
    if (!m_NodeRemovedCallbackID)
        m_NodeRemovedCallbackID = MDGMessage::addNodeRemovedCallback(nodeRemovedCallback, nodeType, this, &status);
    if (!status)
        return failure("node removed");
    return true;
}

void KindState::forgetObjects() const
{
    // Holds the engine changes of the whole loop together until the function returns.
    const EngineTree::Batch batch;
    for (MItDependencyNodes nodes(m_Description.functionSet); !nodes.isDone(); nodes.next()) {
        const MObject node = nodes.thisNode();
        if (!isOfKind(node))
            continue;
        // Has to be asked before the deletion, after which the answer is lost. Only nodes that had
        // an engine node count as a change.
        const bool isInEngine = TranslatorBase::getVntNode(node) != nullptr;
        TranslatorBase::deleteVntNode(node);
        if (isInEngine)
            EngineTree::pushChange();
    }
}

void KindState::uninit()
{
    // When the other plug-in unloads, its nodes go after the callback that would have told of it.
    if (m_bStarted && m_Description.fromOtherPlugin)
        forgetObjects();
    m_NodeAddedCallbackID.remove();
    m_NodeAttrKeyframeEditedCallbackID.remove();
    m_NodeRemovedCallbackID.remove();
    if (std::exchange(m_bStarted, false))
        m_Hooks.uninitTranslator();
    m_IdleEvents.cancel(); // last, because taking attributes away dirties their nodes
}

bool KindState::createAttributes()
{
    // The rows point at handles inside m_CommonAttrs and m_GeoTypeAttr. deleteAttributes() later
    // follows the same pointers, so the rows have to be kept as they are until then.
    m_Attributes = commonAttributeRows(m_Description.common, m_CommonAttrs, m_GeoTypeAttr);
    m_Attributes.insert(m_Attributes.end(), m_Description.attributes.begin(), m_Description.attributes.end());
    return createExtAttributes(m_Description.nodeType, m_Attributes);
}

void KindState::deleteAttributes() const
{
    for (const ExtAttribute& attribute : m_Attributes)
        deleteExtAttribute(m_Description.nodeType, *attribute.handle);
}

// Looks for the kind's own attributes first, then for the named Maya plugs. The common attributes
// are not checked.
bool KindState::checkOwnPlugs(const MObject& node, const char* complaint,
                              std::initializer_list<const char*> mayaPlugs) const
{
    MStatus status;
    const MFnDependencyNode dependencyNode(node, &status);
    if (!status)
        return reportError("Vantor: Error accessing dependency node: ", status);
    // Takes an attribute object or a plug name. Each lookup overwrites the status, and all_of
    // stops at the first failure, so the error reported below belongs to the plug that is missing.
    const auto exists = [&](const auto& attribute) {
        dependencyNode.findPlug(attribute, &status);
        return !status.error();
    };
    const auto isOnNode = [&](const ExtAttribute& attribute) { return exists(*attribute.handle); };
    if (!std::ranges::all_of(m_Description.attributes, isOnNode) || !std::ranges::all_of(mayaPlugs, exists))
        return reportError(complaint + inQuotes(dependencyNode.name()) + ": ", status);
    return true;
}
