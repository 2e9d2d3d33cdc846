// Every scene has one main settings node, whatever is opened, imported, renamed or deleted.
#include "support/PluginFixture.h"

#include <control/References.h>
#include <maya/MDGMessage.h>
#include <vantor/ApiRenderEngine.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Vantor::ApiRenderEngine;

namespace {

class SettingsInstance : public PluginFixture {
protected:
    static Strings instances() { return melStrings("ls -type vantorSettings"); }

    void open(const std::string& statements)
    {
        // Puts the header line before the statements, so that the host takes the file for an ASCII
        // scene. Each call overwrites the same scene.ma.
        mel("file -f -o \"" + writeFile("scene.ma", "//Maya ASCII 2017 scene\n" + statements) + "\"");
    }

    /// Only the main instance passes its clay mode on to the engine.
    static bool isMain(const std::string& node)
    {
        // Clears the engine's mode first, so that a mode left by another node cannot pass for this
        // one's. The call leaves the node's attribute at 2 and so changes the scene.
        ApiRenderEngine::setClayMode(Vantor::ClayMode::None);
        mel("setAttr " + node + ".ClayMode 2");
        return ApiRenderEngine::clayMode() == Vantor::ClayMode::Color;
    }
};

TEST_F(SettingsInstance, ComesWithTheLoadAndWithEveryNewSceneWithoutModifyingIt)
{
    // The empty script looks at the scene as the plugin's load left it. The second changes an
    // attribute first, so that a node carried over into the new scene would be noticed.
    for (const char* script : {"", "setAttr vantorSettings.Verbose 1; file -f -new"}) {
        mel(script);
        EXPECT_THAT(instances(), ElementsAre("vantorSettings"));
        EXPECT_FALSE(melInt("file -q -modified"));
        EXPECT_FALSE(melInt("getAttr vantorSettings.Verbose"));
        EXPECT_EQ(melInt("getAttr vantorSettings.pluginVersion"), 1114137);
        EXPECT_EQ(melInt("getAttr vantorSettings.vntVersion"), 8010400);
        // Comes last because it sets an attribute, which would spoil the check that the scene is
        // unmodified.
        EXPECT_TRUE(isMain("vantorSettings"));
    }
}

TEST_F(SettingsInstance, AnOpenedSceneKeepsItsMainNodeAndLosesTheOthers)
{
    mel("createNode vantorSettings -n extra; setAttr vantorSettings.MBsamples 4");
    EXPECT_FALSE(isMain("extra"));
    // The scene is saved at frame 30 with a range that ends at 9, and after opening the time is
    // expected to be 9.
    mel("playbackOptions -min 5 -max 9; currentTime 30; file -rename saved.ma; file -s; file -f -o saved.ma");

    EXPECT_THAT(instances(), ElementsAre("vantorSettings"));
    EXPECT_EQ(melInt("getAttr vantorSettings.MBsamples"), 4);
    EXPECT_EQ(melNumber("currentTime -q"), 9);
    EXPECT_FALSE(melInt("file -q -modified"));
    EXPECT_TRUE(isMain("vantorSettings"));
}

TEST_F(SettingsInstance, OnlyANodeThatTheFileDidNotBringIsStamped)
{
    // The stamps are looked at while the file is still read, before the conversion of old scenes can run.
    Numbers stamps;
    // The lambda captures nothing, as it has to convert to a plain callback pointer, so the result
    // travels through the client data. Lamberts can be added before a settings node exists, hence
    // the check.
    const auto readStamps = [](MObject&, void* result) {
        if (melInt("objExists vantorSettings"))
            *static_cast<Numbers*>(result) = {melNumber("getAttr vantorSettings.pluginVersion"),
                                              melNumber("getAttr vantorSettings.vntVersion")};
    };
    const MCallbackId callback = MDGMessage::addNodeAddedCallback(readStamps, "lambert", &stamps);
    // The lambert stands after the settings node in the file, so its arrival triggers the look
    // while the node is there and the read is not over.
    open("createNode vantorSettings -n \"vantorSettings\";\ncreateNode lambert -n \"next\";\n");
    // Removed before the next scene is opened, which could overwrite the stamps, and before the
    // vector they point to is gone.
    MMessage::removeCallback(callback);
    EXPECT_THAT(stamps, ElementsAre(-1, -1));

    open("createNode transform -n \"empty\";\n");
    EXPECT_EQ(melInt("getAttr vantorSettings.pluginVersion"), 1114137);
    EXPECT_TRUE(isMain("vantorSettings"));
}

TEST_F(SettingsInstance, IsReplacedAfterItWasRenamedAndDeleted)
{
    mel("rename vantorSettings old");
    EXPECT_FALSE(isMain("old"));
    mel("delete old; createNode vantorSettings -n vantorSettings");
    EXPECT_TRUE(isMain("vantorSettings"));

    // The creation may fail, which catchQuiet hides. What counts is that one main node of the
    // usual name is there afterwards.
    mel("delete vantorSettings; catchQuiet(`createNode vantorSettings`)");
    EXPECT_THAT(instances(), ElementsAre("vantorSettings"));
    EXPECT_TRUE(isMain("vantorSettings"));
}

TEST_F(SettingsInstance, OneFromAReferencedFileGivesWayToAFreshOne)
{
    // The two nodes are marked with 4 and 5, so the 1 found at the end shows that the node is
    // neither of them.
    mel("setAttr vantorSettings.MBsamples 4; rename vantorSettings old; createNode vantorSettings -n vantorSettings;"
        "setAttr vantorSettings.MBsamples 5; delete old");
    ASSERT_TRUE(host::control::markAsReferenced("vantorSettings"));
    mel("catchQuiet(`createNode vantorSettings`)");

    EXPECT_THAT(instances(), ElementsAre("vantorSettings"));
    EXPECT_EQ(melInt("getAttr vantorSettings.MBsamples"), 1);
    EXPECT_TRUE(isMain("vantorSettings"));
}

TEST_F(SettingsInstance, ASceneThatCannotGetOneIsReported)
{
    // A transform already has the name that the settings node needs, so the scene ends up without
    // one. The error must be taken, or the fixture fails the test at its end.
    open("createNode transform -n \"vantorSettings\";\n");
    EXPECT_THAT(takeErrors(), ElementsAre("Vantor: unexpected error when obtaining settings instance"));
    EXPECT_THAT(instances(), IsEmpty());

    host::control::injectFault({.call = "MFnDependencyNode::create"});
    mel("file -f -new");
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("Vantor: error creating settings instance: ")));

    // The fault is not cleared by hand, and the next new scene still has to recover.
    mel("file -f -new");
    EXPECT_TRUE(isMain("vantorSettings"));
}

TEST_F(SettingsInstance, ItsTargetCannotBeConnected)
{
    mel("createNode transform -n other; addAttr -ln link -at message other");
    melError("connectAttr vantorSettings.outTarget other.link");
    // The same destination accepts another plug of the node, so the failure above is down to
    // outTarget and not to the link attribute.
    mel("connectAttr vantorSettings.message other.link");
}

} // namespace
