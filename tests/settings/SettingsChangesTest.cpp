// Settings reach the engine's preferences and devices, from the source that the scene chooses.
#include "support/PluginFixture.h"

#include <control/RenderControl.h>
#include <vantor/ApiProjectManager.h>
#include <vantor/ApiRenderEngine.h>

using namespace Vantor;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class SettingsChanges : public PluginFixture {
protected:
    // Sums up the engine's state as one line, so that a test can compare all of it at once. On the
    // way it checks that the stored path agrees with the one the engine uses. Sizes are shifted
    // from bytes to megabytes: 4294967296 >> 20 gives 4096.
    static std::string preferences()
    {
        const auto megabytes = [](std::uint64_t bytes) { return std::to_string(bytes >> 20); };
        const ApiItem& stored = *ApiProjectManager::applicationPreferences();
        EXPECT_EQ(ApiLocalDB::rootDirectory(), stored.getString(Attr::LocalDbPath));
        std::string text = "db=" + ApiLocalDB::rootDirectory() + (stored.getBool(Attr::RtxAcceleration) ? " rtx" : "");
        // The limit and headroom appear only while out-of-core is on, so a missing "ooc=" means
        // that it is off.
        if (ApiRenderEngine::outOfCoreEnabled())
            text += " ooc=" + megabytes(ApiRenderEngine::outOfCoreLimit()) + "/" +
                    megabytes(ApiRenderEngine::gpuHeadroom());
        return text;
    }
};

TEST_F(SettingsChanges, MachineLocalValuesComeFromTheChosenSource)
{
    // The scene does not use its own settings yet, so none of these attribute values may reach the
    // engine.
    mel("setAttr -type \"string\" vantorSettings.vntLocDbPath \"/scene\"; setAttr vantorSettings.OOfCoreEn 1;"
        "setAttr vantorSettings.OOfCoreLimit 8192; setAttr vantorSettings.RtxAcceleration 1");
    EXPECT_EQ(preferences(), "db=");

    // The settings window stores the option variable, then touches the attribute.
    mel("optionVar -sv vantorLocalDbPath \"/machine\" -iv vantorOOCenable 1 -iv vantorOOCheadroom 100");
    // Only the touched setting is taken over. Out-of-core goes on, while the path stays empty and
    // the headroom stays 512, although their variables already hold "/machine" and 100.
    mel("setAttr vantorSettings.OOfCoreEn 1");
    EXPECT_EQ(preferences(), "db= ooc=4096/512");
    // The attributes are given "/scene" and 512, but the change only prompts a read of the
    // variables, hence "/machine" and 100.
    mel("setAttr vantorSettings.OOfCoreGpuHr 512; setAttr -type \"string\" vantorSettings.vntLocDbPath \"/scene\"");
    EXPECT_EQ(preferences(), "db=/machine ooc=4096/100");

    // The switch alone applies every value that the attributes have gathered so far, without
    // touching them again.
    mel("setAttr vantorSettings.SceneSpecificSettings 1");
    EXPECT_EQ(preferences(), "db=/scene rtx ooc=8192/512");
    // The save comes before the two attributes are turned off. The file therefore still has both
    // on, which the last step relies on when it opens own.ma.
    mel("file -rename own.ma; file -s; setAttr vantorSettings.OOfCoreEn 0; setAttr vantorSettings.RtxAcceleration 0");
    EXPECT_EQ(preferences(), "db=/scene");

    mel("file -f -new");
    EXPECT_EQ(preferences(), "db=/machine ooc=4096/100");
    mel("file -f -o own.ma");
    EXPECT_EQ(preferences(), "db=/scene rtx ooc=8192/512");
}

TEST_F(SettingsChanges, AFailedReadGivesTheFallback)
{
    mel("optionVar -iv vantorOOCenable 1 -iv vantorOOCheadroom 100");
    // The fault has to last beyond one read, because the new scene and the later change of the
    // source are both expected to miss the stored 100. They give 512 and 300 instead.
    host::control::injectFault({.call = "executeCommand", .detail = "-q vantorOOCheadroom", .times = -1});
    mel("file -f -new");
    EXPECT_EQ(preferences(), "db= ooc=4096/512");
    mel("setAttr vantorSettings.SceneSpecificSettings 0");
    EXPECT_EQ(preferences(), "db= ooc=4096/300");
}

TEST_F(SettingsChanges, TheFeatherWidthLeavesTheRestOfTheRegionAlone)
{
    // The region is set on the engine directly, so a feather change that rebuilt it from elsewhere
    // would show up in the corners or the active flag. The width comes from the variable's 7, not
    // from the attribute's 1.
    ApiRenderEngine::setRenderRegion(true, {1, 2}, {30, 40}, 1);
    mel("optionVar -iv vantorRegionFeatherWidth 7; setAttr vantorSettings.RegFeather 1");

    bool active = false;
    Vec2<unsigned> min, max;
    unsigned feather = 0;
    ApiRenderEngine::getRenderRegion(active, min, max, feather);
    EXPECT_EQ(feather, 7u);
    EXPECT_TRUE(active);
    EXPECT_THAT((std::vector{min.x, min.y, max.x, max.y}), ElementsAre(1, 2, 30, 40));
}

TEST_F(SettingsChanges, AScaleOtherThanOneWarnsOnceForEachChangeAndEachOpen)
{
    const auto warning = StartsWith("Vantor: this scene's scale factor differs from 1.0.");
    mel("setAttr vantorSettings.ScaleFactor 1");
    EXPECT_THAT(takeWarnings(), IsEmpty());
    mel("setAttr vantorSettings.ScaleFactor 0.01");
    EXPECT_THAT(takeWarnings(), ElementsAre(warning));
    mel("file -rename scaled.ma; file -s; file -f -o scaled.ma");
    // Opening a scene may bring other warnings, so this asks for exactly one about the scale and
    // ignores the rest.
    EXPECT_THAT(takeWarnings(), testing::Contains(warning).Times(1));
}

class SettingsDevices : public PluginFixture {
protected:
    // Writes each list of devices as its indices run together, so "render=123" means devices 1, 2
    // and 3. This stays readable only while the indices have one digit.
    static std::string activity()
    {
        const auto digits = [](const std::vector<unsigned>& devices) {
            std::string text;
            for (const unsigned device : devices)
                text += std::to_string(device);
            return text;
        };
        const engine::control::DeviceActivity use = engine::control::deviceActivity();
        std::string text = "render=" + digits(use.render) + " priority=" + digits(use.priority) +
                           " tonemap=" + digits(use.tonemap) + " denoise=" + digits(use.denoise);
        for (const auto& [first, second] : use.peerPairs)
            text += " pair=" + digits({first, second});
        return text + " " + toString(ApiRenderEngine::renderPriority());
    }
};

TEST_F(SettingsDevices, FollowTheChoicesAsFarAsEachDeviceCan)
{
    // Device 0 cannot render, 1 cannot tonemap, 2 cannot denoise, and 3 can do everything.
    engine::control::setDevices({{.canRender = false}, {.canTonemap = false}, {.canDenoise = false}, {}},
                                {{1, 2}, {1, 3}, {2, 3}});
    // The steps build on each other, so their order matters. In the second, device 0 is chosen but
    // cannot render, and device 1 goes on rendering. In the third, device 2 takes over rendering,
    // and denoising ends up empty because the one device chosen for it cannot denoise. Once the
    // scene's own settings are on, the attributes decide and the variables no longer count.
    const std::pair<const char*, const char*> steps[] = {
        {"", "render=1 priority=1 tonemap=1 denoise=1 high"},
        {"optionVar -iv vantorGPU0 1 -iv vantorGPUForTonemapping3 1", "render=1 priority=1 tonemap=3 denoise=1 high"},
        {"optionVar -iv vantorGPU2 1 -iv vantorGPUForTonemapping1 1 -iv vantorGPUForDenoising2 1",
         "render=2 priority= tonemap=3 denoise= high"},
        {"optionVar -iv vantorPeerGPU1 1 -iv vantorPeerGPU3 1 -iv vantorGPUUsePriority0 1 -iv vantorGPUPriority 0",
         "render=2 priority=0 tonemap=3 denoise= pair=12 low"},
        {"setAttr vantorSettings.AllGPUs 1", "render=123 priority= tonemap=023 denoise=013 pair=12 high"},
        {"setAttr vantorSettings.AllGPUs 0; setAttr vantorSettings.SceneSpecificSettings 1",
         "render=1 priority=1 tonemap=023 denoise=013 high"},
        {"setAttr vantorSettings.GPU[3] 1; setAttr vantorSettings.peerGPU[2] 1; setAttr vantorSettings.GPUdenoise[0] 0;"
         "setAttr vantorSettings.GPUpriority 1",
         "render=3 priority= tonemap=023 denoise=13 pair=23 medium"},
    };
    for (const auto& [script, expected] : steps) {
        mel(script);
        // Option variables take effect when an attribute is touched. Turning device 0 off serves
        // for that, as it cannot render here and the result does not depend on it.
        mel("setAttr vantorSettings.GPU[0] 0");
        EXPECT_EQ(activity(), expected) << script;
    }
}

TEST_F(SettingsDevices, OneRendersUnaskedAndNoneThatCanIsAWarning)
{
    // Nothing has been chosen, and device 0 still gets every task.
    EXPECT_EQ(activity(), "render=0 priority=0 tonemap=0 denoise=0 high");

    // Having no device at all passes without a warning. Having one that cannot render gives the
    // warning, as the second half shows.
    engine::control::setDevices({});
    mel("setAttr vantorSettings.AllGPUs 0");
    EXPECT_THAT(takeWarnings(), IsEmpty());

    engine::control::setDevices({{.canRender = false}});
    mel("setAttr vantorSettings.AllGPUs 0");
    EXPECT_THAT(takeWarnings(), ElementsAre("Vantor: No GPU devices found to render on."));
    EXPECT_EQ(activity(), "render= priority= tonemap= denoise= high");
}

} // namespace
