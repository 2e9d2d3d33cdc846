// The three tabs of the Render Settings window, and the option box of the viewport renderer.
#include "settings/NodeVantorSettings.h"
#include "settings/Setting.h"
#include "support/InterfaceSteps.h"
#include "support/LinkedPluginFixture.h"

#include <control/RenderControl.h>
#include <maya/MFnAttribute.h>

using namespace host::control;
using testing::ElementsAre;

namespace {

// The test is linked with the plug-in's code, so it can read the values that the plug-in itself
// works with instead of asking through MEL.
const SettingsValues& block = NodeVantorSettings::m_Settings;

class SettingsWindow : public LinkedPluginFixture {
protected:
    // Idle work has to run before the controls are used, because part of the interface is brought
    // up to date only then.
    static void open()
    {
        mel("setCurrentRenderer VantorRender; unifiedRenderGlobalsWindow");
        pumpIdle();
    }

    // Flipping the switch closes the option box of the viewport renderer, so it is opened again
    // afterwards. Without that, the settings which are edited there would not be found.
    static void useSceneSettings(bool on)
    {
        enterNumber(shown("Scene-specific settings"), on);
        mel("VantorRenderOptionBox");
    }

    static void pick(const std::string& control, const std::string& item)
    {
        choose(shown(control), item);
        pumpIdle();
    }

    static std::string choiceOf(const std::string& menu) { return melString("optionMenu -query -value " + menu); }

    static std::string plugOf(const Setting& setting)
    {
        return std::string("vantorSettings.") + MFnAttribute(*setting.attribute).shortName().asChar();
    }

    // Reads the field that a setting points to, whatever its type, as a number that can be
    // compared with the one in the window.
    static double valueInBlock(const Setting& setting)
    {
        return std::visit(
            []<class Field>(Field field) -> double {
                // These fields are held in units 2^20 times smaller than the window's, so a stored
                // 3145728 is compared as 3.
                if constexpr (std::is_same_v<Field, std::uint64_t SettingsValues::*>)
                    return static_cast<double>(block.*field >> 20);
                else if constexpr (requires { static_cast<double>(block.*field); })
                    return static_cast<double>(block.*field);
                // Reached only for alternatives that do not convert to a number.
                return -1;
            },
            setting.field);
    }
};

// Goes through the whole settings table twice, once for the scene's attributes and once for the
// machine's option variables. Each edit must change the source in force, leave the other one alone
// and arrive in the block.
TEST_F(SettingsWindow, EveryMachineLocalSettingIsEditedInTheSourceThatIsInForce)
{
    open();
    for (const bool inScene : {true, false}) {
        useSceneSettings(inScene);
        for (const Setting& setting : settingsTable()) {
            const std::string variable = setting.optionVar ? setting.optionVar : "";
            const std::string plug = plugOf(setting);
            // The others have tests of their own.
            if (variable.empty() || variable.find("GPU") != std::string::npos || variable == "vantorLocalDbPath" ||
                variable == "vantorPickFocusModeAttr")
                continue;
            SCOPED_TRACE(plug + (inScene ? " in the scene" : " on the machine"));
            // A scene control is bound to its attribute and is found by that. A machine control
            // has no such binding, so it is found by the plug named in its change command. The
            // space after the plug keeps a short name from matching a longer one that begins
            // alike.
            const ControlInfo control = firstShown({}, [&](const ControlInfo& it) {
                return inScene ? it.attribute == plug : it.flag("changeCommand").find(plug + " ") != std::string::npos;
            });
            // The bool serves as the index: sources[inScene] is the source in force and
            // sources[!inScene] is the one that must not move.
            const std::string sources[] = {"optionVar -query " + variable, "getAttr " + plug};
            const double other = melNumber(sources[!inScene]);
            // Negative minimums are raised to 0. The value entered must differ from the present
            // one, or the edit would prove nothing: with a minimum of 0, a present 0 becomes 1 and
            // a present 5 becomes 0.
            const double least = std::max(setting.range.min, 0.0);
            const double value = melNumber(sources[inScene]) == least ? least + 1 : least;

            enterNumber(control.path, value);
            EXPECT_NEAR(melNumber(sources[inScene]), value, 1e-6);
            EXPECT_EQ(melNumber(sources[!inScene]), other);
            // Settings whose field is the variant's first alternative have no number in the block
            // to compare.
            if (setting.field.index() != 0) {
                EXPECT_NEAR(valueInBlock(setting), value, 1e-6);
            }
        }
    }
}

TEST_F(SettingsWindow, TheSwitchShowsOneColumnOfEveryPairAndDiscardsTheOptionBox)
{
    open();
    for (const bool inScene : {true, false}) {
        // The option box is opened in each round, so that each flip of the switch has one to
        // close.
        mel("VantorRenderOptionBox; unifiedRenderGlobalsWindow");
        enterNumber(shown("Scene-specific settings"), inScene);
        EXPECT_EQ(melInt("window -exists VantorVpOptionsWindow"), 0);
        int columns = 0;
        for (const ControlInfo& control : listControls("unifiedRenderGlobalsWindow")) {
            if (control.name.ends_with("Loc") || control.name.ends_with("Glob")) {
                // Names ending in Loc belong to the scene and those ending in Glob to the machine.
                // A column is right when both sides agree: in the scene Loc is shown and Glob
                // hidden, and on the machine the reverse.
                EXPECT_EQ(control.shown, control.name.ends_with("Loc") == inScene) << control.name;
                ++columns;
            }
        }
        // The count keeps the loop from passing when it has met no such columns.
        EXPECT_EQ(columns, 16);
    }
}

TEST_F(SettingsWindow, TheMarqueeModeAndTheDatabasePathReachTheBlock)
{
    open();
    for (const bool inScene : {false, true}) {
        useSceneSettings(inScene);
        pick("VntPfmPickFocus", inScene ? "pick focus" : "region render");
        // The two rounds use different modes, so a value left over from the machine's round cannot
        // pass for the scene's.
        EXPECT_EQ(block.pickFocusMode, inScene ? 1 : 2);

        // The digit at the end, 0 or 1, makes the path differ between the rounds for the same
        // reason.
        const std::string typed = tempPath(kAwkwardName + std::to_string(inScene));
        enterText(shown("Path"), typed);
        EXPECT_EQ(block.localDbPath.asChar(), typed);
        // The added x tells the path chosen in the file dialog from the one typed just before.
        pickFile("vntMatVaultFrameBrowse", typed + "x");
        EXPECT_EQ(block.localDbPath.asChar(), typed + "x");
    }
    EXPECT_EQ(melInt("objExists intruder"), 0);

    useSceneSettings(false);
    open(); // rebuilds the tab from the option variables
    // Menu items are counted from 1, so the stored mode 2 appears as the third item. The path is
    // the one left by the machine's round, which had the digit 0 and the x.
    EXPECT_EQ(controlInfo(shown("VntPfmPickFocus")).flag("select"), "3");
    EXPECT_EQ(controlInfo(shown("Path")).flag("text"), tempPath(kAwkwardName + "0x"));
}

TEST_F(SettingsWindow, TheDeviceRowsEditEitherSource)
{
    // The variable is set before the window opens, because the menu takes its first selection from
    // it. The stored 0 is item 1.
    mel("optionVar -iv vantorGPUPriority 0");
    open();
    EXPECT_EQ(controlInfo(shown("frameGPUGlobPriorityMenu")).flag("select"), "1");
    pick("frameGPUGlobPriorityMenu", "Medium");
    EXPECT_EQ(melInt("optionVar -query vantorGPUPriority"), 1);
    // Going back to Low first gives the priority a known 0, which ticking the box beside it must
    // leave as it is.
    pick("frameGPUGlobPriorityMenu", "Low");
    enterNumber(controlLabelled("Use priority", "layoutGPUGlob").path, 1);
    EXPECT_EQ(melInt("optionVar -query vantorGPUPriority"), 0);
    EXPECT_EQ(melInt("optionVar -query vantorGPUUsePriority0"), 1);

    // The same labels occur in both columns, so the layout's name decides which source is edited.
    enterNumber(controlLabelled("Use for denoising", "layoutGPULoc").path, 0);
    EXPECT_EQ(melInt("getAttr vantorSettings.GPUdenoise[0]"), 0);
}

TEST_F(SettingsWindow, ThePipelineMenusCreateChooseSelectAndDeleteNodes)
{
    open();
    // Gives an empty string when nothing is connected, which the last check of this menu relies
    // on.
    const auto source = [] { return melString("connectionInfo -sourceFromDestination vantorSettings.env"); };
    pick("VntEnvirsMenu", "Create new");
    const std::string created = choiceOf("VntEnvirsMenu");
    EXPECT_EQ(source(), created + ".outEnv");

    // This node is made outside the window, and the menu can offer it only after idle work has
    // run.
    mel("createNode vantorSunSky -name New");
    pumpIdle();
    pick("VntEnvirsMenu", "New");
    EXPECT_EQ(source(), "New.outEnv");
    // The selection is emptied so that only the button can have put New into it.
    mel("select -clear");
    press("VntEnvirsMenuButton");
    EXPECT_THAT(melStrings("ls -selection"), ElementsAre("New"));

    mel("select -clear");
    pumpIdle();
    press("VntEnvirsMenuDelButton");
    pumpIdle();
    EXPECT_EQ(choiceOf("VntEnvirsMenu"), "Not connected");
    // Both environment menus list the same nodes, so the deleted one must vanish from each while
    // the other stays.
    for (const char* menu : {"VntEnvirsMenu", "VntVenvirsMenu"})
        EXPECT_THAT(choices(menu), testing::AllOf(testing::Contains(created), testing::Not(testing::Contains("New"))));

    // Deleting New left the plug unconnected. A node is connected again here so that "Not
    // connected" has something to break.
    pick("VntEnvirsMenu", created);
    pick("VntEnvirsMenu", "Not connected");
    EXPECT_EQ(source(), "");

    for (const char* menu : {"VntKernelsMenu", "VntPassesMenu", "VntImgrsMenu", "VntPprocsMenu", "VntLayersMenu"}) {
        pick(menu, "Create new");
        EXPECT_THAT(choiceOf(menu), testing::StartsWith("vantor"));
    }
}

TEST_F(SettingsWindow, TheCommonTabShowsTheOptionsOfTheFormat)
{
    // The scene is marked as unmodified before the window opens, which lets the check below show
    // that replacing the format does not mark it as changed.
    mel("setCurrentRenderer VantorRender; setAttr defaultRenderGlobals.imageFormat 10; file -modified 0");
    mel("unifiedRenderGlobalsWindow");
    EXPECT_EQ(melInt("getAttr defaultRenderGlobals.imageFormat"), 32); // in place of one that cannot be written
    EXPECT_EQ(melInt("file -query -modified"), 0);
    pick("Pixel type", "8 Bit");
    EXPECT_EQ(block.imgPixelResolution, 2);
    EXPECT_FALSE(controlInfo("vntEXRCompressionMenu").shown);

    pick("imageMenuMayaSW", "EXR (exr)");
    pick("Compression", "PIZ");
    pick("Pixel type", "32 Bit Float");
    pick("Tonemap mode", "ACES");
    enterNumber(shown("vntEXRSaveComposite"), 0);
    // The tuples compare four choices at once. Pixel type is stored as 0 for 32 Bit Float, where 8
    // Bit gave 2 above.
    EXPECT_EQ(std::tuple(block.exrCompression, block.imgPixelResolution, block.hdrTonemapMode, block.saveCompositeExr),
              std::tuple(5, 0, 2, false));

    mel("setAttr defaultRenderGlobals.imageFormat 10; deleteUI unifiedRenderGlobalsWindow; unifiedRenderGlobalsWindow");
    // The replacement is now 40 and no longer 32, after EXR was chosen in the meantime.
    EXPECT_EQ(melInt("getAttr defaultRenderGlobals.imageFormat"), 40);
    pick("imageMenuMayaSW", "JPEG (jpg)");
    EXPECT_TRUE(controlInfo("renderGlobalsCompression").shown);
    // shown throws when no visible control matches, so the throw means that the menu is gone for
    // JPEG.
    EXPECT_THROW(shown("Pixel type"), std::runtime_error);
}

TEST_F(SettingsWindow, TheTestResolutionIsThatOfTheRenderViewsMenu)
{
    EXPECT_EQ(melInt("vantorGetRenderViewRes"), 100);
    // The option holds the number of a menu item and not a percentage: item 6 stands for 50.
    mel("optionVar -intValue renderViewTestResolution 6");
    EXPECT_EQ(melInt("vantorGetRenderViewRes"), 50);
}

class DeviceTab : public LinkedPluginFixture {
protected:
    // The set-up of the direct base is passed over on purpose, since the devices have to be in
    // place before the plug-in loads.
    void SetUp() override { UnloadedPluginFixture::SetUp(); }

    // The devices outlive the fixture, so a single default one is put back for the tests that
    // follow, after the base has cleaned up.
    void TearDown() override
    {
        LinkedPluginFixture::TearDown();
        engine::control::setDevices({{}});
    }

    // The order matters: the devices come first, then the plug-in, then the window that lists
    // them.
    void openWith(std::vector<engine::control::Device> devices, std::vector<Vantor::Vec2<unsigned>> peers = {})
    {
        engine::control::setDevices(std::move(devices), std::move(peers));
        loadPlugin();
        mel("setCurrentRenderer VantorRender; unifiedRenderGlobalsWindow");
    }
};

TEST_F(DeviceTab, LinkedDevicesCanBePeeredFromBothColumns)
{
    openWith({{}, {.name = kAwkwardName}}, {{0, 1}});
    for (const bool inScene : {false, true}) {
        enterNumber(shown("Scene-specific settings"), inScene);
        const char* column = inScene ? "layoutGPULoc" : "layoutGPUGlob";
        // Labels count devices from 1, while the engine and the attributes count from 0. The row
        // "2:" is therefore device 1 below, and peerGPU[0] belongs to the first device.
        enterNumber(controlLabelled("2:  " + kAwkwardName + " (compute model 7.5)", column).path, 1);
        enterNumber(controlLabelled("Peer to GPU #2", column).path, 1);
        EXPECT_THAT(engine::control::deviceActivity().render, testing::Contains(1u));
        EXPECT_EQ(melInt(inScene ? "getAttr vantorSettings.peerGPU[0]" : "optionVar -query vantorPeerGPU0"), 1);
    }
}

TEST_F(DeviceTab, WithoutADeviceTheSwitchFindsNoMachineColumn)
{
    openWith({});
    enterNumber(shown("Scene-specific settings"), 1);
    EXPECT_TRUE(controlInfo("layoutGPULoc").shown);
    // Without devices the machine's column is never built, so the switch must not rely on finding
    // it to hide it.
    EXPECT_EQ(melInt("columnLayout -exists layoutGPUGlob"), 0);
}

} // namespace
