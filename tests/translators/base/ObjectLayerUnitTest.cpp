/*
 * Checks which values of a Maya shape arrive at which pins of its object layer in the engine. A
 * test loads a cube, edits it and reads the pins back; layer() is looked up afresh for each
 * reading, so the result is what the latest edit left. constants() puts the unkeyed values into
 * one list, while keyed values and the linked transform are examined on the pin itself.
 */
#include "support/TranslationFixture.h"

using namespace Vantor;
using testing::ElementsAre;

namespace {

class ObjectLayer : public TranslationFixture {
protected:
    // Pin 1 of the shape's wrapper holds the layer. The shape must have been translated before, as
    // the wrapper is used without a check.
    static ApiNode* layer()
    {
        ApiNode* wrapper = nullptr;
        TranslatorBase::getVntNode(nodeNamed("aShape"), &wrapper);
        return wrapper->inputNodeIx(1);
    }

    /// The constants on the pins 58, 21, 213, 513, 92, 262, 143, 297 (three) and 433.
    static Numbers constants()
    {
        const auto valueAt = [](unsigned pin) { return input(layer(), pin); };
        Numbers values{valueAt(58)->getFloat(Attr::Value)};
        for (const unsigned pin : {21, 213, 513})
            values.push_back(valueAt(pin)->getBool(Attr::Value));
        for (const unsigned pin : {92, 262, 143})
            values.push_back(valueAt(pin)->getInt(Attr::Value));
        const Vec3<int> color = valueAt(297)->getInt3(Attr::Value);
        for (const int value : {color.x, color.y, color.z, valueAt(433)->getInt(Attr::Value)})
            values.push_back(value);
        return values;
    }
};

TEST_F(ObjectLayer, EachAttributeReachesItsPinAndHidingResetsAllButTheLightLinks)
{
    load("polyCube -n a");
    EXPECT_THAT(constants(), ElementsAre(1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0x3FF));
    // The colour goes from 0..1 to 0..255 with rounding: 0.5 gives 127.5 and so 128. The light
    // links are bits, and olll3 clears bit 4: 0x3FF becomes 0x3EF.
    edit("setAttr aShape.ogv 0.25; setAttr aShape.ocv 0; setAttr aShape.olid 7; setAttr aShape.obgid 8;"
         "setAttr aShape.orndsd 9; setAttr aShape.orlpc 1 0.5 0; setAttr aShape.olll3 0");
    EXPECT_THAT(constants(), ElementsAre(0.25, 0, 1, 1, 7, 8, 9, 255, 128, 0, 0x3EF));
    // Here ollsn clears bit 0 and olll8 bit 9, which leaves 0x1EE.
    edit("setAttr aShape.osv 0; setAttr aShape.ollsn 0; setAttr aShape.olll8 0");
    EXPECT_THAT(constants(), ElementsAre(0.25, 0, 0, 1, 7, 8, 9, 255, 128, 0, 0x1EE));
    edit("setAttr aShape.odrtv 0");
    EXPECT_EQ(constants()[3], 0);
    edit("hide aShape");
    EXPECT_THAT(constants(), ElementsAre(1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0x1EE));
}

TEST_F(ObjectLayer, KeyedValuesAreAnimated)
{
    load("polyCube -n a; setKeyframe -t 1 -v 1 aShape.ogv aShape.ocv; setKeyframe -t 2 -v 0 aShape.ogv aShape.ocv", 2);
    EXPECT_THAT(input(layer(), 58)->sampleTimes(Attr::Value), ElementsAre(1 / 24.0f, 2 / 24.0f));
    EXPECT_THAT(elements<Vec3<float>>(input(layer(), 58), 185), ElementsAre(Vec3<float>{1}, Vec3<float>{0}));
    EXPECT_TRUE(input(layer(), 21)->isAnimated(Attr::Value));
}

TEST_F(ObjectLayer, TheBakingTransformIsLinkedOnlyWhileItIsConnected)
{
    load(
        "polyCube -n a; createNode vantorScaleTransform -n uvs; connectAttr uvs.outTransform aShape.vntBakGrTransform");
    EXPECT_EQ(input(layer(), 243), &engineNode("uvs"));
    edit("disconnectAttr uvs.outTransform aShape.vntBakGrTransform");
    EXPECT_EQ(input(layer(), 243), nullptr);
    edit("connectAttr uvs.outTransform aShape.vntBakGrTransform");
    // Deleting the source must cut the link as well, or the pin would keep a node that is gone.
    edit("delete uvs");
    EXPECT_EQ(input(layer(), 243), nullptr);
}

} // namespace
