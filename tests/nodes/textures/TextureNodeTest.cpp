// What all described nodes have in common beyond their tables, shown on a few textures.
#include "support/PluginFixture.h"

#include <control/Faults.h>
#include <vantor/ApiNode.h>

using namespace Vantor;
using testing::ElementsAre;

namespace {

using TextureNode = PluginFixture;

TEST_F(TextureNode, OwnsItsEngineNodeThroughRenameDuplicateAndDelete)
{
    mel("createNode vantorClampTexture -n a; createNode vantorNoiseTexture -n noise; connectAttr noise.outTex a.Max");
    // Both engine nodes are remembered by address, so the checks below can tell a node that was
    // kept from one that was built anew under the same name.
    const ApiNode& clamp = computed("a.outTex");
    const ApiNode* noise = clamp.inputNode(Pin::Max);

    mel("rename noise grain");
    host::control::pumpIdle();
    EXPECT_EQ(findEngineNode("grain"), noise);

    mel("duplicate -n b a");
    EXPECT_NE(&computed("b.outTex"), &clamp);

    mel("delete grain");
    EXPECT_FALSE(findEngineNode("grain"));
    // With its source deleted, the pin falls back to the value of the attribute a.Max itself.
    EXPECT_EQ(computed("a.outTex").getPinFloat3(Pin::Max).x, 1);
}

TEST_F(TextureNode, SamplesItsAnimationThroughTheTimeWarp)
{
    // The curve is linear from 0 to 100, so the value equals the frame it is sampled at. The warp
    // has a single key and therefore gives 20 at any time. At frame 10 the node must read 10
    // without the warp and 20 with it, though the current time never changes.
    mel("playbackOptions -min 1 -max 100; currentTime 10; setAttr vantorSettings.framesToPreCache 0;"
        "createNode vantorFloatTexture -n a; setKeyframe -t 0 -v 0 -ott linear a.Value; setKeyframe -t 100 -v 100 -itt linear a.Value;"
        "createNode animCurveTT -n warp; setAttr warp.ktv[0] 10 20; connectAttr warp.output time1.timewarpIn_Raw");
    EXPECT_FLOAT_EQ(computed("a.outTex").getFloat(Attr::Value), 10);
    mel("setAttr time1.enableTimewarp 1");
    EXPECT_FLOAT_EQ(computed("a.outTex").getFloat(Attr::Value), 20);
}

TEST_F(TextureNode, PacksASparseListAndLeavesUnconnectedPinsEmpty)
{
    mel("createNode vantorDisplacementMixerNode -n mixer; createNode vantorFloatTexture -n weight;"
        "createNode vantorDisplacementNode -n a; createNode vantorVertexDisplacementNode -n b;"
        "connectAttr a.outDisp mixer.dl[0].dsp; connectAttr b.outDisp mixer.dl[5].dsp; connectAttr weight.outTex mixer.dl[5].blw");
    // One entry for each pin, with a dash where nothing is linked. The mixer is computed anew on
    // every call, so each edit is seen.
    const auto links = [] {
        const ApiNode& mixer = computed("mixer.outDisp");
        Strings names;
        for (unsigned pin = 0; pin < mixer.pinCount(); ++pin)
            names.push_back(mixer.inputNodeIx(pin) ? mixer.inputNodeIx(pin)->name() : "-");
        return names;
    };
    // Each list entry takes two pins, displacement then weight. Entries 0 and 5 are packed next to
    // each other, so entry 5 lands on pins 2 and 3 and the unused indices take no room.
    EXPECT_THAT(links(), ElementsAre("a", "-", "b", "weight"));
    mel("disconnectAttr b.outDisp mixer.dl[5].dsp");
    // Entry 5 still exists through its weight, so it keeps its pair of pins and only the
    // displacement becomes empty.
    EXPECT_THAT(links(), ElementsAre("a", "-", "-", "weight"));
    mel("removeMultiInstance -b true mixer.dl[0]");
    // Removing entry 0 moves entry 5 down to pins 0 and 1; the -b flag lets the entry go although
    // it is still connected.
    EXPECT_THAT(links(), ElementsAre("-", "weight"));
}

// Each read that is made to fail is of an input that only the upstream node has, so the node downstream computes as
// usual and links whatever it is handed.
TEST_F(TextureNode, AFailedComputeHandsNothingDownstreamUntilItSucceeds)
{
    // One link from an upstream node to a downstream one. The failingRead is the upstream
    // attribute whose read is made to fail, input is the downstream attribute, and pin is where
    // its engine node holds the link.
    struct Case {
        std::string upstream, failingRead, output, downstream, input;
        PinId pin;
    };
    const Case cases[] = {
        {"vantorImageTexture", "File", "outTex", "vantorMixTexture", "Texture1", Pin::Texture1},
        {"vantorAlphaImageTexture", "File", "outTex", "vantorMixTexture", "Texture1", Pin::Texture1},
        {"vantorFloatImageTexture", "File", "outTex", "vantorMixTexture", "Texture1", Pin::Texture1},
        {"vantorImageTilesTexture", "explicitUvTiles", "outTex", "vantorMixTexture", "Texture1", Pin::Texture1},
        {"vantorNoiseTexture", "Projection", "outTex", "vantorMixTexture", "Texture1", Pin::Texture1},
        {"vantorRotationTransform", "RotationOrder", "outTransform", "vantorNoiseTexture", "Transform", Pin::Transform},
        {"vantorBoxProjection", "PosType", "outProj", "vantorNoiseTexture", "Projection", Pin::Projection},
        {"vantorGlossyMaterial", "Sheen", "outMaterial", "vantorMixMaterial", "Material1", Pin::Material1},
        {"vantorMaterialLayerDiffuse", "Transmission", "outMatLayer", "vantorGlossyMaterial", "MaterialLayer",
         Pin::MaterialLayer},
        {"vantorTextureEmission", "Efficiency", "outEmission", "vantorDiffuseMaterial", "Emission", Pin::Emission},
        {"vantorAbsorptionMedium", "Absorption", "outMedium", "vantorDiffuseMaterial", "Medium", Pin::Medium},
        {"vantorDisplacementNode", "Texture", "outDisp", "vantorDiffuseMaterial", "Displacement", Pin::Displacement},
        {"vantorRoundEdgesNode", "Mode", "outRoundEdges", "vantorDiffuseMaterial", "RoundEdges", Pin::RoundEdges},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upstream);
        mel("createNode " + c.upstream + " -n up; createNode " + c.downstream + " -n down; connectAttr up." + c.output +
            " down." + c.input);
        // The downstream output follows from the type's ending: vantorDiffuseMaterial gives
        // outMaterial, vantorMixTexture gives outTex. A new row with a downstream node of another
        // kind needs a further case here.
        const std::string downstream = c.downstream.ends_with("Material") ? "down.outMaterial" : "down.outTex";
        const int fired = host::control::firedFaults();
        host::control::injectFault({.call = "MDataBlock::input", .detail = c.failingRead, .times = -1});
        EXPECT_FALSE(computed(downstream).inputNode(c.pin));
        // An empty pin alone could have another cause; the risen count shows that the injected
        // failure was really reached.
        EXPECT_GT(host::control::firedFaults(), fired);

        host::control::clearFaults();
        // Clearing the fault changes nothing that Maya tracks, so the output is marked dirty by
        // hand to make it compute again.
        mel("dgdirty up." + c.output);
        EXPECT_EQ(computed(downstream).inputNode(c.pin), &engineNode("up"));

        // A node that has been linked once stays linked through a failure: the engine node is the same.
        host::control::injectFault({.call = "MDataBlock::input", .detail = c.failingRead, .times = -1});
        mel("dgdirty up." + c.output);
        EXPECT_EQ(computed(downstream).inputNode(c.pin), &engineNode("up"));
        host::control::clearFaults();
        // Every row uses the names up and down, so both must be free before the next one.
        mel("delete up down");
    }
}

} // namespace
