// What the node panel lists, and how its window comes and goes.
#include "support/InterfaceSteps.h"
#include "ui/widgets/PanelFixture.h"

using namespace host::control;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using PanelContents = PanelFixture;

// The four cameras that a new scene has, written as outline() writes them. Tests compare it whole
// or as a beginning, where its closing parenthesis matters: a fifth camera sorted after topShape
// would break the match.
const std::string kCameras = "Cameras(frontShape perspShape sideShape topShape)";

TEST_F(PanelContents, ListsTheSceneByKindInOrder)
{
    // Material b is made before Z but expected after it, so members follow neither the order of
    // creation nor one that ignores case. The texture named Materials has the same text as a
    // group.
    create({"DiffuseMaterial b", "GlossyMaterial Z", "ChecksTexture Materials", "SunSky sky", "ToonPointLight bulb",
            "Light lamp", "FullTransform place", "AbsorptionMedium fog", "Imager film"});
    open();
    EXPECT_EQ(outline(),
              kCameras + " Geometry(Lights(Mesh lights(lamp) Toon point lights(bulb))) Materials(Z b) " +
                  "Mediums(fog) Render target(Environments(sky) Imagers(film)) Textures(Materials) Transforms(place)");
    // In the freshly opened panel Render target alone is expanded, so its two groups show, but not
    // their members sky and film.
    EXPECT_EQ(onShow(), "Cameras Geometry Materials Mediums Render target(Environments Imagers) Textures Transforms");
    EXPECT_TRUE(tree().selectionModel()->isSelected(row("Environments")));
    EXPECT_EQ(look("lamp"), "none");
}

TEST_F(PanelContents, EveryNodeTypeIsListedAsItIsMadeAndLeavesWithItsGroups)
{
    open();
    const std::string before = outline();
    Strings made;
    // An entry such as "node vantorKernel" loses its first five characters to give the type for
    // createNode.
    for (const std::string& entry : registrations()) {
        if (entry.starts_with("node ") && entry != "node vantorSettings") {
            made.push_back(melString("createNode " + entry.substr(5)));
            const QModelIndex index = row(made.back().c_str());
            // The panel is open while the node is made, so the new row must be selected without a
            // rebuild. onShow() leaves out the members of collapsed groups, so finding the name
            // there proves that the groups above it were expanded too.
            EXPECT_TRUE(tree().selectionModel()->isSelected(index)) << entry;
            EXPECT_THAT(onShow(), HasSubstr(made.back()));
            EXPECT_FALSE(index.parent().data(Qt::DecorationRole).value<QIcon>().pixmap(16).isNull()) << entry;
        }
    }
    const std::string oneByOne = outline();
    // The outline that grew node by node must equal the one that the panel gives after it is built
    // again from the scene.
    mel("vantor -crp");
    EXPECT_EQ(outline(), oneByOne);

    for (const std::string& node : made)
        mel("delete " + node);
    // Equality with the first outline also demands that groups emptied by the deletions are gone.
    EXPECT_EQ(outline(), before);
}

TEST_F(PanelContents, FollowsRenamesCamerasAndScenes)
{
    open();
    create({"ChecksTexture a", "ChecksTexture b"});
    // Renaming a to c must move its row behind b, not just change its text.
    mel("rename a c; rename `createNode camera` early");
    pumpIdle();
    EXPECT_EQ(outline(row("Textures")), "b c");
    EXPECT_THAT(outline(), StartsWith("Cameras(early frontShape "));
    // The camera moves from the head of its group to the end, since zoom sorts after topShape.
    mel("rename early zoom");
    EXPECT_THAT(outline(), HasSubstr("topShape zoom)"));

    const std::string saved = outline();
    // The file is saved before zoom is deleted, so it still holds the camera, and opening it later
    // must bring back the outline taken above.
    mel("file -rename \"" + tempPath("scene.ma") + "\"; file -save -type mayaAscii; delete zoom");
    EXPECT_THAT(outline(), StartsWith(kCameras));
    mel("file -new -force");
    EXPECT_EQ(outline(), kCameras);
    mel("file -force -open \"" + tempPath("scene.ma") + "\"");
    EXPECT_EQ(outline(), saved);
}

TEST_F(PanelContents, MarksWhatIsInUse)
{
    open();
    create({"DiffuseMaterial paint", "MixMaterial mix", "ChecksTexture checks", "Kernel draft", "Light lamp"});
    EXPECT_EQ(look("lamp"), "PinIcon12 light");
    EXPECT_EQ(look("perspShape"), "PinIcon12 light");

    // The steps build on each other's connections, so their order matters. A texture counts as
    // used once it feeds a material, but a material that merely feeds another one stays dark until
    // it reaches a shading group. A kernel shows a camera mark when a camera uses it, a pin when
    // the settings do, and the combined mark for both.
    const struct {
        const char *script, *node, *look;
    } steps[] = {
        {"", "checks", "EmptyValue dark"},
        {"connectAttr checks.outTex paint.Diffuse", "checks", "PinIcon12 light"},
        {"disconnectAttr checks.outTex paint.Diffuse", "checks", "EmptyValue dark"},
        {"connectAttr paint.outMaterial mix.Material1", "paint", "EmptyValue dark"},
        {"connectAttr -f paint.outColor initialShadingGroup.surfaceShader", "paint", "PinIcon12 light"},
        {"disconnectAttr paint.outColor initialShadingGroup.surfaceShader", "paint", "EmptyValue dark"},
        {"connectAttr draft.outKernel topShape.vntKernel", "draft", "Camera16 light"},
        {"connectAttr -f draft.outKernel vantorSettings.Kernel", "draft", "CameraPin16 light"},
        {"disconnectAttr draft.outKernel topShape.vntKernel", "draft", "PinIcon12 light"},
    };
    for (const auto& step : steps) {
        mel(step.script);
        EXPECT_EQ(look(step.node), step.look) << step.script;
        // Each look is checked twice, after the live update and again after a rebuild, so that the
        // two ways to reach a mark can't drift apart.
        mel("vantor -crp");
        EXPECT_EQ(look(step.node), step.look) << "rebuilt after " << step.script;
    }
}

TEST_F(PanelContents, ASearchShowsTheMatchesAndThenPutsTheGroupsBack)
{
    create({"ChecksTexture floorTiles", "DiffuseMaterial roofTILE", "DiffuseMaterial wall"});
    open();
    // Expanding a group by hand gives `before` a state that the search has to restore.
    tree().expand(row("Cameras"));
    const std::string before = onShow();

    QTest::keyClicks(searchField(), "tiles");
    EXPECT_EQ(onShow(), "Textures(floorTiles)");
    // Shortening "tiles" to "tile" lets roofTILE in as well, which shows that case is ignored.
    QTest::keyClick(searchField(), Qt::Key_Backspace);
    EXPECT_EQ(onShow(), "Materials(roofTILE) Textures(floorTiles)");
    // Nodes that are made, deleted or renamed during a search must enter or leave the matches at
    // once.
    create({"FullTransform tiler"});
    EXPECT_EQ(onShow(), "Materials(roofTILE) Textures(floorTiles) Transforms(tiler)");
    mel("delete tiler; rename roofTILE roof");
    EXPECT_EQ(onShow(), "Textures(floorTiles)");
    // The text is a group's label and part of no node's name, so the empty result shows that
    // groups themselves are not matched.
    searchField()->setText("Materials");
    EXPECT_EQ(onShow(), "");

    QTest::keyClick(searchField(), Qt::Key_Escape);
    EXPECT_TRUE(searchField()->text().isEmpty());
    // The rename of roofTILE doesn't disturb this comparison, because a collapsed Materials group
    // keeps its members out of onShow().
    EXPECT_EQ(onShow(), before);
}

TEST_F(PanelContents, ClosesReopensAndIsRestoredFromASavedLayout)
{
    open();
    press(shown("Vantor panel", "ShelfLayout"));
    // Pressing the shelf button while the panel is open must not put a second tree into the
    // control.
    EXPECT_EQ(control()->findChildren<QTreeView*>().size(), 1);
    EXPECT_EQ(melString("workspaceControl -query -uiScript vantorWorkspacePanel"), "vantor -rlp");
    // This text matches no node. Had it survived closing and reopening, the texture made meanwhile
    // would be missing from the outline.
    QTest::keyClicks(searchField(), "nothing");

    mel("workspaceControl -edit -close vantorWorkspacePanel");
    create({"ChecksTexture meanwhile"});
    open();
    EXPECT_THAT(outline(), HasSubstr("Textures(meanwhile)"));

    // Stands in for a saved layout, where the control exists first and its script then fills it.
    // The script uses the long flag, and the check below requires it to be kept as it was rather
    // than replaced by "vantor -rlp".
    mel("deleteUI vantorWorkspacePanel; workspaceControl -uiScript \"vantor -relpan\" vantorWorkspacePanel");
    pumpIdle();
    EXPECT_TRUE(tree().isVisible());
    EXPECT_THAT(outline(), StartsWith(kCameras));
    EXPECT_EQ(melString("workspaceControl -query -uiScript vantorWorkspacePanel"), "vantor -relpan");

    // Maya retains this control, and Qt lives on.
    unloadPlugin();
    EXPECT_TRUE(control()->findChildren<QWidget*>().empty());
    // Qt gives UnknownType for a name that isn't registered, so unloading must also withdraw the
    // panel's own data type.
    EXPECT_EQ(QMetaType::type("VantorPanelData"), QMetaType::UnknownType);
}

TEST_F(PanelContents, AFailedBuildSaysWhy)
{
    // Pairs a piece of a MEL command with the beginning of the error expected when that command
    // fails.
    const std::pair<const char*, const char*> failures[] = {
        {"internalVar", "Vantor: Maya internal error accessing user-bitmaps directory: "},
        {"workspaceControl -ex", "Vantor: Maya internal error accessing Vantor workspace panel info: "},
        {"workspaceControl -label", "Vantor: Maya internal error creating Vantor workspace panel: "},
        {"vntNodeTypeInfo", "Vantor: Maya internal error accessing node-categories when creating Vantor workspace"},
        {"-restore", "Vantor: Maya internal error restoring Vantor workspace panel: "},
    };
    for (const auto& [command, message] : failures) {
        injectFault({"MGlobal::executeCommand", command});
        melError("vantor -crp");
        // ElementsAre with one matcher accepts exactly one error, so a failed step must not set
        // off further messages.
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith(message)));
    }

    // The panel is deleted first so that it is built anew, this time from a type list that has
    // only two strings.
    mel("deleteUI vantorWorkspacePanel; $vntNodeTypeInfo = {\"a\", \"b\"}");
    melError("vantor -crp");
    EXPECT_THAT(takeErrors(),
                ElementsAre("Vantor: error creating Vantor workspace panel menu: nodes type info is wrong"));

    restartWithPlugin(true);
    melError("vantor -crp");
    EXPECT_THAT(takeErrors(), ElementsAre("Vantor: error restoring Vantor workspace panel: no parent widget"));
    // There is no QApplication here, and Qt aborts a process that constructs a widget without one,
    // so the command has to give up before it makes any.
    EXPECT_EQ(QApplication::instance(), nullptr);
}

} // namespace
