// Starts and stops translation with the plug-in, and follows the scene being replaced or saved.
#include "core/Plugin.h"
#include "core/Report.h"
#include "core/Utils.h"
#include "render/RenderManager.h"
#include "translators/base/EngineTree.h"
#include "translators/base/HierarchyChanges.h"
#include "translators/base/TranslatorBase.h"
#include "translators/base/TranslatorKinds.h"

#include <maya/MGlobal.h>
#include <maya/MSceneMessage.h>
#include <vantor/ApiMode.h>

namespace {

using Settings = NodeVantorSettings;

Callback m_BeforeSceneSavedCallbackID;

// Null objects unbind the settings, which is done before the nodes behind them go away with their
// scene.
void bindRenderSettings(const MObject& globals, const MObject& resolution)
{
    TranslatorBase::m_RenderGlobalsSettings.setObject(globals);
    TranslatorBase::m_RenderResolutionSettings.setObject(resolution);
}

void bindRenderSettings()
{
    bindRenderSettings(TranslatorBase::getRenderGlobalsSettings(), TranslatorBase::getRenderResolutionSettings());
}

} // namespace

// Stops at the first failure and returns false without undoing what has already started.
bool TranslatorBase::init()
{
    // Has to be known before the kinds start, because they choose their callbacks by it.
    m_bMayaBatchMode = isBatchMode();
    for (const TranslatorKind& kind : translatorKinds()) {
        if (!kind.init())
            return false;
    }

    if (!HierarchyChanges::init())
        return false;

    MStatus status;
    m_BeforeSceneSavedCallbackID =
        MSceneMessage::addCallback(MSceneMessage::kBeforeSave, beforeSceneSavedCallback, nullptr, &status);
    if (!status)
        return reportError("Error registering Vantor translator \"kBeforeSave\" callback: ", status);

    // The settings are bound before the render manager starts, which comes last here and goes
    // first in uninit().
    bindRenderSettings();
    return RenderManager::init();
}

bool TranslatorBase::uninit()
{
    RenderManager::uninit();
    // Engine nodes can be deleted only while the engine runs. The translated nodes go first, then
    // the main nodes.
    if (Vantor::apiMode_Shared_isStarted()) {
        deleteAllVantorNodes();
        EngineTree::destroyMainNodes();
    }
    m_BeforeSceneSavedCallbackID.remove();
    HierarchyChanges::uninit();
    // The kinds stop after the engine nodes are gone and after HierarchyChanges, to which their
    // node callbacks report.
    for (const TranslatorKind& kind : translatorKinds())
        kind.uninit();

    // Brings the static state back to its defaults, so that a later init() does not inherit it.
    m_bTimeWarpEnabled = m_bExportSelectedOnly = false;
    clearSelectionSnapshot();
    bindRenderSettings(MObject::kNullObj, MObject::kNullObj);
    return true;
}

// Lets go of the old scene before Maya replaces it. The globals stay unbound until
// sceneOpenedCallback() binds those of the new scene.
void TranslatorBase::beforeSceneOpenedCallback(void*)
{
    forgetLoadedScene();
    bindRenderSettings(MObject::kNullObj, MObject::kNullObj);
}

// Does both halves in one go, because the new scene's globals already exist when this is called.
// The result is that of reading the settings.
bool TranslatorBase::newSceneCallback(void*)
{
    forgetLoadedScene();
    bindRenderSettings();
    return readGlobalSettings();
}

// Forgetting is not repeated here, as beforeSceneOpenedCallback() has done it. The settings are
// bound and read before the version conversion runs.
void TranslatorBase::sceneOpenedCallback(void*)
{
    bindRenderSettings();
    readGlobalSettings();
    doVersionConversion();
    if (MGlobal::isZAxisUp())
        reportWarning("Vantor: this scene has Z-axis UP. Vantor's scene translation time can be slightly longer in "
                      "this case. Consider change this setting to Y-up.");
}

// Writes the current plug-in and engine versions into the settings node, so that they are saved
// with the scene. A scene without that node is saved without them.
void TranslatorBase::beforeSceneSavedCallback(void*)
{
    const MObject& settings = Settings::requireSettingsObject();
    if (settings.isNull())
        return;
    // The two versions are written independently: a failure is reported, but holds up neither the
    // other one nor the save.
    if (!MPlug(settings, Settings::m_PluginVersion).setInt(Settings::m_iCurrentPluginVersion))
        reportError("Vantor: Error storing plugin version");
    if (!MPlug(settings, Settings::m_VantorVersion).setInt(Settings::m_iCurrentVantorVersion))
        reportError("Vantor: Error storing Vantor engine version");
}

MObject TranslatorBase::getRenderGlobalsSettings()
{
    // The leading colon names the root namespace, so a node of the same name in a referenced or
    // imported namespace is not picked up.
    return Utils::getObjFromName(":defaultRenderGlobals");
}

MObject TranslatorBase::getRenderResolutionSettings()
{
    return Utils::getObjFromName(":defaultResolution");
}
