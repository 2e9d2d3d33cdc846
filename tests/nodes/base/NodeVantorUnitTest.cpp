// What the base does for every plug-in node: the refresh event, the published engine node, attributes that fail.
#include "nodes/base/NodeVantor.h"

#include "settings/NodeVantorSettings.h"
#include "support/LinkedPluginFixture.h"

#include <control/Faults.h>
#include <maya/MUserEventMessage.h>
#include <vantor/ApiNode.h>

namespace {

using namespace Vantor;
using namespace testing;

using NodeBase = LinkedPluginFixture;

TEST_F(NodeBase, TheRefreshEventComputesOnlyWhatIsDirtyOrSampledForAnotherWindow)
{
    // Returns how many engine attributes one refresh wrote. The first call throws away what was
    // counted before the event.
    const auto refresh = [] {
        engine::control::takeCounters();
        MUserEventMessage::postUserEvent(NodeVantorBase::m_szRefreshEvent);
        return engine::control::takeCounters().attributeWrites;
    };
    mel("createNode vantorNoiseTexture -n noise; setKeyframe -t 1 -v 0.25 noise.Omega; setKeyframe -t 9 -v 0.75 noise.Omega");
    // Settles the writes still due from the creation and the keys, so that the next refresh has
    // nothing left to do.
    refresh();
    const ApiNode& noise = engineNode("noise");
    EXPECT_EQ(refresh(), 0u);

    auto& settings = NodeVantorSettings::m_Settings;
    // Moving the window to frame 9 alone must cause a recompute, though no plug is dirty. The pin
    // then holds that frame's key, 0.75.
    settings.spanStartFrame = settings.spanEndFrame = 9;
    settings.defaultSamplesPerFrame = 1;
    settings.timeSampling.times = {0};
    refresh();
    EXPECT_EQ(noise.getPinFloat(Pin::Omega), 0.75f);
    EXPECT_EQ(refresh(), 0u);
}

TEST_F(NodeBase, AnAbsentOrForeignNodeHasNoEngineNode)
{
    mel("createNode vantorNoiseTexture -n noise");
    const auto published = [](const char* name) {
        return NodeVantorBase::getOutNode(NodeVantorBase::of(nodeNamed(name)));
    };
    const ApiNode* noise = published("noise");
    EXPECT_EQ(noise, &engineNode("noise"));
    // `persp` is a Maya camera that exists but is not a plug-in node, while `missing` names
    // nothing at all. Both must give null.
    EXPECT_EQ(published("persp"), nullptr);
    EXPECT_EQ(published("missing"), nullptr);
}

TEST_F(NodeBase, AnImageWithoutFramesToSampleIsLinkedOnlyOnceTheSpanHasThem)
{
    double& end = NodeVantorSettings::m_Settings.spanEndFrame;
    const double loadedEnd = end;
    // An end one frame before the start leaves no frame to sample.
    end = NodeVantorSettings::m_Settings.spanStartFrame - 1;
    mel("createNode vantorImageTexture -n image; setAttr -type \"string\" image.File \"/maps/a.png\";"
        "createNode vantorMixTexture -n mix; connectAttr image.outTex mix.Texture1");
    EXPECT_FALSE(computed("mix.outTex").inputNode(Pin::Texture1));

    end = loadedEnd;
    // No attribute changes here, so the refresh event alone has to bring the image and its link
    // into the mix.
    MUserEventMessage::postUserEvent(NodeVantorBase::m_szRefreshEvent);
    const ApiNode* image = engineNode("mix").inputNode(Pin::Texture1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getString(Attr::FileName), "/maps/a.png");
}

// The light's engine node changes type with its shape, and is replaced before the failing read.
TEST_F(NodeBase, AFailedComputePublishesNoEngineNodeThatItReplaced)
{
    mel("createNode vantorLight -n light");
    const auto published = [] { return NodeVantorBase::getOutNode(NodeVantorBase::of(nodeNamed("light"))); };
    ASSERT_TRUE(published());

    host::control::injectFault({.call = "MDataBlock::input", .detail = "barnDoorsMaterial", .times = -1});
    mel("setAttr light.Geometry 2");
    // The old engine node has already been replaced, so publishing it after the failure would hand
    // out a stale pointer.
    EXPECT_EQ(published(), nullptr);

    host::control::clearFaults();
    // Setting another attribute triggers a new compute, which now succeeds and picks up the
    // Geometry of 2 set earlier.
    mel("setAttr light.Power 50");
    const ApiNode* spot = published();
    ASSERT_EQ(spot, &engineNode("light"));
    EXPECT_EQ(spot->type(), Type::SpotLight);
}

TEST_F(NodeBase, AnAttributeThatMayaRefusesIsNamedAndNotAdded)
{
    mel("createNode vantorChecksTexture -n n");
    const MObject node = nodeNamed("n");
    // In "sh;s" the first part is the short name of the compound and the second is the prefix of
    // its children, giving sx, sy and sz.
    const auto makeVector = [&] {
        return NodeAttributes::createNumInAttribute({"Shift", "sh;s"}, Components::XYZ, {}, {}, {.node = &node});
    };
    // The last child fails after the others, and still neither the compound nor any child may be
    // left on the node.
    host::control::injectFault({"MFnAttribute::create", "ShiftZ"});
    EXPECT_TRUE(makeVector().isNull());
    EXPECT_THAT(melStrings("listAttr -userDefined n"), IsEmpty());

    EXPECT_FALSE(makeVector().isNull());
    EXPECT_THAT(melStrings("listAttr -userDefined -shortNames n"), ElementsAre("sh", "sx", "sy", "sz"));
    // The names now exist on the node, so Maya refuses to add the third vector. This failure is
    // reported as adding, the first one as creating.
    EXPECT_TRUE(makeVector().isNull());
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("Vantor: Error creating \"ShiftZ\" (\"sh;sz\") attribute: (k"),
                                          StartsWith("Vantor: Error adding \"Shift\" (\"sh;s\") attribute: (k")));
}

} // namespace
