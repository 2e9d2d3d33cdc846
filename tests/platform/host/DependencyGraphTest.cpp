/*
 * Checks how values travel through connected nodes: when they are computed, cached, limited,
 * connected and kept across saving. The fixture chains two nodes of a sample plug-in, whose
 * computes leave info messages, and the tests compare those messages with the values they read.
 * Taking the messages also empties the list, so each check sees only what came after the previous
 * one. Later tests hold plugs, handles and a modifier to see how these follow a node through
 * renaming, deletion and undo.
 */
#include "platform/host/SceneFixture.h"

#include <maya/MDGModifier.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MIntArray.h>
#include <maya/MObjectHandle.h>
#include <maya/MUuid.h>

namespace {

using namespace testing;

/// a.output feeds b.input; both multiply by ten.
class HostGraph : public SceneFixture {
protected:
    // The base class has to set up the scene before the plug-in and nodes can be made. The final
    // take drops messages from this preparation, so tests start with an empty list.
    void SetUp() override
    {
        SceneFixture::SetUp();
        mel("loadPlugin sample; createNode sampleScale -n a; createNode sampleScale -n b;"
            "connectAttr a.output b.input; setAttr a.input 1");
        takeInfos();
    }
};

TEST_F(HostGraph, OnlyWhatIsAskedForAndDirtyIsComputed)
{
    mel("setAttr a.input 2");
    EXPECT_THAT(takeInfos(), IsEmpty());
    // The input 2 becomes 2 * 10 * 10 = 200. Reading pulls from the far end: b starts first and a
    // computes when b asks for its input, which fixes the order of the messages.
    EXPECT_EQ(melNumber("getAttr b.output"), 200);
    EXPECT_THAT(takeInfos(), ElementsAre("compute b.output", "compute a.output"));
    mel("setAttr a.mode 0; getAttr b.output");
    EXPECT_THAT(takeInfos(), IsEmpty());
    // Only b runs again, since the 20 from a is still valid: 20 * 3 = 60. With a.extra at 1
    // further down, a gives 21 and b 63.
    EXPECT_EQ(melNumber("setAttr b.factor 3; getAttr b.output"), 60);
    EXPECT_THAT(takeInfos(), ElementsAre("compute b.output"));
    mel("setAttr b.factor 3; getAttr b.output");
    EXPECT_THAT(takeInfos(), ElementsAre("compute b.output")) << "The same value dirties all the same";
    EXPECT_EQ(melNumber("setAttr a.extra 1; getAttr b.output"), 63) << "Added by compute, and dirties by hand";
}

TEST_F(HostGraph, AFailedComputeLeavesItsPlugDirty)
{
    mel("setAttr a.input -1; getAttr a.output; getAttr a.output");
    // Two reads give two computes, because a failed one must not mark the plug as done.
    EXPECT_THAT(takeInfos(), ElementsAre("compute a.output", "compute a.output"));
}

TEST_F(HostGraph, ACycleEnds)
{
    // Zero stays zero however often it is multiplied, so the result doesn't depend on where the
    // evaluation breaks the loop.
    EXPECT_EQ(melNumber("setAttr a.input 0; connectAttr b.output a.input; getAttr b.output"), 0);
}

TEST_F(HostGraph, ReadingAtAnotherTimeDisturbsNothing)
{
    mel("setKeyframe -t 0 -v 0 -itt linear -ott linear a.input; setKeyframe -t 10 -v 10 -itt linear -ott linear "
        "a.input; currentTime 4");
    // The input equals the time, so time 4 gives 400 and 2.25 gives 225. The plug b.earlier
    // matches a.output half a frame before: 3.5 * 10 = 35 at time 4, and 7.5 * 10 = 75 at time 8.
    EXPECT_NEAR(plug("b.output").asDouble(), 400, 1e-9);
    EXPECT_NEAR(plug("b.output").asDouble(MTime(2.25)), 225, 1e-9);
    EXPECT_NEAR(plug("b.earlier").asDouble(), 35, 1e-9);
    EXPECT_NEAR(plug("b.earlier").asDouble(MTime(8.0)), 75, 1e-9);
    takeInfos();
    // Still cached after the reads at other times, so no compute is reported.
    EXPECT_NEAR(plug("b.output").asDouble(), 400, 1e-9);
    EXPECT_THAT(takeInfos(), IsEmpty());
    EXPECT_EQ(melNumber("currentTime -q"), 4);
}

TEST_F(HostGraph, LimitsBindCommandsButNeitherDefaultsNorPlugs)
{
    // The default of 10 lies above the maximum of 5 and is kept as it is. Setting 6 by command
    // fails or is clamped to 5, but through the plug it is stored and has to survive saving.
    EXPECT_EQ(melNumber("getAttr a.factor"), 10);
    EXPECT_EQ(melNumber("getAttr a.mode"), 7);
    EXPECT_THAT(melError("setAttr a.factor 6"), HasSubstr("past its max value of 5"));
    EXPECT_EQ(melNumber("setAttr -clamp a.factor 6; getAttr a.factor"), 5);
    EXPECT_TRUE(plug("a.factor").setDouble(6));
    EXPECT_TRUE(plug("a.mode").setInt(9));
    saveAndReopen();
    EXPECT_EQ(melNumber("getAttr a.factor"), 6);
    EXPECT_EQ(melNumber("getAttr a.mode"), 9);
}

TEST_F(HostGraph, ConnectionsAreCheckedAndLeaveTheirLastValue)
{
    mel("addAttr -ln text -dt string a; setAttr -lock on persp.t");
    // Covers an occupied input, mismatched types, an output as destination, a lock inherited from
    // the parent, a plug connected to itself, setting a connected or locked plug, a connection
    // that doesn't exist and a name in the wrong case.
    for (const char* refused :
         {"connectAttr persp.tx b.input", "connectAttr a.text top.tx", "connectAttr persp.t a.input",
          "connectAttr persp.tx a.output", "connectAttr a.input persp.tx", "connectAttr a.input a.input",
          "setAttr b.input 1", "setAttr persp.tx 1", "disconnectAttr persp.tx b.input", "getAttr a.Input"})
        melError(refused);
    // Force replaces the connection from a. The 21 is the default height of the persp camera, and
    // it stays in the plug after disconnecting.
    EXPECT_EQ(melNumber("connectAttr -f persp.ty b.input; getAttr b.input"), 21);
    EXPECT_EQ(melNumber("disconnectAttr persp.ty b.input; getAttr b.input"), 21);
    EXPECT_EQ(melNumber("connectAttr persp.t top.t; getAttr top.tz"), 28) << "A parent's connection feeds its children";
}

TEST_F(HostGraph, ArraysAreSparse)
{
    mel("addAttr -ln pair -at compound -nc 2 -multi a; addAttr -ln key -at long -p pair a;"
        "addAttr -ln share -at float -dv 0.5 -p pair a; setAttr a.pair[1000000].key 4; connectAttr b.factor "
        "a.pair[2].share");
    const MPlug pairs = plug("a.pair");
    // Only the elements touched exist: 2, made by the connection, and 1000000. The brackets on a
    // plug count existing elements in order, so pairs[1] is a.pair[1000000].
    EXPECT_EQ(pairs.numElements(), 2u);
    EXPECT_EQ(pairs.numConnectedElements(), 0u) << "Only a child is connected";
    EXPECT_EQ(pairs[0].child(1).asFloat(), 10);
    EXPECT_EQ(pairs[1].child(1).asFloat(), 0.5);
    EXPECT_STREQ(pairs[1].child(0).name().asChar(), "a.pair[1000000].key");
    // A connected element can't be removed until -b true allows breaking its connection.
    melError("removeMultiInstance a.pair[2]");
    mel("removeMultiInstance -b true a.pair[2]");
    EXPECT_THAT(melNumbers("getAttr -multiIndices a.pair"), ElementsAre(1000000));
    EXPECT_FALSE(plug("b.factor").isConnected());
}

TEST_F(HostGraph, ANodeKeepsItsIdentityUntilItIsDeleted)
{
    const MObjectHandle handle(node("a"));
    const MUuid uuid = MFnDependencyNode(handle.object()).uuid();
    mel("rename a A; createNode sampleScale -n a");
    // The handle follows the node, not its name. Reopening makes new objects, so the handle dies,
    // while the UUID comes back from the file.
    EXPECT_TRUE(handle == node("A"));
    EXPECT_FALSE(handle == node("a"));
    saveAndReopen();
    EXPECT_FALSE(handle.isAlive());
    EXPECT_TRUE(MFnDependencyNode(node("A")).uuid() == uuid);
    EXPECT_FALSE(MFnDependencyNode(node("a")).uuid() == uuid);
}

TEST_F(HostGraph, UsingADeletedNodeIsReported)
{
    const MPlug input = plug("a.input");
    mel("delete a");
    double value = 0;
    EXPECT_FALSE(input.getValue(value));
    EXPECT_THAT(host::control::takeViolations(), Not(IsEmpty()));
}

TEST_F(HostGraph, AModifierActsAtDoItAndCanBeUndone)
{
    MDGModifier modifier;
    // Queued first because b.input already has a source. Neither step shows in the scene until
    // doIt.
    modifier.disconnect(plug("a.output"), plug("b.input"));
    modifier.connect(plug("persp.tx"), plug("b.input"));
    EXPECT_EQ(melString("connectionInfo -sfd b.input"), "a.output");
    ASSERT_TRUE(modifier.doIt());
    EXPECT_EQ(melString("connectionInfo -sfd b.input"), "persp.translateX");
    ASSERT_TRUE(modifier.undoIt());
    EXPECT_EQ(melString("connectionInfo -sfd b.input"), "a.output");
}

} // namespace
