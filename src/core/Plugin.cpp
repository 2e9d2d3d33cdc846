#include "core/Plugin.h"

#include "core/Callback.h"
#include "core/IdleEvent.h"
#include "core/Mel.h"
#include "core/Registration.h"
#include "core/RendererRegistration.h"
#include "core/Report.h"
#include "core/Resources.h"
#include "nodes/base/NodeVantor.h"
#include "nodes/lights/NodeSunSky.h"
#include "render/CommandRender.h"
#include "render/EditorWindows.h"
#include "render/RenderManager.h"
#include "render/ShaderOverride.h"
#include "settings/NodeVantorSettings.h"
#include "translators/base/TranslatorBase.h"
#include "ui/FileTranslatorVdb.h"

#include <maya/MFileIO.h>
#include <maya/MFnPlugin.h>
#include <maya/MGlobal.h>
#include <maya/MSceneMessage.h>
#include <maya/MThreadAsync.h>
#include <maya/MUserEventMessage.h>
#include <vantor/ApiChangeManager.h>
#include <vantor/ApiLogManager.h>
#include <vantor/ApiMode.h>

#include <ctime>
#include <string>

std::unique_ptr<MFnPlugin> g_pPlugin;

bool isBatchMode()
{
    return MGlobal::mayaState() == MGlobal::kBatch;
}

bool namesThisPlugin(const MStringArray& message)
{
    return g_pPlugin && message.length() > 0 && message[0] == g_pPlugin->name();
}

namespace {

constexpr const char* refreshEvent = NodeVantorBase::m_szRefreshEvent;
constexpr const char* vdbTranslator = "Vantor-VDB";
constexpr const char* loadError = "Error loading Vantor plugin: ";

// What an unload leaves in a MEL global, which outlives the library: it can be loaded only once in a run of Maya.
constexpr int unloadedMark = 152379504;

// The hooks that the embedded scripts add.
constexpr struct {
    const char* procedure;
    const char* hook;
} melHooks[] = {
    {"buildVantorRenderNodeTreeListerContent", "buildRenderNodeTreeListerContent"},
    {"vntRenderNodeClassificationCallback", "renderNodeClassification"},
    {"vntAETemplateCustomContentCallback", "AETemplateCustomContent"},
    {"vantorCreateCommonTabCallback", "rendererAddOneTabToGlobalsWindowCreateProc"},
    {"vantorHookNewAttributeHandler", "AEnewMultiHandler"},
    {"vantorHookReplaceAttributeHandler", "AEreplaceMultiHandler"},
};

// Despite its name: true while there is something to unload.
bool g_bUnloadPluginWasCalled = false;
Callback g_SceneOpenedCallbackID;
Callback g_MayaExitCallbackID;

// Runs on the engine's threads.
void gVantorLoggingCallback(const char* text)
{
    RenderManager::setEngineLogMessage(text);
}

void gSceneOpenedCallback(void*) {}

void gMayaExitCallback(void*)
{
    uninitializePlugin(MObject::kNullObj);
}

bool wasUnloadedBefore()
{
    int mark = 0;
    runMel("global int $g_iVntWasLoaded; $iTmpVantor = $g_iVntWasLoaded;", mark);
    return mark == unloadedMark;
}

// When in doubt the scene has edits: it is worse to drop them unasked than to ask needlessly.
bool isSceneModified()
{
    int modified = 0;
    return !runMel("file -q -modified", modified) || modified != 0;
}

// Leaves nothing to undo when it fails.
MStatus createPluginObject(MObject& pluginObject)
{
    MStatus status = MThreadAsync::init();
    if (!status)
        return status;

    runMel("   optionVar -remove \"renderNodeTypeTreeInitializeUserProc\";"
           "   optionVar -remove \"renderNodeTreeInitializeUserProc\";");
    g_pPlugin = std::make_unique<MFnPlugin>(pluginObject, "Kuvo Inc.", VANTOR_PLUGIN_VERSION, "Any", &status);
    if (!status) {
        g_pPlugin.reset();
        MThreadAsync::release();
    }
    return status;
}

bool registerTypesAndCommands()
{
    return checked(MUserEventMessage::registerUserEvent(refreshEvent), loadError) && registerVantorData() &&
           registerVantorNodes() && registerRenderSettings() && registerRenderCommand() && registerToolShelfCommands();
}

bool registerInteractiveServices()
{
    if (!checked(ShaderOverride::startPreviewTask(), "Error registering viewport functionality: "))
        return false;

    if (!checked(runResourceScript("MultiAttrNodesUI.mel"), "Error registering Vantor multi-attribute nodes UI: "))
        return false;

    if (!checked(runResourceScript("AnimSceneExportOptions.mel"),
                 "Error registering Vantor translator options procedure: "))
        return false;

    if (!checked(g_pPlugin->registerFileTranslator(vdbTranslator, "", FileTranslatorVdb::creator),
                 "Error registering Vantor VDB translator: "))
        return false;

    return true;
}

bool addSceneCallbacks()
{
    MStatus status;
    g_SceneOpenedCallbackID =
        MSceneMessage::addCallback(MSceneMessage::kAfterOpen, gSceneOpenedCallback, nullptr, &status);
    if (!status)
        return reportError("Vantor: Error setting \"scene open\" callback: ", status);
    g_MayaExitCallbackID = MSceneMessage::addCallback(MSceneMessage::kMayaExiting, gMayaExitCallback, nullptr, &status);
    return checked(status, "Vantor: Error setting \"Maya exit\" callback: ");
}

bool registerEditorTemplates()
{
    for (const char* script : {"CameraAttributesTemplate.mel", "AEvantorAttributesTemplate.mel"}) {
        if (!checked(runResourceScript(script), "Vantor: Error registering Vantor attributes UI: "))
            return false;
    }

    if (!isBatchMode())
        checked(runMel("refreshEditorTemplates;"), "Vantor: Error refreshing AE templates: ");
    return true;
}

bool startRenderer()
{
    const char* message = nullptr;
    if (!Vantor::apiMode_Shared_start("PLVNMAYA", false, &message, nullptr, nullptr, isBatchMode()))
        return reportError("Vantor: Error starting Vantor engine");
    if (!registerVantorRenderer())
        return reportError("Vantor: error registering renderer.");
    if (!registerVantorUI())
        reportError("Vantor: error registering renderer UI.");
    if (!Vantor::ApiLogManager::registerLogCallbackProc(gVantorLoggingCallback))
        reportWarning("Vantor: error registering engine logging.");
    return true;
}

// Whether the load goes on. A user can read the message and decide; a batch render would only go wrong unseen.
bool mayGoOnAfter(bool initialized, const char* message)
{
    if (!initialized)
        reportError(message);
    return initialized || !isBatchMode();
}

bool initSettingsAndTranslators()
{
    return mayGoOnAfter(NodeVantorSettings::init(), "Vantor: Error initializing settings") &&
           mayGoOnAfter(TranslatorBase::init(), "Vantor: Error initializing translators");
}

void reportStartTime(std::time_t seconds)
{
    const std::string minutes = seconds >= 60 ? std::to_string(seconds / 60) + " min. " : "";
    reportInfo(("Vantor: engine started in " + minutes + std::to_string(seconds % 60) + " sec.").c_str());
    reportInfo("");
}

bool load()
{
    const bool wasModified = isSceneModified();
    if (!registerTypesAndCommands() || (!isBatchMode() && !registerInteractiveServices()) || !addSceneCallbacks() ||
        !registerEditorTemplates())
        return false;

    const std::time_t start = std::time(nullptr);
    if (!startRenderer() || !initSettingsAndTranslators())
        return false;

    // What the load added to the scene is no edit of the user's.
    if (!wasModified)
        runMel("file -modified 0");
    reportStartTime(std::time(nullptr) - start);
    return true;
}

// Ends everything that could call into the plug-in of its own accord.
void stopListening()
{
    if (MUserEventMessage::isUserEvent(refreshEvent))
        MUserEventMessage::deregisterUserEvent(refreshEvent);

    EditorWindows::closeAll();
    TranslatorBase::uninit();
    NodeVantorSettings::uninit();

    ShaderOverride::stopPreviewTask();
    MThreadAsync::release();
    g_SceneOpenedCallbackID.remove();
    g_MayaExitCallbackID.remove();
    if (Vantor::apiMode_Shared_isStarted()) {
        Vantor::ApiLogManager::unregisterLogCallbackProc(gVantorLoggingCallback);
        Vantor::ApiChangeManager::stopObserving();
    }
}

void unregisterInteractiveServices()
{
    unregisterVantorUI();
    g_pPlugin->deregisterFileTranslator(vdbTranslator);

    MString script;
    for (const auto& [procedure, hook] : melHooks)
        script +=
            MString("callbacks -removeCallback ") + procedure + " -hook \"" + hook + "\" -owner \"VantorRender\";";
    runMel(script);
}

void unregisterEverything()
{
    if (!isBatchMode())
        unregisterInteractiveServices();

    CommandRender::cleanupVantorPanel();
    NodeSunSky::removeMapOverlays();

    unregisterRenderCommand();
    unregisterVantorNodes();
    unregisterRenderSettings();
    unregisterToolShelfCommands();
    unregisterVantorData();
    runMel("renderer -unregisterRenderer VantorRender;");
    if (!isBatchMode())
        runMel("refreshEditorTemplates;");
}

} // namespace

MStatus initializePlugin(MObject pluginObject)
{
    if (wasUnloadedBefore())
        return reportError("Vantor: you need to restart Maya to load the Vantor plugin again");

    if (MFileIO::isOpeningFile() || MFileIO::isReadingFile())
        NodeVantorSettings::m_bSceneOpened = false;

    if (!checked(createPluginObject(pluginObject), loadError))
        return MS::kFailure;
    g_bUnloadPluginWasCalled = true;

    if (load())
        return MS::kSuccess;
    uninitializePlugin(MObject::kNullObj);
    return reportError("Failed to load Vantor...");
}

// Also undoes a load that failed half-way, so every step copes with never having been done and ignores its status.
MStatus uninitializePlugin(MObject /*pluginObject*/)
{
    // Maya may still unload the library after the exit callback has done the work.
    if (!std::exchange(g_bUnloadPluginWasCalled, false))
        return MS::kSuccess;

    stopListening();
    unregisterEverything();
    if (Vantor::apiMode_Shared_isStarted())
        Vantor::apiMode_Shared_exit(nullptr);
    // Only now are the engine's threads gone, which post idle events.
    IdleEvents::cancelAll();
    g_pPlugin.reset();
    runMel(("global int $g_iVntWasLoaded; $g_iVntWasLoaded = " + std::to_string(unloadedMark) + ";").c_str());
    return MS::kSuccess;
}
