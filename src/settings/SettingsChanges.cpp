// Fills the settings block, keeps it current, and passes on to the engine what it has to know.
#include "core/Mel.h"
#include "core/Numbers.h"
#include "core/Report.h"
#include "nodes/base/Plugs.h"
#include "render/RenderManager.h"
#include "settings/NodeVantorSettings.h"
#include "settings/Setting.h"
#include "translators/base/EngineTree.h"
#include "translators/base/TranslatorBase.h"
#include "translators/camera/TranslatorCamera.h"

#include <maya/MAnimControl.h>
#include <maya/MPlug.h>
#include <vantor/ApiProjectManager.h>
#include <vantor/ApiRenderEngine.h>

#include <algorithm>

using namespace Vantor;

namespace {

using Settings = NodeVantorSettings;
using Effect = Setting::Effect;

// One block serves the whole plug-in, so only the main instance may fill it.
SettingsValues& block = Settings::m_Settings;

// Equals 1,048,576 bytes.
constexpr std::uint64_t kMegabyte = 1 << 20;

/// Reads a row into its field of the block.
struct Store {
    const Setting& row;
    const MObject& node;
    double fallback;

    // The source is chosen by a value that is itself in the block, so that value has to be up to
    // date before any row with an option variable is read.
    double number() const { return row.readNumber(node, block.sceneSpecificSettings).value_or(fallback); }

    // A row without a field stores nothing; its value is fetched with currentValue() when it is
    // needed.
    void operator()(std::monostate) const {}
    void operator()(bool SettingsValues::*field) const { block.*field = number() != 0; }
    // The number is a double, and a plain cast of one beyond the range of int would be undefined.
    void operator()(int SettingsValues::*field) const { block.*field = saturatingInt(number()); }
    void operator()(float SettingsValues::*field) const { block.*field = static_cast<float>(number()); }
    void operator()(double SettingsValues::*field) const { block.*field = number(); }
    void operator()(std::uint64_t SettingsValues::*field) const
    {
        // Negative values become 0 before the cast, which would be undefined for them. The cast
        // comes before the multiplication, so fractions of a megabyte are dropped: 300 gives
        // 314,572,800 bytes.
        block.*field = static_cast<std::uint64_t>(std::max(number(), 0.0)) * kMegabyte;
    }
    void operator()(MString SettingsValues::*field) const
    {
        block.*field = row.readText(node, block.sceneSpecificSettings);
    }
};

void store(const Setting& row, const MObject& node, double fallback)
{
    // In batch mode the saved value of this setting is not even read, and the field is always
    // false.
    if (row.attribute == &Settings::m_RenderSelectedOnly && Settings::m_bMayaBatchMode)
        block.renderSelectedOnly = false;
    else
        std::visit(Store{row, node, fallback}, row.field);
}

void store(const Setting& row, const MObject& node)
{
    store(row, node, row.fallbackValue);
}

/// For the settings that go to the engine without a field in the block.
int currentValue(const MObject& attribute, const MObject& node)
{
    // The attribute must have a row in the table, since the result of the search is used without a
    // test.
    const Setting& row = *findSetting(attribute);
    return saturatingInt(Store{row, node, row.fallbackValue}.number());
}

bool isRenderSetupEnabled()
{
    int exists = 0;
    int enabled = 0;
    // A variable that doesn't exist counts as disabled.
    runMel("optionVar -exists \"renderSetupEnable\"", exists);
    if (exists)
        runMel("optionVar -q \"renderSetupEnable\"", enabled);
    return enabled != 0;
}

void warnAboutScale()
{
    if (block.scaleFactor != 1.0) {
        reportWarning(
            "Vantor: this scene's scale factor differs from 1.0. Vantor's scene translation time can be slightly longer in this case. Consider change the scale factor to 1.0 and set the scene units to meters.");
    }
}

void pushLocalDatabase()
{
    ApiItem* preferences = ApiProjectManager::applicationPreferences();
    // Borrowed from the string in the block, so it is valid only while that string is left
    // unchanged.
    const char* path = block.localDbPath.asChar();
    if (!preferences || preferences->getString(Attr::LocalDbPath) == path)
        return;
    preferences->set(Attr::LocalDbPath, path, true);
    ApiLocalDB::setRootDirectory(path, false);
}

void pushRtx(const MObject& node)
{
    ApiItem* preferences = ApiProjectManager::applicationPreferences();
    const bool enabled = currentValue(Settings::m_RtxAcceleration, node) != 0;
    // Written only on a difference, so repeated calls with the same value leave the preference
    // alone.
    if (preferences && preferences->getBool(Attr::RtxAcceleration) != enabled)
        preferences->set(Attr::RtxAcceleration, enabled, true);
}

void pushOutOfCore()
{
    // With out-of-core off, the limit and the headroom in the block are not sent. They reach the
    // engine when it is switched on, since that runs this function again.
    if (!block.oocEnable) {
        ApiRenderEngine::disableOutOfCore();
        return;
    }
    ApiRenderEngine::enableOutOfCore(block.oocLimitBytes);
    ApiRenderEngine::setGpuHeadroom(block.oocHeadroomBytes);
}

void pushRegionFeather()
{
    bool active = false;
    Vec2<unsigned> min, max;
    unsigned feather = 0;
    // The engine takes the region and its feather together, so the current region is fetched first
    // and handed back unchanged.
    ApiRenderEngine::getRenderRegion(active, min, max, feather);
    // A negative width counts as 0, because the engine's value is unsigned.
    const auto wanted = static_cast<unsigned>(std::max(block.regionFeatherWidth, 0));
    if (feather != wanted)
        ApiRenderEngine::setRenderRegion(active, min, max, wanted);
}

void pushMachinePreferences(const MObject& node)
{
    // The block has to be filled before this, because the database path and the out-of-core values
    // come from there. The RTX switch is read from its own source.
    pushLocalDatabase();
    pushRtx(node);
    pushOutOfCore();
    Settings::setGPUs(node);
}

/// The override is no input of the kernel, so Maya can't know that the kernel has to compute again.
void dirtyKernel(const MObject& node)
{
    // The connection is followed back to the kernel node; with no kernel connected there is
    // nothing to mark. The unique name keeps the command on that one node when several share a
    // short name.
    const MPlug kernel = Plugs::source(MPlug(node, Settings::m_Kernel));
    if (!kernel.isNull())
        runMel("dgdirty " + melQuote(Plugs::uniqueNodeName(kernel.node())));
}

double fallbackOnSourceSwitch(const Setting& row)
{
    // In megabytes, like the attribute; Store turns it into bytes.
    if (row.attribute == &Settings::m_OOCheadroom)
        return 300;
    // Applies to option variables only. When the scene's own settings are chosen, a failed read
    // gives the row's usual fallback.
    if (row.attribute == &Settings::m_UnpackVpakImportResourcesAttr && !block.sceneSpecificSettings)
        return 0;
    return row.fallbackValue;
}

void switchSource(const MObject& node)
{
    // Rows without an option variable have a single source, so the switch can't change their
    // values. The block already holds the new choice when this runs.
    for (const Setting& row : settingsTable()) {
        if (row.optionVar)
            store(row, node, fallbackOnSourceSwitch(row));
    }
    // These come after the loop because they send what it has just stored.
    pushLocalDatabase();
    pushOutOfCore();
    pushRegionFeather();
    pushRtx(node);
    Settings::setGPUs(node);
    RenderManager::refreshViewports();
}

void apply(Effect effect, const MObject& node)
{
    // Expects the changed value to be in the block already, since several effects read it from
    // there.
    switch (effect) {
    case Effect::None: break;
    case Effect::Source: switchSource(node); break;
    case Effect::FrameSpan: Settings::setFramesSpanToLoad(MAnimControl::currentTime(), false); break;
    case Effect::Sampling:
        // The block gets the new sampling values before the scene is marked dirty and the nodes
        // are refreshed, so that neither works with the old ones.
        Settings::fillSettingsSampling();
        TranslatorBase::setSceneDirty(false);
        Settings::refreshVantorNodes();
        break;
    case Effect::Retranslate: TranslatorBase::setSceneDirty(false); break;
    case Effect::SceneScale:
        warnAboutScale();
        TranslatorBase::setSceneScale();
        TranslatorCamera::sceneScaleChanged();
        EngineTree::pushChange();
        break;
    case Effect::KernelSamples:
        // Outside batch mode this effect does nothing.
        if (Settings::m_bMayaBatchMode)
            dirtyKernel(node);
        break;
    case Effect::ClayMode:
        ApiRenderEngine::setClayMode(static_cast<ClayMode>(currentValue(Settings::m_ClayMode, node)));
        break;
    case Effect::LocalDatabase: pushLocalDatabase(); break;
    case Effect::RegionFeather: pushRegionFeather(); break;
    case Effect::Rtx: pushRtx(node); break;
    case Effect::OutOfCore: pushOutOfCore(); break;
    case Effect::Devices: Settings::setGPUs(node); break;
    case Effect::Viewports: RenderManager::refreshViewports(); break;
    }
}

} // namespace

void NodeVantorSettings::initSettingsValuesCache()
{
    // Set before the test below, so it is refreshed even when called on an instance that is not in
    // use.
    block.renderSetupEnabled = isRenderSetupEnabled();
    if (isUnusedNode())
        return;

    // The table has the choice of source ahead of the first machine-local setting.
    const MObject node = thisMObject();
    for (const Setting& row : settingsTable())
        store(row, node);
    // Has to follow the loop, as it tests the scale that was just stored.
    warnAboutScale();
    pushMachinePreferences(node);

    // The span is dropped first, so the one for the current time is built anew after the settings
    // have been stored.
    forgetFrameSpan();
    setFramesSpanToLoad(MAnimControl::currentTime(), false);
}

void NodeVantorSettings::settingChanged(const MPlug& plug)
{
    // For an element of an array, attribute() gives the array itself, so a change to one device
    // finds the row of the whole family.
    const Setting* row = findSetting(plug.attribute());
    if (!row)
        return;

    const MObject node = thisMObject();
    // Kept from before the store, to tell a real change of the alignment from a value set to
    // itself.
    const int alignment = block.shutterAlignment;
    // Comes first because the next store reads the choice of source from the block. While option
    // variables are in force, editing the attribute of a machine-local setting just stores the
    // variable's value again.
    store(*findSetting(m_SceneSpecificSettings), node);
    store(*row, node);
    // refreshTargetOuput() sets the alignment to itself in the middle of a load, when Maya's time need not be the
    // frame that is being rendered.
    if (plug == m_MotionBlurMBdirection && block.shutterAlignment == alignment)
        return;
    // Runs last, as the effects work from the stored values. Editing m_SceneSpecificSettings, for
    // example, first stores the new choice; a row whose effect is Source then leads to
    // switchSource(), which reads the machine-local rows again from the other source.
    apply(row->effect, node);
}
