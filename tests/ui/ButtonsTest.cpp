// The buttons that hand their node to a command. Each is pressed on the page of a second node, and must act on that
// one.
#include "support/InterfaceSteps.h"
#include "support/PackageFixture.h"

#include <control/EngineControl.h>
#include <control/WindowControl.h>

#include <filesystem>

using namespace host::control;
using testing::ElementsAre;

namespace {

class Buttons : public PackageFixture {
protected:
    // Creates a further node of the same type and shows it before the wanted one, so a button that
    // kept the node its page was first built for acts on the wrong one.
    static void showAfterAnother(const std::string& node)
    {
        mel("showEditor `createNode (nodeType(\"" + node + "\"))`; showEditor " + node);
        pumpIdle();
    }
};

TEST_F(Buttons, AStoredMaterialCanBeImportedAsAPackage)
{
    addCube("box", "1 0 0");
    std::filesystem::create_directories(tempPath("db"));
    // The settings point the store at the temporary folder, which has to end up with one file
    // named after the material.
    mel("setAttr vantorSettings.sspecs 1; setAttr -type \"string\" vantorSettings.ldbp \"" + tempPath("db") + "\"");
    showAfterAnother("boxMaterial");
    press(shown("Store to VantorDB"));
    // The import below reads this file, so the test stops here if it is missing.
    ASSERT_THAT(filesBelow(tempPath("db")), ElementsAre("boxMaterial.vpak"));

    // The box now wears a new material, so the red in the picture has to come from the imported
    // package and not from boxMaterial.
    mel("createNode vantorVpakMaterial -name skin; select box; hyperShade -assign skin");
    showAfterAnother("skin");
    pickFile("Import from VPAK", tempPath("db/boxMaterial.vpak"));
    EXPECT_EQ(renderFrame().centreHue(), "red");
}

TEST_F(Buttons, EditOpensTheEnginesEditor)
{
    engine::control::keepWindowsOpen();
    importMaterial();
    importProxy();
    mel("createNode vantorOslTexture -name code; createNode vantorOslProjection -name mapping;"
        "createNode vantorOslGeometry -name form; createNode camera -name lens; setAttr lens.vntCamType 3");
    std::size_t open = 0;
    for (const char* node : {"skin", "prop", "code", "mapping", "form", "lens"}) {
        SCOPED_TRACE(node);
        showAfterAnother(node);
        press(shown("Edit", "AErootLayout"));
        // Windows stay open from node to node, so the expected number grows with each press. A
        // button that opens nothing leaves the count one short.
        ++open;
        EXPECT_EQ(engine::control::waitForWindows(open).size(), open);
    }
}

TEST_F(Buttons, SetCurrentForIprChangesTheCamera)
{
    addCube("near", "1 0 0");
    addCube("far", "0 1 0", 40);
    // The node sideView is the camera shape, and its position comes from the parent transform. The
    // red cube fills the centre before the switch, and green appears there once this camera is
    // used.
    mel("createNode transform -name aside; createNode camera -name sideView -parent aside; setAttr aside.t 40 0 10");
    EXPECT_EQ(startIpr().centreHue(), "red");
    showAfterAnother("sideView");
    press(shown("Set current for IPR"));
    EXPECT_EQ(finishedPicture().centreHue(), "green");
}

TEST_F(Buttons, ThoseOfTheSettingsTabRunInBothColumns)
{
    mel("unifiedRenderGlobalsWindow");
    for (const bool inScene : {true, false}) {
        enterNumber(shown("Scene-specific settings"), inScene);
        // Taking the log here drops earlier messages, so the count of one below belongs to this
        // pass. The second pass would otherwise also find the answer of the first.
        engine::control::takeLog();
        for (const char* label : {"Vantor engine log", "Network rendering settings", "Rebuild textures"})
            press(shown(label, "unifiedRenderGlobalsWindow"));
        // The engine answers the request for its log window in its log.
        EXPECT_THAT(engine::control::takeLog(), testing::Contains("This engine has no log window.").Times(1));
    }
}

} // namespace
