// The plug-in's scene callbacks. They see to the main settings instance, then pass the event on to the translators.
#include "core/Mel.h"
#include "core/Report.h"
#include "render/CommandRender.h"
#include "render/RenderManager.h"
#include "settings/NodeVantorSettings.h"
#include "translators/base/TranslatorBase.h"
#include "translators/hair/TranslatorFluid.h"
#include "translators/hair/TranslatorOrnatrix.h"
#include "translators/hair/TranslatorXgen.h"

#include <maya/MAnimControl.h>
#include <maya/MDGMessage.h>
#include <maya/MFileIO.h>
#include <maya/MSceneMessage.h>
#include <maya/MStringArray.h>

#include <cmath>

namespace {

using Settings = NodeVantorSettings;

// The closing semicolon matters, because adoptScene() appends another command directly to this
// text.
constexpr const char* kUnlockEditorRows = "global int $AEvntGlobalInputNodesCBLock;$AEvntGlobalInputNodesCBLock = 0;";

// A callback that is already set makes init() skip its registration, so a repeated init() does not
// register it twice.
Callback m_NewSceneCallbackID;
Callback m_BeforeSceneOpenedCallbackID;
Callback m_SceneOpenedCallbackID;
Callback m_AfterPluginLoadCallbackID;
Callback m_BeforePluginUnloadCallbackID;
Callback m_SettingsNodeAddedCallbackID;

/// Without a main instance the translators are left alone. Its failure has been reported.
void adoptScene(void (*notifyTranslators)())
{
    Settings::createVantorSettings();
    const bool hasSettings = Settings::mainInstance() != nullptr;
    if (hasSettings)
        notifyTranslators();
    // Clears the modified flag after the settings and the translators had their turn, so that
    // their changes do not count as unsaved edits.
    runMel(MString(kUnlockEditorRows) + "file -modified 0;");
    if (hasSettings)
        TranslatorBase::loadCameras();
    CommandRender::refreshVantorPanel();
}

void moveTimeIntoPlaybackRange()
{
    // The bounds are rounded inwards to whole frames. A playback range of 1.5 to 10.5 gives 2 and
    // 10: frame 0 moves to 2, frame 12 moves to 10, and 5.5 stays, without a needless time change.
    const MTime::Unit unit = MTime::uiUnit();
    const double frame = MAnimControl::currentTime().as(unit);
    const double first = std::ceil(MAnimControl::minTime().as(unit));
    const double last = std::floor(MAnimControl::maxTime().as(unit));
    if (frame < first || frame > last)
        MAnimControl::setCurrentTime(MTime(frame < first ? first : last, unit));
}

void newSceneCallback(void*)
{
    TranslatorFluid::clearCaches();
    Settings::m_bSceneOpened = true;
    RenderManager::stopRender(false);
    adoptScene([] { TranslatorBase::newSceneCallback(); });
}

void beforeSceneOpenedCallback(void*)
{
    RenderManager::stopRender(false);
    TranslatorBase::beforeSceneOpenedCallback();
    // While the file is being read, this keeps settingsNodeAddedCallback() from adopting the nodes
    // that the file creates.
    Settings::m_bSceneOpened = false;
    runMel(kUnlockEditorRows);
}

void sceneOpenedCallback(void*)
{
    TranslatorFluid::clearCaches();
    // The time moves before adoptScene(), so the translators are notified with the final current
    // frame.
    moveTimeIntoPlaybackRange();
    Settings::m_bSceneOpened = true;
    adoptScene([] { TranslatorBase::sceneOpenedCallback(); });
}

// After a load Maya passes the plug-in's path and name, before an unload just the name. Searching
// each entry serves both. The match is exact and case-sensitive.
bool names(const MStringArray& message, const char* plugin)
{
    for (unsigned i = 0; i < message.length(); ++i) {
        if (message[i] == plugin)
            return true;
    }
    return false;
}

// The hair translators put attributes on node types that exist only while the hair plug-in is loaded.
void afterPluginLoadCallback(const MStringArray& plugin, void*)
{
    if (names(plugin, "Ornatrix"))
        TranslatorOrnatrix::init();
    if (names(plugin, "xgenToolkit"))
        TranslatorXgen::init();
}

void beforePluginUnloadCallback(const MStringArray& plugin, void*)
{
    if (names(plugin, "Ornatrix"))
        TranslatorOrnatrix::uninit();
    if (names(plugin, "xgenToolkit"))
        TranslatorXgen::uninit();
}

void settingsNodeAddedCallback(MObject& /*node*/, void*)
{
    if (Settings::mainInstance())
        return;
    // An import leaves the flag as it was, so a settings node imported into an open scene is
    // adopted at once.
    if (!MFileIO::isOpeningFile() && !MFileIO::isReadingFile())
        Settings::m_bSceneOpened = true;
    // The node of a scene that is being opened has no values yet. It is adopted after the open.
    if (Settings::m_bSceneOpened)
        Settings::createVantorSettings();
}

// A template, since the plug-in messages hand their function a string array and the scene messages
// do not. A failure is reported but not returned, so init() goes on with the next message.
template <class Function>
void listen(Callback& callback, MSceneMessage::Message message, Function function)
{
    if (callback)
        return;
    MStatus status;
    callback = MSceneMessage::addCallback(message, function, nullptr, &status);
    if (!status)
        reportError("Error registering Vantor settings callbacks: ", status);
}

} // namespace

MStatus NodeVantorSettings::init()
{
    m_Settings.interactive = !m_bMayaBatchMode;
    m_Settings.timeChangePending = false;
    m_Settings.exportActive = false;
    m_Settings.timeSampling = Vantor::ApiTimeSampling();
    // If the plug-in gets loaded in the middle of opening a scene, sceneOpenedCallback(),
    // registered below, creates the settings once the open ends.
    if (!MFileIO::isOpeningFile())
        createVantorSettings();

    listen(m_NewSceneCallbackID, MSceneMessage::kAfterNew, newSceneCallback);
    listen(m_BeforeSceneOpenedCallbackID, MSceneMessage::kBeforeOpen, beforeSceneOpenedCallback);
    listen(m_SceneOpenedCallbackID, MSceneMessage::kAfterOpen, sceneOpenedCallback);
    listen(m_AfterPluginLoadCallbackID, MSceneMessage::kAfterPluginLoad, afterPluginLoadCallback);
    // Inside a member function the class scope is searched first. The :: makes sure that the
    // function of this file is meant.
    listen(m_BeforePluginUnloadCallbackID, MSceneMessage::kBeforePluginUnload, ::beforePluginUnloadCallback);

    if (!m_bMayaBatchMode && !m_SettingsNodeAddedCallbackID) {
        MStatus status;
        m_SettingsNodeAddedCallbackID =
            MDGMessage::addNodeAddedCallback(settingsNodeAddedCallback, m_szTypeName, nullptr, &status);
        if (!status)
            reportError("Vantor: error registering Vantor settings instance callback: ", status);
    }
    return MS::kSuccess;
}

MStatus NodeVantorSettings::uninit()
{
    // Maya must not keep pointers to these functions once the plug-in is unloaded.
    for (Callback* callback :
         {&m_NewSceneCallbackID, &m_BeforeSceneOpenedCallbackID, &m_SceneOpenedCallbackID, &m_AfterPluginLoadCallbackID,
          &m_BeforePluginUnloadCallbackID, &m_SettingsNodeAddedCallbackID})
        callback->remove();
    cancelTimeChange();
    m_Settings.exportActive = false;
    m_Settings.timeSampling = Vantor::ApiTimeSampling();
    return MS::kSuccess;
}

bool NodeVantorSettings::isSceneBeingRead()
{
    // More than a query: when no file is being read, it raises the flag again, even if
    // sceneOpenedCallback() did not run. During an import into an open scene the flag is still
    // set, and the result is false.
    if (!MFileIO::isOpeningFile() && !MFileIO::isReadingFile())
        m_bSceneOpened = true;
    return !m_bSceneOpened;
}
