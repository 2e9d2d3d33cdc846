/*
 * Registers callbacks for events, nodes, attributes and files, triggers them with MEL and checks
 * what was called and in which order. The callbacks append to one shared list, which is emptied
 * whenever a test takes it, so each check covers only the events since the last one. Small
 * functions serve as ready-made callbacks and get their text through the client data pointer.
 */
#include "platform/host/SceneFixture.h"

#include <maya/MDGMessage.h>
#include <maya/MDagMessage.h>
#include <maya/MEventMessage.h>
#include <maya/MFileIO.h>
#include <maya/MFnDagNode.h>
#include <maya/MGlobal.h>
#include <maya/MNodeMessage.h>
#include <maya/MSceneMessage.h>

#include <thread>
#include <utility>

namespace {

namespace control = host::control;
using namespace testing;

// Global because the API takes plain function pointers, which can't capture a test's own
// variables.
std::vector<std::string> heard;

void hear(void* text)
{
    heard.emplace_back(static_cast<const char*>(text));
}

// Must run inside a callback, since only then is there a current id to remove.
void hearOnce(void* text)
{
    hear(text);
    MMessage::removeCallback(MMessage::currentCallbackId());
}

void hearNode(MObject& node, void* prefix)
{
    heard.push_back(static_cast<const char*>(prefix) + std::string(MFnDependencyNode(node).name().asChar()));
}

// Client data is an untyped, writable pointer, so the const has to go. The text must only be read,
// as it's a literal, which also lives long enough for late callbacks.
void* label(const char* text)
{
    return const_cast<char*>(text);
}

class HostMessages : public SceneFixture {
protected:
    // Empties the list so that nothing from an earlier test is left in it.
    HostMessages() { heard.clear(); }
    static Strings takeHeard() { return std::exchange(heard, {}); }
};

TEST_F(HostMessages, CallbacksRunInOrderMayNestAndMayRemoveThemselves)
{
    MEventMessage::addEventCallback("timeChanged", hear, label("first"));
    MEventMessage::addEventCallback("timeChanged", [](void*) {
        // Removes itself before changing the time again, or the nested change would call it once
        // more. That change runs "first" and "last" in full before the outer round goes on to its
        // own "last".
        hearOnce(label("once"));
        MGlobal::executeCommand("currentTime 3");
    });
    MEventMessage::addEventCallback("timeChanged", hear, label("last"));
    mel("currentTime 2");
    EXPECT_THAT(takeHeard(), ElementsAre("first", "once", "first", "last", "last"));
}

TEST_F(HostMessages, AnAttributeTellsWhatHappensToIt)
{
    mel("createNode transform -n t");
    MNodeMessage::addAttributeChangedCallback(
        node("t"), [](MNodeMessage::AttributeMessage message, MPlug& own, MPlug& other, void*) {
            // Evaluation messages are left out, because they depend on when values are read.
            if (message != MNodeMessage::kAttributeEval)
                heard.push_back(std::to_string(message) + " " + own.name().asChar() +
                                (other.isNull() ? "" : std::string(" ") + other.name().asChar()));
        });
    mel("setAttr t.tx 0; setAttr t.r 1 2 3; connectAttr top.v t.v; disconnectAttr top.v t.v; addAttr -ln a t;"
        "deleteAttr t.a");
    // Setting a value that is already there still counts, and setting three children through t.r
    // is reported once, on the parent.
    EXPECT_THAT(takeHeard(), ElementsAre("2056 t.translateX", "2056 t.rotate", "18433 t.visibility top.visibility",
                                         "18434 t.visibility top.visibility", "64 t.a", "128 t.a"));
}

TEST_F(HostMessages, DirtReachesDownstreamNodesAndTheirCallbacksEndWithThem)
{
    mel("polyCube");
    const MCallbackId id = MNodeMessage::addNodeDirtyCallback(node("pCubeShape1"), hearNode, label("dirty "));
    // The shape isn't read between the two settings, yet each one is reported again. The persp
    // camera doesn't feed the shape and stays silent.
    mel("setAttr polyCube1.width 2; setAttr polyCube1.width 2; setAttr persp.tx 1");
    EXPECT_THAT(takeHeard(), ElementsAre("dirty pCubeShape1", "dirty pCubeShape1"));
    mel("delete pCube1");
    // Deleting the node has already ended its callback, so the id is no longer valid.
    EXPECT_FALSE(MMessage::removeCallback(id));
}

TEST_F(HostMessages, AShapeHasItsParentWhenItIsAnnounced)
{
    // The filter covers derived types, so both the transform and the mesh are heard but not the
    // lambert. The full path is read inside the callback, which proves that the shape was already
    // under its parent.
    MDGMessage::addNodeAddedCallback(
        [](MObject& added, void*) { heard.push_back(MFnDagNode(added).fullPathName().asChar()); }, "dagNode");
    mel("createNode lambert; createNode mesh");
    EXPECT_THAT(takeHeard(), ElementsAre("|polySurface1", "|polySurface1|polySurfaceShape1"));
}

TEST_F(HostMessages, NewAndOpenRemoveEveryOldNode)
{
    mel("polyCube; file -rename cube.ma; file -save");
    MDGMessage::addNodeRemovedCallback(hearNode, "dependNode", label(""));
    for (const char* command : {"file -f -o cube.ma", "file -f -new"}) {
        // Listed before the command runs, as afterwards the names belong to the new scene. The
        // same callback has to outlive the first replacement to hear the second.
        const Strings old = melStrings("ls");
        mel(command);
        EXPECT_THAT(takeHeard(), UnorderedElementsAreArray(old));
    }
}

TEST_F(HostMessages, AFileIsOpeningUntilItsLastCallbackHasRun)
{
    mel("polyCube; file -rename cube.ma; file -save");
    MSceneMessage::addCallback(MSceneMessage::kBeforeOpen, hear, label("before"));
    MDGMessage::addNodeAddedCallback(hearNode, "mesh", label("added "));
    // Asked from within the last callback, where the file must still count as opening; the check
    // after the command sees it finished.
    MSceneMessage::addCallback(MSceneMessage::kAfterOpen,
                               [](void*) { heard.push_back(MFileIO::isOpeningFile() ? "still opening" : "done"); });
    mel("file -f -o cube.ma");
    EXPECT_THAT(takeHeard(), ElementsAre("before", "added pCubeShape1", "still opening"));
    EXPECT_FALSE(MFileIO::isOpeningFile());
}

TEST_F(HostMessages, AShapeHearsWhenAnyAncestorMoves)
{
    mel("polyCube; group -n inner pCube1; group -n outer inner; setKeyframe -t 1 -v 0 inner.ty;"
        "setKeyframe -t 9 -v 1 inner.ty");
    // Registered on the shape alone, but `moved` is the ancestor whose transform changed. Moving
    // persp and hiding outer leave the matrix as it was, while the time change moves inner through
    // its keys.
    MDagMessage::addWorldMatrixModifiedCallback(
        path("pCubeShape1"),
        [](MObject& moved, MDagMessage::MatrixModifiedFlags&, void*) { hearNode(moved, label("")); });
    mel("setAttr outer.tx 1; setAttr pCube1.rx 1; setAttr persp.tx 1; setAttr outer.v 0; currentTime 5");
    EXPECT_THAT(takeHeard(), ElementsAre("outer", "pCube1", "inner"));
}

TEST_F(HostMessages, IdleWorkFromAnyThreadWaitsForTheMainThread)
{
    std::thread([] {
        MGlobal::executeCommandOnIdle("createNode transform -n late");
        // Joined before the checks, so both requests are certainly waiting by then.
        MEventMessage::addEventCallback("idleHigh", hearOnce, label("idle"));
    }).join();
    EXPECT_FALSE(melInt("objExists late"));
    EXPECT_THAT(takeHeard(), IsEmpty());
    EXPECT_TRUE(melInt("flushIdleQueue; objExists late"));
    // Runs the idle callbacks, where hearOnce removes itself after its first call.
    control::pumpIdle();
    EXPECT_THAT(takeHeard(), ElementsAre("idle"));
}

} // namespace
