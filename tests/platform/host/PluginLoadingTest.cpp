/*
 * Drives a running host with MEL to check the life of the sample plug-in: loading, unloading, exit
 * in batch, leftovers, and scene files that need it. The plug-in tells its steps through info
 * messages, and takeInfos hands over what has gathered since the last call, so the order and place
 * of those calls decide what each list holds. Registrations, callbacks and violations are read
 * from host::control instead. Restarting the host separates what a scene file keeps from what was
 * only in memory.
 */
#include "platform/host/SceneFixture.h"

namespace {

namespace control = host::control;
using namespace testing;

using HostPlugins = SceneFixture;

TEST_F(HostPlugins, TheLibraryComesAndGoesWithItsRegistrations)
{
    mel("loadPlugin sample");
    EXPECT_THAT(takeInfos(), ElementsAre("opened", "loaded"));
    EXPECT_THAT(control::registrations(),
                ElementsAre("data sampleNote", "node sampleScale", "node sampleMarker", "command sampleRepeat"));
    EXPECT_EQ(melString("pluginInfo -q -version sample"), "1.5");
    EXPECT_EQ(melString("sampleRepeat -times 3 ab"), "ababab");
    EXPECT_THAT(melError("sampleRepeat -often ab"), HasSubstr("often"));

    mel("createNode sampleScale -n a");
    // Node a is of a type the plug-in registered, so a plain unload is refused; -force destroys
    // the node first and then closes the library.
    EXPECT_THAT(melError("unloadPlugin sample"), HasSubstr("still in use"));
    mel("unloadPlugin -force sample");
    EXPECT_THAT(takeInfos(), ElementsAre("made a", "destroyed a", "closed"));
    EXPECT_THAT(control::registrations(), IsEmpty());
    EXPECT_THAT(control::liveCallbacks(), IsEmpty());
    melError("createNode sampleScale");
    melError("sampleRepeat ab");

    mel("loadPlugin sample");
    EXPECT_THAT(takeInfos(), ElementsAre("opened", "loaded"));
    // The first load adds 1, the forced unload 10 and this load 1, which makes 12. The refused
    // unload must not have run the hide procedure, or the sum would be 22.
    EXPECT_EQ(melInt("global int $sampleMenus; int $shownAndHidden = $sampleMenus"), 12);
    EXPECT_THAT(melError("loadPlugin missing"), HasSubstr("was not found"));
}

TEST_F(HostPlugins, InBatchThereIsNoUserInterfaceAndExitUnloads)
{
    restartHost(true);
    mel("loadPlugin sample; createNode sampleScale -n a");
    EXPECT_EQ(melInt("global int $sampleMenus; int $shown = $sampleMenus"), 0);
    control::stop();
    EXPECT_THAT(takeInfos(), ElementsAre("opened in batch", "loaded", "made a", "exiting", "destroyed a", "closed"));
}

TEST_F(HostPlugins, WhatIsLeftBehindIsReportedAndWithdrawn)
{
    // The option must be set before the unload, because uninitializePlugin reads it and then
    // returns early, leaving the command and the exit callback behind.
    mel("optionVar -iv sampleIsCareless 1; loadPlugin sample; unloadPlugin sample");
    EXPECT_THAT(control::takeViolations(), ElementsAre(HasSubstr("'sampleRepeat'"), HasSubstr("MSceneMessage")));
    melError("sampleRepeat ab");
}

TEST_F(HostPlugins, ANodeHearsOfItsLife)
{
    mel("loadPlugin sample");
    takeInfos();
    mel("createNode sampleMarker -n mark; createNode sampleScale -n a1; duplicate a1;"
        "connectAttr a1.output a2.input; delete a2");
    // The duplicate reports the name of its original, hence "copied a1". When a connection is made
    // or broken, the source end is told before the destination.
    EXPECT_THAT(takeInfos(), ElementsAre(EndsWith("1|mark"), "made a1", "made a2", "copied a1", "feeds from a1.output",
                                         "is fed at a2.input", "lost a1.output", "lost a2.input", "destroyed a2"));
    EXPECT_THAT(melError("connectAttr persp.tx a1.factor"), HasSubstr("does not allow"));
}

TEST_F(HostPlugins, ExtensionAttributesReachExistingNodesOfDerivedTypes)
{
    mel("polyCube; loadPlugin sample; setAttr pCubeShape1.sampleTag 8");
    EXPECT_EQ(melInt("getAttr perspShape.sampleTag"), 3);
    EXPECT_FALSE(melInt("attributeQuery -exists -node pCube1 sampleTag"));
    mel("connectAttr pCubeShape1.sampleTag persp.tx; unloadPlugin sample");
    EXPECT_FALSE(melInt("attributeQuery -exists -node pCubeShape1 sampleTag"));
    EXPECT_THAT(melStrings("listConnections persp.tx"), IsEmpty());
    mel("loadPlugin sample");
    // The 8 set earlier went with the attribute at unload, so the default is back.
    EXPECT_EQ(melInt("getAttr pCubeShape1.sampleTag"), 3);
}

TEST_F(HostPlugins, ASavedSceneLoadsThePluginAndHasItsData)
{
    // Reading a.output comes before setting a.extra because the first compute is what adds that
    // attribute.
    mel(R"(loadPlugin sample; createNode sampleScale -n a; polyCube; setAttr pCubeShape1.sampleTag 8;
           connectAttr pCubeShape1.sampleTag a.input; setAttr a.note -type sampleNote "four";
           getAttr a.output; setAttr a.extra 0.5; file -rename scene.ma; file -save;)");
    restartHost();
    takeInfos();
    mel("file -o scene.ma");
    EXPECT_THAT(takeInfos(), ElementsAre("opened", "loaded by a scene", "made a", "is fed at a.input", "after open"));
    EXPECT_THAT(takeWarnings(), IsEmpty());
    // 8 * 10 + 0.5 + 4 letters of "four" = 84.5.
    EXPECT_EQ(melNumber("getAttr a.output"), 84.5);
}

TEST_F(HostPlugins, ASceneSavedWithoutThePluginKeepsItsNodes)
{
    mel(R"(loadPlugin sample; createNode sampleScale -n a; setAttr a.note -type sampleNote "four";
           connectAttr persp.ty a.input; file -rename scene.ma; file -save;)");
    control::stop();
    control::start({.preferencesFolder = tempPath("prefs"), .projectFolder = tempPath("project")});
    mel("file -o scene.ma; file -save");
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("plug-ins not found: sample")));
    restartHost();
    mel("file -o scene.ma");
    // 21 from persp.ty * 10 + 4 = 214, so the host without the plug-in has kept both the note and
    // the connection.
    EXPECT_EQ(melNumber("getAttr a.output"), 214);
}

} // namespace
