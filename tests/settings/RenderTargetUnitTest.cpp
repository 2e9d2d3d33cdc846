// The render target, and the refresh of the nodes. An export stands in for a render: it makes the same updates live.
#include "render/RenderManager.h"
#include "settings/NodeLayer.h"
#include "settings/NodeVantorSettings.h"
#include "support/LinkedPluginFixture.h"

#include <maya/MAnimControl.h>
#include <vantor/ApiNode.h>
#include <vantor/ApiProjectManager.h>
#include <vantor/ApiRenderEngine.h>

using namespace Vantor;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Watches the engine's render target while nodes are connected, changed, deleted or fail to be
// made. The target exists only while something renders, so a test calls goLive() before it expects
// one. target() then brings the main node's output up to date and returns it, while a refresh
// caused by a connection or a setting waits for idle, which pumpIdle() runs. With both ways at
// hand, a test can tell whether a change arrives by itself or only on request.
class RenderTarget : public LinkedPluginFixture {
protected:
    static void goLive() { NodeVantorSettings::m_Settings.exportActive = true; }
    static ApiNode* target() { return NodeVantorSettings::mainInstance()->getOutNode(); }
};

TEST_F(RenderTarget, IsBuiltOnlyWhileRenderingAndOnlyByTheMainNode)
{
    EXPECT_FALSE(target());
    NodeVantorSettings::refreshTargetOuput(true);
    // Outside a render even a forced refresh must leave nothing waiting for idle.
    EXPECT_THAT(host::control::pendingIdleCommands(), IsEmpty());

    goLive();
    mel("createNode vantorSettings -n extra");
    // A second settings node gets no target, and evaluating it must not build the scene's target
    // either.
    EXPECT_FALSE(NodeVantorBase::of(nodeNamed("extra"))->getOutNode());
    EXPECT_FALSE(findEngineNode("Scene target"));

    ASSERT_TRUE(target());
    EXPECT_EQ(target()->type(), 56);
    EXPECT_EQ(target()->name(), "Scene target");
    EXPECT_FALSE(target()->inputNode(Pin::Kernel));
    // The list is exact: a missing kernel and environment are reported, the other empty inputs are
    // not.
    EXPECT_THAT(takeWarnings(), ElementsAre("Vantor: there is no kernel node attached to the scene",
                                            "Vantor: there is no environment node attached to the scene"));
}

TEST_F(RenderTarget, FollowsTheNodesOnItsInputs)
{
    struct Feed {
        std::string type, output, input;
        int pin;
    };
    // The pin is the target's input for that connection. One sun-sky type serves two inputs, which
    // must land on two different pins, 43 and 303.
    const Feed feeds[] = {{"vantorKernel", "outKernel", "Kernel", 89},
                          {"vantorPasses", "outPasses", "Passes", 158},
                          {"vantorImager", "outImager", "Imager", 78},
                          {"vantorPostProcessor", "outPostProc", "PostProcessor", 136},
                          {"vantorRenderLayer", "outLayer", "RenderLayer", 147},
                          {"vantorSunSky", "outEnv", "Environment", 43},
                          {"vantorSunSky", "outEnv", "VisEnvironment", 303}};
    goLive();
    // The reference is held through all the connections, so the loop also needs the target to stay
    // the same engine node.
    const ApiNode& scene = *target();
    for (const auto& [type, output, input, pin] : feeds) {
        SCOPED_TRACE(input);
        mel("createNode " + type + " -n feed; connectAttr feed." + output + " vantorSettings." + input);
        host::control::pumpIdle();
        EXPECT_EQ(scene.inputNode(static_cast<PinId>(pin)), &engineNode("feed"));

        mel("disconnectAttr feed." + output + " vantorSettings." + input);
        host::control::pumpIdle();
        EXPECT_FALSE(scene.inputNode(static_cast<PinId>(pin)));
        // The name has to be free again, or the next node would be called feed1.
        mel("delete feed");
    }
}

TEST_F(RenderTarget, NeverKeepsAKernelThatIsGone)
{
    ASSERT_TRUE(NodeVantorSettings::createDefaultKernelNode());
    goLive();
    EXPECT_EQ(target()->inputNode(Pin::Kernel)->type(), 24);
    mel("setAttr defaultKernel.KernelType 1");
    // Another kind is another type of engine node, so the target must be moved from the old one to
    // the new one.
    EXPECT_EQ(target()->inputNode(Pin::Kernel)->type(), 25);

    engine::control::setFailures({.nodeCreation = {Type::PmcKernel}});
    mel("setAttr defaultKernel.KernelType 2");
    // With no kernel made, the pin must be empty rather than point at the kernel of the kind
    // before.
    EXPECT_FALSE(target()->inputNode(Pin::Kernel));

    // The failure is still set, but it concerns the PMC type alone, so kind 0 can be made.
    mel("setAttr defaultKernel.KernelType 0");
    EXPECT_TRUE(target()->inputNode(Pin::Kernel));
    mel("delete defaultKernel");
    EXPECT_FALSE(target()->inputNode(Pin::Kernel));
}

TEST_F(RenderTarget, TheDefaultKernelIsOneOfTheScenesIfItHasAny)
{
    mel("createNode vantorKernel -n mine");
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(NodeVantorSettings::createDefaultKernelNode());
    EXPECT_THAT(melStrings("listConnections vantorSettings.Kernel"), ElementsAre("mine"));
    // Three messages for two calls: the first connects the scene's kernel, the second finds it
    // connected and says nothing.
    EXPECT_THAT(takeInfos(), ElementsAre("Vantor: no kernel instance is connected to the render settings...",
                                         "Vantor:    found existing kernel instance \"mine\"",
                                         "Vantor:    existing kernel instance is connected"));
}

TEST_F(RenderTarget, TakesTheShutterAtIdleAndWritesNothingThatIsUnchanged)
{
    // PAL is 25 frames per second, which the engine must report below.
    mel("currentUnit -time pal");
    goLive();
    ASSERT_TRUE(target());
    const ApiNode* animation = target()->inputNode(Pin::AnimationSettings);
    ASSERT_TRUE(animation);
    EXPECT_EQ(ApiRenderEngine::fps(), 25.0f);

    // Maya holds percentages and the engine fractions, so 50, 25 and 75 arrive as 0.5, 0.25 and
    // 0.75. The subsampling mode goes to the project settings instead of the animation node.
    mel("setAttr vantorSettings.vntShutterPercent 50; setAttr vantorSettings.vntSubframeStart 25;"
        "setAttr vantorSettings.vntSubframeEnd 75; setAttr vantorSettings.SubsamplingMode 4");
    host::control::pumpIdle();
    EXPECT_EQ(animation->getPinFloat(Pin::ShutterTime), 0.5f);
    EXPECT_EQ(animation->getPinFloat(Pin::SubframeStart), 0.25f);
    EXPECT_EQ(animation->getPinFloat(Pin::SubframeEnd), 0.75f);
    EXPECT_EQ(ApiProjectManager::projectSettings()->getInt(Attr::SubsamplingMode), 4);

    // Maya's 0, After, is the engine's 3, while 1 and 2 stay as they are. The default 0 comes
    // last, so that each step is a real change.
    for (const auto& [inMaya, inEngine] : {std::pair{1, 1}, {2, 2}, {0, 3}}) {
        mel("setAttr vantorSettings.vntMBdir " + std::to_string(inMaya));
        host::control::pumpIdle();
        EXPECT_EQ(animation->getPinInt(Pin::ShutterAlignment), inEngine);
    }

    // Clears the counts of the steps above, so that only the forced refresh is measured.
    engine::control::takeCounters();
    NodeVantorSettings::refreshTargetOuput(true);
    host::control::pumpIdle();
    const engine::control::Counters counters = engine::control::takeCounters();
    // A forced refresh still ends in one update of the engine, though no value is written again.
    EXPECT_EQ(counters.updates, 1u);
    EXPECT_EQ(counters.attributeWrites, 0u);
}

TEST_F(RenderTarget, StaysDirtyWhenTheEngineCannotMakeIt)
{
    goLive();
    engine::control::setFailures({.nodeCreation = {Type::RenderTarget}});
    EXPECT_FALSE(target());
    engine::control::setFailures({});
    // Nothing was changed in between, so the target is made only if the failed attempt left the
    // output dirty.
    EXPECT_TRUE(target());
}

TEST_F(RenderTarget, ALayerInputThatIsFedByAnotherKindOfNodeCountsAsEmpty)
{
    // The source is the input of another settings node, which is no layer node even though the
    // attribute's name fits.
    mel("createNode vantorSettings -n extra; connectAttr extra.RenderLayer vantorSettings.RenderLayer");
    EXPECT_FALSE(NodeVantorSettings::getLayerUserNode(MObject::kNullObj));

    // A camera's override that the settings feed falls back to the settings' own layer.
    mel("disconnectAttr extra.RenderLayer vantorSettings.RenderLayer; createNode vantorRenderLayer -n layer;"
        "connectAttr layer.outLayer vantorSettings.RenderLayer;"
        "connectAttr vantorSettings.RenderLayer perspShape.vntRenderLayer");
    EXPECT_EQ(NodeVantorSettings::getLayerUserNode(nodeNamed("perspShape")),
              NodeVantorBase::of<NodeLayer>(nodeNamed("layer")));
    goLive();
    // The target takes the overrides of this camera. The member is static, so it is put back
    // below, or later tests would see the camera.
    RenderManager::m_CamToRender = nodeNamed("perspShape");
    const ApiNode* layer = target()->inputNode(Pin::RenderLayer);
    EXPECT_EQ(layer, &engineNode("layer"));
    RenderManager::m_CamToRender = MObject::kNullObj;
}

TEST_F(RenderTarget, NodesHearOfAnEarlierChangeOfTheSpanWhenARenderStarts)
{
    mel("playbackOptions -min 1 -max 100; createNode vantorNoiseTexture -n noise;"
        "setKeyframe -t 1 -v 0 noise.Omega; setKeyframe -t 100 -v 1 noise.Omega; currentTime 50");
    const ApiNode& noise = computed("noise.outTex");
    // Counts the moments at which the animated value is stored in the engine.
    const auto sampleCount = [&] { return noise.inputNode(Pin::Omega)->sampleTimes(Attr::Value).size(); };
    mel("setAttr vantorSettings.framesToPreCache 4");
    // Nothing renders yet, so the new span has not reached the texture.
    EXPECT_LE(sampleCount(), 1u);

    goLive();
    // The call returns false, yet the texture must take up the span that was set before the render
    // began.
    EXPECT_FALSE(NodeVantorSettings::setFramesSpanToLoad(MAnimControl::currentTime(), false));
    // Four frames to pre-cache and the current one, with one sample each.
    EXPECT_EQ(sampleCount(), 5u);

    mel("setAttr vantorSettings.MBsamples 2");
    // Two samples for each of the five frames.
    EXPECT_EQ(sampleCount(), 10u);
}

} // namespace
