// What the base gives every plug-in node in the loaded plug-in: its callbacks, and its answer to a rename.
#include "support/PluginFixture.h"

#include <algorithm>

namespace {

using namespace testing;

// The parameter is batch mode.
class NodeBase : public PluginFixture, public WithParamInterface<bool> {
protected:
    // Batch mode is chosen when the plug-in starts, so the batch case restarts it after the normal
    // set-up.
    void SetUp() override
    {
        PluginFixture::SetUp();
        if (GetParam())
            restartWithPlugin(true);
    }

    // What creating the node adds to the callbacks that are alive.
    static Strings callbacksOf(const std::string& type)
    {
        Strings before = host::control::liveCallbacks();
        mel("createNode " + type + " -n subject");
        Strings added = host::control::liveCallbacks();
        // Removes one entry for each earlier callback, so a kind that was already alive and is
        // registered once more still counts as added. Every earlier callback must still be alive,
        // since the erase needs an element to be found.
        for (const std::string& kind : before)
            added.erase(std::ranges::find(added, kind));
        std::ranges::sort(added);
        mel("delete subject");
        // Deleting the node must take back all that creating it registered.
        EXPECT_EQ(host::control::liveCallbacks().size(), before.size()) << type;
        return added;
    }
};

INSTANTIATE_TEST_SUITE_P(, NodeBase, Bool(), [](const auto& info) { return info.param ? "Batch" : "Interactive"; });

TEST_P(NodeBase, KeepsItsCallbacksOnlyWhileItLives)
{
    // Comparison is by order and `callbacksOf` sorts its result, so this list has to stay
    // alphabetical.
    Strings always = {"MNodeMessage::addNodePreRemovalCallback", "MSceneMessage::addStringArrayCallback",
                      "MUserEventMessage::addUserEventCallback"};
    Strings interactive = always;
    interactive.push_back("MNodeMessage::addNameChangedCallback");
    std::ranges::sort(interactive);
    EXPECT_EQ(callbacksOf("vantorNoiseTexture"), GetParam() ? always : interactive);

    // The kernel adds a dirty callback to the name callback, but in batch mode it has the same
    // three as the texture.
    interactive.push_back("MNodeMessage::addNodeDirtyCallback");
    std::ranges::sort(interactive);
    EXPECT_EQ(callbacksOf("vantorKernel"), GetParam() ? always : interactive);
}

TEST_P(NodeBase, ARenameQueuesOneRecomputeOfTheOutput)
{
    mel("createNode vantorNoiseTexture -n grain");
    computed("grain.outTex");
    // Recording starts after the first compute, so only calls caused by the rename are collected.
    host::control::recordCalls();
    mel("rename grain sand");
    Strings queued = host::control::takeRecordedCalls();
    std::erase_if(queued, [](const std::string& call) { return !call.starts_with("MGlobal::executeCommandOnIdle"); });
    EXPECT_EQ(queued, GetParam() ? Strings() : Strings({"MGlobal::executeCommandOnIdle catchQuiet(`getAttr sand.t`)"}));
    host::control::pumpIdle();
    // The engine node takes the new name through the queued recompute. Batch mode queues none, so
    // nothing is found under `sand`.
    EXPECT_EQ(findEngineNode("sand") != nullptr, !GetParam());
}

} // namespace
