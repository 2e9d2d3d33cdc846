// What the plug-in adds to Maya's main window, lister and spread sheet, and its procedures for other scripts.
#include "support/InterfaceSteps.h"
#include "support/PluginFixture.h"

#include <filesystem>
#include <set>

using namespace host::control;
using testing::ElementsAre;

namespace {

using Menus = PluginFixture;

// Presses nothing. It collects the MEL command behind every item and button and runs each one, so
// a command that raises an error fails the test under its own text.
TEST_F(Menus, EveryMenuItemAndShelfButtonRuns)
{
    Strings commands;
    for (const char* top : {"vantorMainMenu", "ShelfLayout"}) {
        // Each control is taken by value because flags["menuItem"] below inserts an empty list
        // where a control has no such flag, and that needs a control that can be changed.
        for (ControlInfo control : listControls(top)) {
            if (control.flags.contains("command"))
                commands.push_back(control.flag("command"));
            const Strings& popUp = control.flags["menuItem"]; // label and command of each
            for (std::size_t i = 1; i < popUp.size(); i += 2)
                commands.push_back(popUp[i]);
        }
    }
    // The exact total of 53 matters because the loop below would pass without complaint if a
    // listing came back short or empty.
    EXPECT_EQ(commands.size(), 28u + 13 + 12);

    std::set<std::string> materials;
    for (const std::string& command : commands) {
        // A new scene for each command keeps one command's nodes from helping or upsetting the
        // next. The selected box gives something to work on to the commands that act on a
        // selection.
        mel("file -new -force; setCurrentRenderer VantorRender; polyCube -name box;"
            "shadingNode -asShader -name paint lambert; select box; hyperShade -assign paint");
        if (command == "vantor -ipd") // which refuses when there is nothing to reload
            mel("vantor -ipr renderView 8 6 persp");
        mel(command);
        pumpIdle();
        // The type is read through the box's shading group, so a material counts only if it was
        // really assigned. The set drops repeats, and 13 entries therefore mean 13 different node
        // types.
        if (command.starts_with("vantorShaderToSelection"))
            materials.insert(melString("string $groups[] = `listSets -type 1 -extendToShape -object box`;"
                                       "nodeType (vntSourceNode($groups[0] + \".surfaceShader\"))"));
    }
    EXPECT_EQ(materials.size(), 13u);
}

TEST_F(Menus, TheEnvironmentItemsConnectANewSunSky)
{
    // Both presses happen in the same scene, so the second one finds the environment plug already
    // connected by the first.
    for (const auto& [label, type] : {std::pair("Vantor HDRI", 0), std::pair("Vantor Daylight", 1)}) {
        press(shown(label));
        EXPECT_EQ(melInt("getAttr (vntSourceNode(\"vantorSettings.env\") + \".Type\")"), type);
    }
}

TEST_F(Menus, OnlyTheShelfsStopButtonTakesTheRendererOutOfTheViewports)
{
    // The override starts as a foreign name, which shows whether a button touched it. The menu's
    // button has to be tried first, since the shelf's button clears the value that the first check
    // relies on.
    mel("modelEditor -edit -rendererOverrideName other modelPanel2");
    press(shown("Stop", "vantorMainMenu"));
    EXPECT_EQ(melString("modelEditor -query -rendererOverrideName modelPanel2"), "other");
    press(shown("Stop", "ShelfLayout"));
    EXPECT_EQ(melString("modelEditor -query -rendererOverrideName modelPanel2"), "");
}

TEST_F(Menus, AMaterialFromTheListerIsAssignedOnlyFromTheAssignWindow)
{
    // The closed case has to run first, because the second round opens the assign window.
    for (const bool isOpen : {false, true}) {
        mel(std::string(isOpen ? "window -visible true assignNewMaterialWindow;" : "") +
            R"(select `createNode mesh -name shape#`; string $lister = createRenderNode("-all", "", "");)");
        const std::string shape = melStrings("ls -selection").at(0);
        const Strings items = firstShown("createRenderNodeWindow", [](const ControlInfo& control) {
                                  return control.flags.contains("addItem");
                              }).flags.at("addItem");
        // The items lie in one flat list, and the command of an entry stands two places after its
        // path. That is why item[2] is read, and why the end must be ruled out first.
        const auto item = std::ranges::find(items, "Vantor/Vantor materials/vantorGlossyMaterial");
        ASSERT_NE(item, items.end());
        const std::string material = melString(item[2]);
        // The count is compared with a bool: the shape must be in the new shading group exactly
        // once when the window is open, and not at all when it is closed.
        EXPECT_EQ(std::ranges::count(melStrings("listSets -object " + shape), material + "SG"), isOpen);
    }
    EXPECT_FALSE(controlInfo("assignNewMaterialWindow").shown);
}

TEST_F(Menus, QuestionsAndStackTracesServeOtherScripts)
{
    // The answers are used up in the order in which they are queued, so the first question gets
    // Yes and the second No.
    answerDialog("Yes");
    answerDialog("No");
    EXPECT_EQ(melString("vantorAskUseSavedRenderState"), "yes");
    EXPECT_EQ(melString("vantorAskSaveRenderState"), "no");

    // Output printed so far is dropped here, so that the comparison below sees the trace alone.
    takePrinted();
    mel(R"(proc inner() { printStackTrace "here"; } proc outer() { inner; } outer;)");
    EXPECT_EQ(takePrinted(), "\n\nSTACK TRACE here:\ninner\nouter\nEND STACK TRACE:\n\n");

    // With the panel gone, two calls in a row must still name the same panel. A procedure that
    // made another one at each call would fail.
    mel("deleteUI renderView");
    EXPECT_EQ(melString("vntGetRenderWindowPanel"), melString("vntGetRenderWindowPanel"));
}

TEST_F(Menus, TheExportOptionsGiveBackWhatTheyShow)
{
    mel(R"(window; formLayout box; proc keep(string $text) { optionVar -stringValue kept $text; })");
    EXPECT_EQ(melInt(R"(vntAnimSceneTranslatorOpts box "post" "noRenderTarget=1;other=0" "")"), 1);
    // The query hands its text to the procedure named last, and keep stores it. The unknown key
    // "other" is dropped, and alembicWrap, which was not passed in, comes back as 1.
    EXPECT_EQ(melInt(R"(vntAnimSceneTranslatorOpts box "query" "" keep)"), 1);
    EXPECT_EQ(melString("optionVar -query kept"), "alembicWrap=1;noRenderTarget=1;");
    EXPECT_EQ(melInt(R"(vntAnimSceneTranslatorOpts box "other" "" keep)"), 0);
}

using Preferences = UnloadedPluginFixture;

TEST_F(Preferences, TheOldShelfGivesWayToAFreshOne)
{
    // Removing the third of five tabs moves D from place 4 to 3 and Vantor from 5 to 4, and the
    // numbered option variables must move along. D has no alignment stored, so place 3 must end up
    // as "left" and not keep the "right" of the removed tab.
    mel(R"(for ($name in {"A", "B", "VantorRender", "D", "Vantor"}) addNewShelfTab $name;
        shelfButton -label "Stale"; optionVar -remove shelfAlign4 -stringValue shelfAlign3 "right";)");
    const std::string file = melString("internalVar -userShelfDir") + "shelf_VantorRender.mel";
    // Opening the file for writing and closing it leaves an empty file, which gives the plug-in
    // something to delete.
    mel("fclose `fopen \"" + file + "\"`");
    loadPlugin();

    EXPECT_THAT(melStrings("shelfTabLayout -query -childArray ShelfLayout"), ElementsAre("A", "B", "D", "Vantor"));
    EXPECT_EQ(melString("optionVar -query shelfName3"), "D");
    EXPECT_EQ(melString("optionVar -query shelfAlign3"), "left");
    EXPECT_EQ(melString("optionVar -query shelfFile4"), "shelf_Vantor");
    EXPECT_EQ(melInt("optionVar -exists shelfName5"), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(melInt("shelfLayout -query -numberOfChildren Vantor"), 13);
}

TEST_F(Preferences, TheSpreadSheetKeepsOneEntryOfEachNameWhileItsListsAgree)
{
    mel(R"(optionVar -sva SSEitem1 "Mine" -sva SSEitem2 "{}" -iva SSEitem3 1)");
    loadPlugin();
    // The plug-in is loaded a second time with the saved preferences, which would double its two
    // entries if it added them blindly.
    restartWithPlugin();
    EXPECT_THAT(melStrings("optionVar -query SSEitem1"), ElementsAre("Mine", "Vantor transform", "Vantor shape"));
    EXPECT_THAT(melNumbers("optionVar -query SSEitem3"), ElementsAre(1, 0, 1));

    // Appending to one list alone puts it out of step with the others. The entries are then added
    // again without replacing the old ones: 3 + 2 = 5.
    mel(R"(optionVar -sva SSEitem2 "{}")");
    restartWithPlugin();
    EXPECT_EQ(melInt("optionVar -arraySize SSEitem1"), 5);
}

class AwkwardPreferences : public PluginFixture {
    void configure(Options& options) override { options.preferencesFolder = tempPath(kAwkwardName); }
};

// A node called intruder would mean that part of the folder's name had been run as MEL.
TEST_F(AwkwardPreferences, TheirFolderRunsNothingWhenTheListerOpens)
{
    mel(R"(createRenderNode "-all" "" "")");
    EXPECT_EQ(melInt("objExists intruder"), 0);
}

} // namespace
