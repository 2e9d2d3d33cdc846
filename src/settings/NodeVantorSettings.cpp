// The settings node as Maya sees it: its attributes and the life of one instance.
#include "settings/NodeVantorSettings.h"

#include "core/Mel.h"
#include "core/PinData.h"
#include "core/Report.h"
#include "render/RenderManager.h"
#include "settings/Setting.h"

#include <maya/MDGMessage.h>
#include <maya/MFileIO.h>
#include <maya/MNodeMessage.h>
#include <maya/MPlug.h>

namespace {

// Dirty propagation is no time to evaluate the node, so the target is only queued to be pulled at
// idle time. Without a running render nothing is queued.
void settingsNodeDirtyCallback(MObject& /*node*/, void* self)
{
    const auto& settings = *static_cast<NodeVantorSettings*>(self);
    if (RenderManager::isRendering() && !settings.isUnusedNode())
        pullPlugOnIdle(settings.name() + ".outTarget");
}

void settingsAttrChangedCallback(MNodeMessage::AttributeMessage message, MPlug& plug, MPlug& /*otherPlug*/, void* self)
{
    // The message is a set of bits. A plain set arrives as kAttributeSet with kIncomingDirection
    // and passes both tests below; a connection made from one of this node's plugs to another node
    // lacks the direction bit and is dropped.
    constexpr int valueChanges =
        MNodeMessage::kConnectionMade | MNodeMessage::kConnectionBroken | MNodeMessage::kAttributeSet;
    auto& settings = *static_cast<NodeVantorSettings*>(self);
    if ((message & valueChanges) && (message & MNodeMessage::kIncomingDirection) && !settings.isUnusedNode())
        settings.settingChanged(plug);
}

} // namespace

void* NodeVantorSettings::creator()
{
    // Maya takes the returned pointer for an MPxNode. The class has several bases, so the
    // conversion has to happen before void* hides the type.
    return static_cast<MPxNode*>(new NodeVantorSettings);
}

MStatus NodeVantorSettings::initialize()
{
    // The output comes first because createSettings() passes it to each row as the attribute that
    // the row may affect.
    m_OutTarget = createTypedOutAttribute({"outTarget", "target", "Target output"}, DataTarget::id);
    addDeprecatedPlugs(); // only the conversion of old scenes would miss them
    return createSettings(settingsTable(), m_OutTarget) && !m_OutTarget.isNull() ? MS::kSuccess : MS::kFailure;
}

NodeVantorSettings::~NodeVantorSettings()
{
    // Keeps mainInstance() from returning a deleted node. Other instances leave the pointer alone.
    if (m_pMainInstance == this)
        setMainInstance(nullptr);
}

void NodeVantorSettings::postConstructor()
{
    // The callbacks are registered here and not in a constructor because thisMObject() is not
    // valid until Maya has finished making the node.
    NodeVantor::postConstructor();

    MStatus status;
    // The registration call is evaluated as an argument, so `status` is already set when the body
    // tests it. A failure is reported and the remaining callbacks are still tried.
    const auto keep = [&](Callback& callback, MCallbackId callbackId) {
        callback = callbackId;
        if (!status)
            reportError("Vantor: error registering settings instance callback: ", status);
    };
    MObject node = thisMObject();
    if (!m_bMayaBatchMode) {
        keep(m_SettingsNodeDirtyCallbackID,
             MNodeMessage::addNodeDirtyCallback(node, settingsNodeDirtyCallback, this, &status));
        keep(m_TimeChangedCallbackID, MDGMessage::addTimeChangeCallback(timeChangedCallback, this, &status));
    }
    // Needed in batch mode too, where the KernelSamples effect does its work.
    keep(m_SettingsAttrChangedCallbackID,
         MNodeMessage::addAttributeChangedCallback(node, settingsAttrChangedCallback, this, &status));
}

void NodeVantorSettings::beforePluginUnloadCallback()
{
    // Maya must not call into the plug-in's code once it is unloaded, so the callbacks go before
    // that.
    m_SettingsNodeDirtyCallbackID.remove();
    m_SettingsAttrChangedCallbackID.remove();
    m_TimeChangedCallbackID.remove();
}

void NodeVantorSettings::setDefaultValues(const MObject* attribute, const MObject* /*source*/)
{
    // A null pointer and a null object both mean the whole node. Only rows with a data kind, the
    // links, are handled.
    const bool all = !attribute || attribute->isNull();
    for (const Setting& row : settingsTable()) {
        if (row.dataKind && (all || *row.attribute == *attribute))
            row.dataKind->setPlugDefaultValue(thisMObject(), *row.attribute);
    }
    // A file's own node gets its stamps from the file. The oldest scenes have none, and are known by that.
    if (all && !MFileIO::isOpeningFile() && !MFileIO::isReadingFile())
        stampVersions();
}

void NodeVantorSettings::stampVersions()
{
    MPlug(thisMObject(), m_PluginVersion).setInt(m_iCurrentPluginVersion);
    MPlug(thisMObject(), m_VantorVersion).setInt(m_iCurrentVantorVersion);
}

MStatus NodeVantorSettings::legalConnection(const MPlug& plug, const MPlug& /*otherPlug*/, bool /*asSource*/,
                                            bool& isLegal) const
{
    // Returning success makes this answer final, where kUnknownParameter would leave it to Maya.
    // The target is refused at either end of a connection.
    isLegal = plug != m_OutTarget;
    return MS::kSuccess;
}
