// The Attribute Editor rows of nodes that read files or code, worked as a user would.
#include "support/EditorFixture.h"
#include "support/InterfaceSteps.h"

#include <control/VdbControl.h>

#include <filesystem>

using namespace host::control;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

// The three inputs are chosen to give three kinds of row: a colour, an integer with the default 2,
// and a string whose widget makes it a file name.
constexpr const char* kShader =
    R"(shader paint(color tint = 1, int count = 2, string map = "" [[string widget = "filename"]],
    output color result = 0) { result = tint; })";

class FileRows : public EditorFixture {
protected:
    // Types the text into a field of its own in a separate window, so it also works for a node
    // that is not on the page.
    static void setText(const std::string& plug, const std::string& text)
    {
        mel("window -docTag scratch; columnLayout");
        enterText(melString("attrControlGrp -attribute " + plug), text);
    }

    /// The nodes among those given whose trigger the Reload button of the shown node sets.
    static Strings reloadedBy(const Strings& triggers)
    {
        // Changes still waiting from the set-up are worked off before the script jobs start to
        // listen, or they could be taken for reloads.
        pumpIdle();
        mel("global string $reloaded[]; clear $reloaded; proc note(string $plug) { global string $reloaded[];"
            "$reloaded[size($reloaded)] = plugNode($plug); }");
        // Each job runs once at most, so a node appears no more than once however often its
        // trigger is set.
        for (const std::string& trigger : triggers)
            mel("scriptJob -runOnce true -attributeChange " + trigger + " \"note " + trigger + "\"");
        press(shown("vntFileReloadBtn"));
        // Jobs on attribute changes run when Maya is idle, so the list is still incomplete before
        // this.
        pumpIdle();
        // Sorting makes the result independent of the order in which the jobs ran.
        return melStrings("sort $reloaded");
    }
};

TEST_F(FileRows, TheBrowserStoresAPathInTheProjectRelativeToIt)
{
    showTwo("camera");
    const std::string project = melString("workspace -query -rootDirectory");
    // The first path lies in the project and loses its root. The second contains the root further
    // along, after "/old", and has to stay whole, because just a leading root may be cut. The
    // third lies outside and also stays as it is.
    const std::pair<std::string, std::string> paths[] = {
        {project + "sourceimages/wood/oak.osl", "sourceimages/wood/oak.osl"},
        {"/old" + project + "sourceimages/a.osl", "/old" + project + "sourceimages/a.osl"},
        {"/" + kAwkwardName, "/" + kAwkwardName},
    };
    for (const auto& [chosen, stored] : paths) {
        pickFile("vntOslFileVntFBrowse", chosen);
        EXPECT_EQ(melString("getAttr second.vntOslFile"), stored);
    }
    // Cancelling has to leave the last stored path in place, so the next line expects the third
    // one again.
    press(shown("vntOslFileVntFBrowse")); // cancelled
    EXPECT_EQ(melString("getAttr second.vntOslFile"), paths[2].second);
    EXPECT_EQ(takeDialogs().back().flag("fileFilter"), "OSL Files (*.osl)");
    EXPECT_EQ(melInt("objExists intruder"), 0);
}

TEST_F(FileRows, ReloadReachesEveryNodeThatUsesTheFile)
{
    const std::string osl = writeFile("paint.osl", kShader);
    // Each case names the shown type with its file and trigger attributes, and a second type that
    // uses the same file. In the first case the sharer's path has another folder and just the file
    // name in common, and it is still expected to reload.
    const struct {
        std::string type, file, trigger, sharer, sharersFile;
    } cases[] = {
        {"vantorImageTexture", "f", "rlf", "vantorAlphaImageTexture", "/elsewhere/paint.osl"},
        {"vantorLut", "f", "rlf", "vantorLut", osl},
        {"vantorOslTexture", "f", "rlf", "vantorOslTexture", osl},
        {"vantorOslProjection", "f", "rlf", "vantorOslTexture", osl},
        {"vantorOslGeometry", "f", "rlf", "vantorOslTexture", osl},
        {"camera", "vntoslf", "vntrlf", "vantorOslTexture", osl},
    };
    for (const auto& [type, file, trigger, sharer, sharersFile] : cases) {
        mel("file -new -force");
        showTwo(type, "createNode " + sharer + " -name sharer");
        // The first node reads a different file and has to be missing from the result, although it
        // has the same type as the shown one.
        setText("first." + file, writeFile("other.osl", kShader));
        setText("second." + file, osl);
        setText("sharer.f", sharersFile);
        EXPECT_THAT(reloadedBy({"first." + trigger, "second." + trigger, "sharer.rlf"}),
                    ElementsAre("second", "sharer"))
            << type;
    }
}

TEST_F(FileRows, AnImageOpensInAnotherProgram)
{
    showTwo("vantorImageTexture");
    press(shown("vntFileViewBtn")); // there is no file yet
    enterText(shown("FileVntFControl"), kAwkwardName);
    press(shown("vntFileEditBtn"));
    press(shown("vntFileViewBtn"));

    const std::vector<ControlInfo> windows = takeDialogs();
    // Three presses give two windows, since the one made before a file was set starts nothing.
    ASSERT_EQ(windows.size(), 2u);
    // The last argument tells the two buttons apart: 1 to edit, 0 to view.
    EXPECT_EQ(windows[0].flag("arguments"), kAwkwardName + " 0 1");
    EXPECT_EQ(windows[1].flag("arguments"), kAwkwardName + " 0 0");
}

TEST_F(FileRows, ASequencesFrameFollowsTheTimeOnceItIsSwitchedOn)
{
    mel("showEditor `createNode vantorFloatImageTexture`"); // whose controls have the same names
    showTwo("vantorImageTexture");
    // The current parent is moved away from the page, so the commands of the rows cannot count on
    // it to find their controls.
    mel("setParent MayaWindow");
    EXPECT_FALSE(controlInfo(shown("frameOffsetVnt")).enabled);
    enterNumber(shown("useFrameExtensionVnt"), 1);
    EXPECT_TRUE(controlInfo(shown("frameOffsetVnt")).enabled);
    // The shown node follows the time to 7, while the first, where the option was left off, stays
    // at 1.
    mel("currentTime 7");
    EXPECT_EQ(melInt("getAttr second.frameExtension"), 7);
    EXPECT_EQ(melInt("getAttr first.frameExtension"), 1);

    enterNumber(shown("useFrameExtensionVnt"), 0);
    EXPECT_FALSE(controlInfo(shown("frameExtensionVnt")).enabled);
}

TEST_F(FileRows, TheGridMenusListWhatTheVolumesFileHolds)
{
    const std::string file = "project/sourceimages/" + kAwkwardName + ".vdb";
    // An empty file is written first to get its path, and then filled with two grids, one of which
    // has the awkward name. The menu has nothing to list without it, so a failure ends the test.
    ASSERT_TRUE(engine::control::writeVdb(writeFile(file, ""), {{"density"}, {kAwkwardName}}));
    showTwo("vantorVolume");
    // Before a file is chosen the menu offers a single blank entry, which remains in the list
    // afterwards.
    EXPECT_THAT(choices(shown("vntVdbIdMenuScatterId")), ElementsAre(""));

    pickFile("FileVntFBrowse", tempPath(file));
    pumpIdle();
    // The menu is looked up again after the idle work instead of relying on the path found before
    // the file was chosen.
    const std::string menu = shown("vntVdbIdMenuScatterId");
    EXPECT_THAT(choices(menu), testing::UnorderedElementsAre("", "density", kAwkwardName));
    choose(menu, kAwkwardName);
    pumpIdle();
    EXPECT_EQ(melString("getAttr second.ScatterId"), kAwkwardName);
    EXPECT_EQ(melString("optionMenu -query -value vntVdbIdMenuScatterId"), kAwkwardName);

    // Setting the attribute from outside has to move the menu's choice as well.
    edit(R"(setAttr -type "string" second.ScatterId "density")");
    EXPECT_EQ(melString("optionMenu -query -value vntVdbIdMenuScatterId"), "density");
    EXPECT_EQ(melInt("objExists intruder"), 0);
}

TEST_F(FileRows, ThePackageBrowserHandsItsPathToTheImport)
{
    showTwo("vantorVpakMaterial");
    press(shown("Import from VPAK"));                                                       // cancelled
    EXPECT_THROW(pickFile("Import from VPAK", tempPath(kAwkwardName)), std::runtime_error); // there is no such file
    // The missing file is meant to cause errors, so they are taken off here.
    takeErrors();
    EXPECT_EQ(takeDialogs().back().flag("fileFilter"), "Vantor files (*.vpak *.vnx)");
    EXPECT_EQ(melInt("objExists intruder"), 0);
}

TEST_F(FileRows, TheParametersOfOslCodeGetRowsAndTravelInAPreset)
{
    showTwo("vantorOslTexture");
    setText("second.oslCode", kShader);
    // The parameters become attributes when the code is evaluated, so the texture is evaluated
    // before the page is shown again to build their rows.
    edit("dgeval second.outTex; showEditor second");
    // The search is repeated at each call and finds the first visible control of the type. After
    // the page moves to the first node, the same call therefore returns that node's row.
    const auto rowOf = [](const std::string& type) {
        return firstShown("VntOslDynColumn", [&](const ControlInfo& control) { return control.type == type; });
    };
    EXPECT_THAT(rowOf("attrNavigationControlGrp").flag("createNew"), EndsWith(" 2"));
    // Entering 5 in place of the default 2 lets the last check tell a value carried by the preset
    // from one that the code itself supplies.
    enterNumber(rowOf("attrControlGrp").path, 5);
    pickFile(rowOf("symbolButton").name, "/maps/a.png");
    EXPECT_EQ(melString("getAttr " + rowOf("textField").attribute), "/maps/a.png");

    const std::string preset = melString("saveAttrPreset second paint 0");
    // The preset has to evaluate the output by itself, because a node that has just received the
    // code has no parameters to set yet.
    EXPECT_THAT(readFile(preset), testing::AllOf(HasSubstr("\".outTex\")`);"), Not(HasSubstr("vantor -t"))));
    // The first node has had no code so far, so both its code and its parameter value must come
    // from the preset.
    mel("applyAttrPreset first \"" + preset + "\" 1; showEditor first");
    EXPECT_EQ(melString("getAttr first.oslCode"), kShader);
    EXPECT_EQ(melInt("getAttr " + rowOf("attrControlGrp").attribute), 5);
}

} // namespace
