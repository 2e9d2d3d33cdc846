// How links, constants and sampled numbers get from a Maya node into an engine node.
#include "core/PinData.h"
#include "nodes/base/NodeVantor.h"
#include "support/LinkedPluginFixture.h"

#include <vantor/ApiNode.h>
#include <vantor/ApiProjectManager.h>

#include <limits>

namespace {

using namespace Vantor;
using namespace testing;
using enum MFnNumericData::Type;

// Attributes of the Maya node "n" go to an engine node with a pin of each numeric type.
class PinValues : public LinkedPluginFixture {
protected:
    void SetUp() override
    {
        // The base class comes first, as creating the Maya node needs the running host. TearDown
        // goes the other way round and destroys the engine graph, with the nodes in it, before the
        // base class cleans up.
        LinkedPluginFixture::SetUp();
        mel("createNode vantorChecksTexture -n n");
        const MObject node = nodeNamed("n");
        // With a node as their owner, the attributes are added to this one node "n".
        const AttributeOwner owner{.node = &node};
        NodeAttributes::createNumInAttribute({"number", "number"}, kFloat, {}, {.keyable = true}, owner);
        NodeAttributes::createNumInAttribute({"whole", "whole"}, kInt, {.min = 0, .max = 9}, {}, owner);
        NodeAttributes::createNum3InAttribute({"triple", "triple"}, k3Float, {}, {}, owner);

        graph = ApiNodeGraph::create(GraphType::Standard, ApiProjectManager::rootNodeGraph());
        target = ApiNode::create(Type::NoiseTexture, graph);
        sampling.times = {0};
    }

    void TearDown() override
    {
        graph->destroy();
        LinkedPluginFixture::TearDown();
    }

    static MObject attribute(const std::string& name) { return plugNamed("n." + name).attribute(); }

    // Sends with the current `window` and `sampling`, so a test changes those members before the
    // call.
    bool send(std::initializer_list<PinDataPin> inputs)
    {
        return Sampling::setPinAnimValues(std::span(inputs), nodeNamed("n"), window, target);
    }

    static void setTriple(float x, float y, float z)
    {
        const MPlug triple = plugNamed("n.triple");
        triple.child(0).setFloat(x);
        triple.child(1).setFloat(y);
        triple.child(2).setFloat(z);
    }

    ApiNodeGraph* graph = nullptr;
    ApiNode* target = nullptr;
    ApiTimeSampling sampling;
    // The window covers frame 1 with one sample and points at `sampling`. A test that widens it
    // also has to give `sampling` a time for each sample.
    FrameWindow window{1, 1, 1, &sampling};
};

TEST(FrameWindow, GivesEveryWholeFrameAllItsSamples)
{
    const auto times = [](double start, double end, int samples) {
        return FrameWindow{start, end, samples}.sampleTimes();
    };
    // The last frame gets its later samples too, even beyond the end: two samples of frame 10 are
    // 10 and 10.5.
    EXPECT_THAT(times(10, 10, 2), ElementsAre(10, 10.5));
    // Frames are counted from the start in whole steps: 10.9 doesn't reach 11, so one frame
    // remains, while 9.5 to 10.5 holds two.
    EXPECT_THAT(times(10, 10.9, 2), ElementsAre(10, 10.5));
    EXPECT_THAT(times(9.5, 10.5, 1), ElementsAre(9.5, 10.5));
    EXPECT_THAT(times(10, 9, 1), IsEmpty());
    EXPECT_THAT(times(10, 10, 0), IsEmpty());
}

TEST_F(PinValues, OnlyAWindowOfOneFrameShowsAValueThatIsNotKeyedYet)
{
    // The getAttr evaluates the curve at frame 1 before the 9 is set. Otherwise the pending
    // evaluation could put the keyed 2 back over it.
    mel("setKeyframe -t 1 -v 2 n.number; setKeyframe -t 2 -v 4 n.number; currentTime 1; getAttr n.number; setAttr n.number 9");
    ASSERT_TRUE(send({{Pin::Omega, attribute("number"), kFloat}}));
    EXPECT_EQ(target->getPinFloat(Pin::Omega), 9);

    // With two frames the values come from the curve, 2 and 4, and the unkeyed 9 no longer counts.
    window.endFrame = 2;
    sampling.times = {0, 1};
    ASSERT_TRUE(send({{Pin::Omega, attribute("number"), kFloat}}));
    EXPECT_THAT(target->inputNode(Pin::Omega)->getElements<Vec3<float>>(Attr::Value),
                ElementsAre(Field(&Vec3<float>::x, 2), Field(&Vec3<float>::x, 4)));
}

TEST_F(PinValues, ColoursReachAnIntPinTruncatedAndSaturated)
{
    const auto sent = [&](float red, float green, float blue) {
        setTriple(red, green, blue);
        EXPECT_TRUE(send({{Pin::Octaves, attribute("triple"), kColorCode}}));
        return target->inputNode(Pin::Octaves)->getInt3(Attr::Value);
    };
    using Ints = std::numeric_limits<int>;
    // Colours are scaled by 255 and cut, not rounded or clamped to 255: 1.5 gives 382.5 and so
    // 382, 0.5 gives 127, and 0.999 gives 254.
    EXPECT_EQ(sent(1.5f, 0.5f, 0.999f), (Vec3<int>{382, 127, 254}));
    // A plain cast of these floats to int would be undefined in C++, so the conversion has to
    // settle them itself: not-a-number becomes 0 and the others the nearest limit.
    EXPECT_EQ(sent(std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f), (Vec3<int>{0, Ints::max(), Ints::min()}));
}

TEST_F(PinValues, DirectionsAreNormalisedForPinsOnly)
{
    const auto sent = [&] {
        EXPECT_TRUE(send({{Pin::Omega, attribute("triple"), kDirectionCode}}));
        return target->inputNode(Pin::Omega)->getFloat3(Attr::Value);
    };
    // The triple is still zero and has no direction; it must arrive as zero and not as the result
    // of a division by its length.
    EXPECT_EQ(sent(), (Vec3<float>{0, 0, 0}));
    // The length is 5, so the pin gets 0.6 and 0.8. The attribute further down gets the same
    // triple as it is.
    setTriple(3, 4, 0);
    EXPECT_THAT(sent(), FieldsAre(FloatEq(0.6f), FloatEq(0.8f), 0));

    ApiNode* value = ApiNode::create(Type::FloatValue, graph);
    const PinDataAttr inputs[] = {{Attr::Value, attribute("triple"), kDirectionCode}};
    EXPECT_TRUE(Sampling::setAttrAnimValues(inputs, nodeNamed("n"), window, value));
    EXPECT_EQ(value->getFloat3(Attr::Value), (Vec3<float>{3, 4, 0}));
}

TEST_F(PinValues, WhatCannotBeSentLeavesThePinsAsTheyWere)
{
    mel("setAttr n.number 0.25; setAttr n.whole 7");
    const PinDataPin omega{Pin::Omega, attribute("number"), kFloat};
    const PinDataPin octaves{Pin::Octaves, attribute("whole"), kInt};
    const std::string before = engine::control::dump(target);

    // An int for the float pin and a float for the int pin are passed over without counting as a
    // failure.
    EXPECT_TRUE(send({{Pin::Omega, attribute("whole"), kInt}, {Pin::Octaves, attribute("number"), kFloat}}));
    // The window now ends before it starts and holds no sample, which does count as a failure.
    window.endFrame = 0;
    EXPECT_FALSE(send({omega}));
    window.endFrame = 1;
    EXPECT_EQ(engine::control::dump(target), before);

    // With nothing linked to the pin, sending a whole number has to create an IntValue node, and
    // that creation is made to fail.
    target->connectTo(Pin::Octaves, nullptr);
    engine::control::setFailures({.nodeCreation = {Type::IntValue}});
    // Inputs are sent in order up to the first failure. With the failing one first, the other is
    // not reached; with it last, the value already written stays.
    EXPECT_FALSE(send({octaves, omega}));
    EXPECT_NE(target->getPinFloat(Pin::Omega), 0.25f);
    EXPECT_FALSE(send({omega, octaves}));
    EXPECT_EQ(target->getPinFloat(Pin::Omega), 0.25f);
}

TEST_F(PinValues, AConstantNeverOverwritesALinkedTextureAndEqualDataWritesNothing)
{
    NodeVantorBase& node = *NodeVantorBase::of(nodeNamed("n"));
    ApiNode* clamp = ApiNode::create(Type::ClampTexture, graph);
    ApiNode* upstream = ApiNode::create(Type::FloatTexture, graph);
    upstream->set(Attr::Value, 0.75f);

    DataTexture data;
    data.m_pNode = upstream;
    node.setPinValue(Pin::Max, &data, clamp);
    EXPECT_EQ(clamp->inputNode(Pin::Max), upstream);

    // The constant has to replace the link. Written through it, the 0.5 would change the upstream
    // texture and whatever else uses it.
    data.m_pNode = nullptr;
    data.m_Value = VantorValue::floatTexture(0.5f);
    node.setPinValue(Pin::Max, &data, clamp);
    EXPECT_EQ(clamp->getPinFloat(Pin::Max), 0.5f);
    EXPECT_EQ(upstream->getFloat(Attr::Value), 0.75f);

    // Taking the counters also resets them, so the count below covers the repeated call only.
    engine::control::takeCounters();
    node.setPinValue(Pin::Max, &data, clamp);
    EXPECT_EQ(engine::control::takeCounters().attributeWrites, 0u);

    data.m_pNode = ApiNode::create(Type::DiffuseMaterial, graph);
    node.setPinValue(Pin::Max, &data, clamp);
    EXPECT_EQ(clamp->getPinFloat(Pin::Max), 0.5f) << "a link that the pin refuses changes nothing";
    // No data at all, unlike a refused link, clears the pin.
    node.setPinValue(Pin::Max, nullptr, clamp);
    EXPECT_EQ(clamp->inputNode(Pin::Max), nullptr);
}

} // namespace
