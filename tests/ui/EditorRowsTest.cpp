// The rows of the Attribute Editor, worked as a user would.
#include "support/EditorFixture.h"
#include "support/InterfaceSteps.h"

using namespace host::control;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

using EditorRows = EditorFixture;

// Gives the rows in the order they were appended. If nothing was appended, operator[] makes an
// empty entry, so the result is an empty list and not an exception.
std::vector<std::string> listRows(const std::string& list)
{
    return controlInfo(list).flags["append"];
}

TEST_F(EditorRows, ValueRowsAndRadioButtonsEditOnlyTheShownNode)
{
    showTwo("mesh");
    // The names of these controls begin with the attribute they edit, here vntLayerId.
    enterNumber(shown("vntLayerIdVntControlAe"), 7);
    enterNumbers(shown("vntRPassColorVntControl"), {0.25, 0.5, 1});
    choose(shown("vntAnimDataVntAnimatorData"), "force load");

    EXPECT_EQ(melInt("getAttr second.vntLayerId"), 7);
    EXPECT_EQ(melNumbers("getAttr second.vntRPassColor"), (Numbers{0.25, 0.5, 1}));
    EXPECT_EQ(melInt("getAttr second.vntAnimData"), 2);
    // The untouched node must still have its starting values, 1 and 0. A row still bound to it
    // would have changed them.
    EXPECT_EQ(melInt("getAttr first.vntLayerId"), 1);
    EXPECT_EQ(melInt("getAttr first.vntAnimData"), 0);

    // A new scene is needed because the next showTwo uses the names first and second again.
    mel("file -new -force");
    showTwo("vantorVolume");
    choose(shown("vntVdbTypeVntVolumeType"), "SDF");
    EXPECT_EQ(melInt("getAttr second.vntVdbType"), 1);
    EXPECT_EQ(melInt("getAttr first.vntVdbType"), 0);
}

TEST_F(EditorRows, APinsSliderEditsItsConstantWhileNothingIsConnected)
{
    // The first node gets a red constant and the second a connected texture, so the page starts
    // with the slider hidden and any mix-up of the two nodes shows in the values.
    showTwo("vantorDiffuseMaterial", R"(vantor -tcp first.Diffuse 1 0 0; createNode vantorChecksTexture -name checks;
        connectAttr checks.outTex second.Diffuse)");
    // The path is kept through the edits below, so the same control has to come back into view
    // after the disconnection.
    const std::string slider = controlInfo("DiffuseDefVntControlAeC").path;
    EXPECT_FALSE(controlInfo(slider).shown);
    EXPECT_THAT(controlInfo("DiffuseDynIconAe").flag("image"), EndsWith("/vantorChecksTexture16.png"));

    edit("disconnectAttr checks.outTex second.Diffuse");
    EXPECT_TRUE(controlInfo(slider).shown);
    EXPECT_THAT(controlInfo("DiffuseDynIconAe").flag("image"), EndsWith("/PinIcon16.png"));
    enterNumbers(slider, {0.25, 0.5, 1});
    enterNumber("OpacityDefVntControlAeF", 0.5);
    EXPECT_EQ(melNumbers("vantor -gpc second.Diffuse"), (Numbers{0.25, 0.5, 1}));
    // A float pin is read back as three numbers, with -1 in the two places it does not use.
    EXPECT_EQ(melNumbers("vantor -gpf second.Opacity"), (Numbers{0.5, -1, -1}));
    EXPECT_EQ(melNumbers("vantor -gpc first.Diffuse"), (Numbers{1, 0, 0}));

    // The change is made behind the editor's back, and the slider has to pick it up.
    edit("vantor -tcp second.Diffuse 0 1 0");
    EXPECT_EQ(controlInfo(slider).flag("rgbValue"), "0 1 0");
    // The first node's pin now holds a float, so there is no colour for the slider to edit and it
    // stays hidden.
    edit("vantor -tfp first.Diffuse 0.5; showEditor first"); // no colour
    EXPECT_FALSE(controlInfo(slider).shown);
}

TEST_F(EditorRows, PinRowsAreNamedAfterTheirPlugAndTheirPanel)
{
    // The window gives the rows a parent, and its name is what turns the usual Ae in the control
    // names into Hs. Brackets become underscores, so pins[3] leads to pins_3_DefVntControlHsF.
    mel(R"(createNode vantorDiffuseMaterial -name paint; addAttr -longName pins -multi -dataType vantorTextureData paint;
        window hyperShadePanel1Window; columnLayout;
        AEattrNodeNew 2 7 "paint.pins[3]"; AEattrNodeNew -2 3 "paint.pins[13]"; AEattrNodeNew 100 3 "paint.Bump";)");
    const ControlInfo slider = controlInfo("pins_3_DefVntControlHsF");
    EXPECT_EQ(slider.flag("maxValue"), "0.01");
    // The number lies above the maxValue just read and must still reach the pin uncut.
    enterNumber(slider.path, 0.5);
    EXPECT_EQ(melNumbers(R"(vantor -gpf "paint.pins[3]")"), (Numbers{0.5, -1, -1}));

    // The call with -2 makes no slider, yet its createNew command ends in a plain 2. The call with
    // 100 leaves that command empty.
    EXPECT_EQ(melInt("control -exists pins_13_DefVntControlHsF"), 0);
    EXPECT_THAT(controlInfo("pins_13_VntControl").flag("createNew"), EndsWith(" 2"));
    EXPECT_EQ(controlInfo("BumpVntControl").flag("createNew"), "");
}

TEST_F(EditorRows, APinsButtonCreatesAndConnectsANodeOrSelectsTheConnectedOne)
{
    showTwo("vantorDiffuseMaterial");
    press(shown("MediumVntControl"), "createNew");
    // Assigning the global variable to itself is the MEL way to get its value back as a result.
    const ControlInfo lister =
        controlInfo(melString("$gCreateRenderNodeWindowTreeLister = $gCreateRenderNodeWindowTreeLister"));
    EXPECT_EQ(lister.flag("selectPath"), "Vantor/Vantor medium");
    EXPECT_EQ(melString("optionVar -query renderNodeVantorTreeInitializeUserProc"), R"(vantorInsertNodeDir "" "")");

    const Strings& items = lister.flags.at("addItem"); // path, icon and command of each
    const auto item = std::ranges::find(items, "Vantor/Vantor medium/vantorAbsorptionMedium");
    ASSERT_NE(item, items.end());
    // The iterator stands on the path, so the command is two places further on. Running it does
    // what a click on the entry would do.
    const std::string medium = melString(item[2]);
    EXPECT_EQ(melString("connectionInfo -sourceFromDestination second.Medium"), medium + ".outMedium");
    EXPECT_FALSE(controlInfo("createRenderNodeWindow").shown);

    // With the selection empty, whatever is selected afterwards was selected by the button. The
    // pin is connected by now, so the same press has to select instead of offering new nodes.
    mel("select -clear");
    press(shown("MediumVntControl"), "createNew");
    EXPECT_THAT(melStrings("ls -selection"), ElementsAre(medium));
}

TEST_F(EditorRows, TheMaterialListAddsAndRemovesForTheShownNode)
{
    showTwo("vantorDiffuseMaterial", R"(for ($name in {"a", "b", "c"}) createNode vantorGlossyMaterial -name $name)");
    const std::string list = "AEVirtualMaterialmainList";
    // The shown node itself and Maya's lambert1 are selected too, and neither may enter the list.
    // In the next round a is already listed and must not get a second row.
    mel("select second lambert1 a b");
    press(shown("Add selected"));
    mel("select a c");
    press(shown("Add selected"));
    EXPECT_THAT(listRows(list), ElementsAre("0: a", "1: b", "2: c"));

    press(shown("Remove materials")); // nothing is chosen
    // The list counts its items from 1 while the row texts count from 0, so items 1 and 3 are "0:
    // a" and "2: c". Both go in one press, which fails if removing the first shifts the second.
    mel("textScrollList -edit -selectIndexedItem 1 -selectIndexedItem 3 " + list);
    press(shown("Remove materials"));
    EXPECT_THAT(melStrings("listConnections second.virtualMaterial"), ElementsAre("b"));

    // Both connections are made outside the list. The one to the shown node has to appear as a new
    // row, and the one to the first node has to stay out.
    edit("connectAttr second.virtualMaterial a.virtualMaterial");
    edit("connectAttr first.virtualMaterial c.virtualMaterial");
    EXPECT_THAT(listRows(list), ElementsAre("0: b", "1: a"));
}

TEST_F(EditorRows, FillListsEachLayerOfTheSceneOnce)
{
    // Three meshes carry the layers 5, 2 and 5. The result "5, 2" keeps the order in which they
    // are met and drops the repeat.
    showTwo("vantorRenderLayer", R"(for ($layer in {5, 2, 5}) setAttr (`createNode mesh` + ".vntLayerId") $layer)");
    press(shown("Fill"));
    EXPECT_EQ(melString("getAttr " + controlInfo("VntCamRenderLayerControl").attribute), "5, 2");
}

TEST_F(EditorRows, TheHairTextureListTakesOnlyImageTextures)
{
    showTwo("transform", "createNode vantorImageTexture -name picture; createNode vantorChecksTexture -name checks");
    // The checks texture comes first in the selection but is passed over, so the picture still
    // gets row 0.
    mel("select checks picture");
    press(shown("Add selected"));
    EXPECT_THAT(listRows("AEHairTexturesmainList"), ElementsAre("0: picture"));

    mel("textScrollList -edit -selectIndexedItem 1 AEHairTexturesmainList");
    press(shown("Remove textures"));
    EXPECT_EQ(melStrings("listConnections second.hairColorConnect"), Strings());
}

} // namespace
