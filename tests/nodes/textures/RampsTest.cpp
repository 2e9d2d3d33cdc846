/*
 * Drives the ramp nodes with MEL commands and checks the numbers and links that arrive on the
 * engine node's pins. Tests write sparse entries of ramp.cel through setStop, then read the
 * computed node back through sent as one flat list. Stops are ordered by position, so the first
 * and last colours land on Min and Max, and the ones between on pins at the end of the node.
 */
#include "support/PluginFixture.h"

#include <vantor/ApiNode.h>

using namespace Vantor;
using testing::ElementsAre;

namespace {

class Ramps : public PluginFixture {
protected:
    static void setStop(int index, double position, double red)
    {
        const std::string stop = "ramp.cel[" + std::to_string(index) + "]";
        mel("setAttr " + stop + ".position " + std::to_string(position) + "; setAttr " + stop + ".color " +
            std::to_string(red) + " 0 0");
    }

    /// The first stop's red, the position and red of each middle one, and the last one's red.
    static std::vector<float> sent(const std::string& output = "ramp.outTex")
    {
        const ApiNode& ramp = computed(output);
        std::vector<float> numbers = {ramp.getPinFloat3(Pin::Min).x};
        // Each middle stop takes two pins, position then colour, at the very end of the node. With
        // a StopCount of 2 the loop reads the last four pins; with 0 it reads none, leaving two
        // numbers.
        for (std::uint32_t pin = ramp.pinCount() - 2 * ramp.getInt(Attr::StopCount); pin < ramp.pinCount(); ++pin)
            numbers.push_back(ramp.getPinFloat3(PinRef(pin)).x);
        numbers.push_back(ramp.getPinFloat3(Pin::Max).x);
        return numbers;
    }
};

TEST_F(Ramps, SendTheirDistinctStopsInOrder)
{
    for (const std::string type : {"vantorGradientTexture", "vantorToonRampTexture", "vantorVolumeGradient"}) {
        SCOPED_TRACE(type);
        const std::string output = type == "vantorVolumeGradient" ? "ramp.outMedium" : "ramp.outTex";
        mel("createNode " + type + " -n ramp");
        EXPECT_THAT(melNumbers("getAttr -mi ramp.cel"), ElementsAre(0, 1));
        EXPECT_THAT(sent(output), ElementsAre(0, 1));

        setStop(0, 0.5, 0.1);
        setStop(1, 0.5, 0.2);
        // Stops at equal positions collapse into one, and the higher index wins, so 0.2 hides 0.1.
        // The single stop left fills Min while Max still reads 1.
        EXPECT_THAT(sent(output), ElementsAre(0.2f, 1));
        setStop(4, 0.9, 0.3);
        setStop(6, 0.1, 0.4);
        setStop(7, 0.25, 0.6);
        // Sorted by position the stops are 0.1, 0.25, 0.5 and 0.9; the outer two send no position.
        EXPECT_THAT(sent(output), ElementsAre(0.4f, 0.25f, 0.6f, 0.5f, 0.2f, 0.3f));

        mel("for ($i in {1, 4, 6, 7}) removeMultiInstance (\"ramp.cel[\" + $i + \"]\")");
        EXPECT_THAT(sent(output), ElementsAre(0.1f, 1));
        EXPECT_EQ(melNumber("getAttr ramp.cel[0].position"), 0.5);
        mel("delete ramp");
    }
}

TEST_F(Ramps, NeverOverwriteATextureThatFedAStop)
{
    mel("createNode vantorGradientTexture -n ramp; createNode vantorRGBSpectrumTexture -n paint;"
        "connectAttr paint.outTex ramp.cel[1].Texture");
    computed("ramp.outTex");
    EXPECT_EQ(engineNode("ramp").inputNode(Pin::Max), &engineNode("paint"));
    const std::string paint = engine::control::dump(&engineNode("paint"));

    setStop(2, 1, 0.25);
    mel("setAttr ramp.cel[1].position 0.5");
    // Entry 1 has moved to the middle and entry 2 took its place on Max. Were 0.25 written while
    // paint was still linked there, it would end up in paint.
    EXPECT_EQ(sent().back(), 0.25f);
    EXPECT_EQ(engineNode("ramp").inputNodeIx(engineNode("ramp").pinCount() - 1), &engineNode("paint"));
    mel("disconnectAttr paint.outTex ramp.cel[1].Texture");
    EXPECT_THAT(sent(), ElementsAre(0, 0.5f, 1, 0.25f));
    EXPECT_EQ(engine::control::dump(&engineNode("paint")), paint);
}

TEST_F(Ramps, KeepExactlyTheirStopsInACopyAndAReopen)
{
    mel("createNode vantorGradientTexture -n ramp");
    setStop(3, 0.2, 0.25);
    setStop(5, 0.8, 0.75);
    // With the two default entries gone, a copy or reopened scene that created them again would
    // send four stops.
    mel("removeMultiInstance ramp.cel[0]; removeMultiInstance ramp.cel[1]");
    EXPECT_THAT(sent(), ElementsAre(0.25f, 0.75f));

    const std::size_t items = engine::control::liveItemCount();
    mel("duplicate -n twin ramp");
    EXPECT_THAT(sent("twin.outTex"), ElementsAre(0.25f, 0.75f));
    mel("delete twin");
    EXPECT_EQ(engine::control::liveItemCount(), items);

    const std::string scene = '"' + tempPath("scene.ma") + '"';
    mel("file -rename " + scene + "; file -save -type mayaAscii; file -f -o " + scene);
    EXPECT_THAT(sent(), ElementsAre(0.25f, 0.75f));
    mel("file -f -new; file -import " + scene);
    EXPECT_THAT(sent(), ElementsAre(0.25f, 0.75f));
}

TEST_F(Ramps, TellTheWidgetTheirInterpolationAtIdleTime)
{
    mel("createNode vantorGradientTexture -n ramp");
    for (const int interpolation : {1, 3}) {
        mel("setAttr ramp.GradInterp " + std::to_string(interpolation));
        host::control::pumpIdle();
        EXPECT_EQ(melInt("getAttr ramp.cel[1].dummy"), interpolation != 1);
        // No idle work runs between the duplicate and the read, so the copy must carry the flag
        // already.
        EXPECT_EQ(melInt("duplicate -n twin ramp; getAttr twin.cel[1].dummy"), interpolation != 1);
        mel("delete twin");
    }
    // The node is deleted before idle work runs, so the pump comes after the ramp is gone.
    mel("setAttr ramp.GradInterp 1; delete ramp");
    host::control::pumpIdle();
}

} // namespace
