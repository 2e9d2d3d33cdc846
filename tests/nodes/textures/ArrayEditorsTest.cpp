// The Attribute Editor's controls for tiles, ramps and other compound arrays, used as a user would.
#include "support/EditorFixture.h"

using namespace host::control;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Controls are found by type and position, so the indexes in the tests depend on the order in
// which a page lays out its rows.
class ArrayEditors : public EditorFixture {
protected:
    static std::vector<ControlInfo> shown(const std::string& type)
    {
        std::vector<ControlInfo> controls = listControls("AErootLayout");
        std::erase_if(controls, [&](const ControlInfo& control) { return !control.shown || control.type != type; });
        return controls;
    }

    // Keeps the controls bound to an array element, told by the bracket in the attribute, as in
    // tiles.explicitUvTiles[2].explicitUvTileName. Fields of plain attributes drop out.
    static Strings plugsOf(const std::string& type)
    {
        Strings plugs;
        for (const ControlInfo& control : shown(type)) {
            if (control.attribute.find('[') != std::string::npos)
                plugs.push_back(control.attribute);
        }
        return plugs;
    }
};

TEST_F(ArrayEditors, TilesAreAddedBrowsedAndRemoved)
{
    EXPECT_THAT(outline("vantorImageTilesTexture -n tiles"), HasSubstr("[Tile files Add tile Reload GridSize "));
    for (int i = 0; i < 3; ++i)
        press(controlLabelled("Add tile").path);
    // A tile row has two symbol buttons, browse and then remove, so index 3 is the remove button
    // of tile 1. Elements 0 and 2 stay, and element 2 moves up to the second row, Row1.
    press(shown("symbolButton").at(3).path);
    EXPECT_THAT(plugsOf("textField"), ElementsAre("tiles.explicitUvTiles[0].explicitUvTileName",
                                                  "tiles.explicitUvTiles[2].explicitUvTileName"));
    EXPECT_THAT(controlLabelled("2.").path, HasSubstr("vntAeTextureUvTilingExplicitRow1"));

    const std::string file = writeFile("maps/a \"b\".png", "");
    // The dialog starts in sourceimages while the tile has no file, and in the folder of its
    // current file afterwards. The space and the quotes in the name must come through the MEL
    // calls unchanged.
    for (const std::string& start : {tempPath("project/sourceimages/"), tempPath("maps/")}) {
        answerDialog(file);
        press(shown("symbolButton").at(2).path);
        EXPECT_EQ(takeDialogs().at(0).flag("startingDirectory"), start);
        EXPECT_EQ(melString("getAttr tiles.euvt[2].eutn"), file);
    }
    press("vntAeImageTilesTexReloadBtn");
    EXPECT_EQ(melInt("getAttr tiles.ReloadFile"), 1);

    // The element is removed by script, behind the page's back, so the rows are redrawn by an
    // explicit call.
    mel("removeMultiInstance tiles.euvt[0]; vntRefreshUvTilesUI tiles");
    EXPECT_EQ(plugsOf("textField").size(), 1u);
}

TEST_F(ArrayEditors, TheHooksDrawEachElementAndFollowTheShownNode)
{
    outline("vantorDisplacementMixerNode -n first");
    press(controlLabelled("Add").path);
    press(controlLabelled("Add").path);
    // Two controls belong to an element, so index 2 is the displacement of element 1. Once the
    // first remove button is pressed, both remaining controls belong to List[1].
    ASSERT_EQ(plugsOf("attrNavigationControlGrp").size(), 4u);
    const ControlInfo displacement = shown("attrNavigationControlGrp").at(2);
    EXPECT_EQ(displacement.flag("createNew"), "AEattrNodeEditor \"" + displacement.attribute + "\" 8");
    press(shown("symbolButton").at(0).path);
    EXPECT_THAT(plugsOf("attrNavigationControlGrp"), ElementsAre(HasSubstr("List[1]"), HasSubstr("List[1]")));

    // A second node of the same type takes over the page: the rows of first must go, and Add must
    // act on second.
    mel("showEditor `createNode vantorDisplacementMixerNode -n second`");
    EXPECT_THAT(plugsOf("attrNavigationControlGrp"), testing::IsEmpty());
    press(controlLabelled("Add").path);
    EXPECT_EQ(melInt("getAttr -size second.displacementsList"), 1);

    // For an attribute that the hook does not handle, it returns an empty string.
    EXPECT_EQ(melString(R"(vantorHookNewAttributeHandler "perspShape" "instObjGroups" "" "" "")"), "");
}

TEST_F(ArrayEditors, TheRampsTextureFieldFollowsTheSelectedStop)
{
    EXPECT_THAT(outline("vantorGradientTexture -n ramp"),
                HasSubstr("[Vantor Input GradInterp [Color ramp colorEntryList[0].position "
                          "colorEntryList[0].color colorEntryList Texture: Store"));
    const std::string stem = "vantorGradientTexturecolorEntryList";
    mel("setAttr ramp.cel[5].position 0.5; attrFieldSliderGrp -e -at ramp.colorEntryList[5].position " + stem +
        "Sp; getAttr ramp.cel[5].position");
    // The texture field follows at idle time, after the position field has been moved to element
    // 5.
    pumpIdle();
    EXPECT_EQ(controlInfo(stem + "Tex").attribute, "ramp.colorEntryList[5].Texture");
    EXPECT_EQ(controlInfo(stem + "Tex").flag("createNew"), "AEattrNodeEditor \"ramp.colorEntryList[5].Texture\" 2");

    mel("showEditor `createNode vantorGradientTexture -n other`");
    // A newly shown node starts at element 0 again, and a typed number must land there and not in
    // ramp.
    EXPECT_EQ(controlInfo(stem + "Tex").attribute, "other.colorEntryList[0].Texture");
    enterNumber(stem + "Sp", 0.25);
    EXPECT_EQ(melNumber("getAttr other.cel[0].position"), 0.25);

    EXPECT_THAT(
        outline("vantorVolumeGradient"),
        HasSubstr(
            "MaxValue GradInterp [Color ramp colorEntryList[0].position colorEntryList[0].color colorEntryList Store"));
}

} // namespace
