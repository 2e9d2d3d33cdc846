// The passes node, beyond what its table says: the preview pass, the ids of the slots and the channel names.
#include "support/PluginFixture.h"

#include <vantor/ApiInfo.h>
#include <vantor/ApiNode.h>
#include <vantor/ApiRenderEngine.h>

using namespace Vantor;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Sets the preview slot of a vantorPasses node and looks at both ends of the result: the switches
// on the engine node, through preview(), and the passes that the engine is asked to tonemap,
// through tonemapped(). The second reads state of the engine as a whole, so preview() has to run
// before it. A restart drops the scene, and the node is then created anew.
class Passes : public PluginFixture {
protected:
    static std::vector<unsigned> tonemapped()
    {
        ApiArray<RenderPassId> passes;
        ApiRenderEngine::asyncTonemapRenderPasses(passes);
        // The ids are copied out before the passes are given back to the engine, which happens
        // only if there were any.
        const std::vector<unsigned> ids(passes.begin(), passes.end());
        if (!ids.empty())
            ApiRenderEngine::freeTonemapPasses(passes);
        return ids;
    }

    /// The switches that are on in the engine after the slot became the preview pass.
    static std::vector<unsigned> preview(int slot)
    {
        mel("setAttr passes.PCurRenderPass " + std::to_string(slot));
        const ApiNode& node = computed("passes.outPasses");
        std::vector<unsigned> pins;
        for (const ApiRenderPassInfo& pass : ApiInfo::renderPasses()) {
            // Some passes have no pin to switch them on, and these cannot show up in the result.
            if (pass.pin && node.getPinBool(*pass.pin))
                pins.push_back(*pass.pin);
        }
        return pins;
    }
};

TEST_F(Passes, EverySlotPreviewsItsEnginePass)
{
    // The index is the slot and the value the engine's id. The two part at slot 16, which stands
    // for pass 32; slot 38 stands for 1000.
    const unsigned ids[] = {0,    1,    2,    3,    4,    5,    6,    7,    8,    9,    10,   11,   12,   13,
                            14,   15,   32,   33,   34,   35,   36,   37,   38,   39,   31,   43,   44,   45,
                            46,   47,   76,   49,   74,   75,   16,   17,   18,   20,   1000, 1001, 1008, 1002,
                            1004, 1006, 1007, 1009, 1012, 1013, 1005, 1003, 1011, 1010, 1014, 1015, 1017, 1024,
                            21,   22,   23,   58,   66,   24,   59,   67,   25,   60,   68,   26,   61,   69,
                            27,   62,   70,   28,   63,   71,   29,   64,   72,   30,   65,   73,   2005, 2001,
                            2006, 2002, 2003, 2004, 2007, 1016, 1018, 1019, 1020, 1021, 1022, 1023};
    mel("createNode vantorPasses -n passes");
    for (int slot = 0; slot < std::ssize(ids); ++slot) {
        preview(slot);
        EXPECT_THAT(tonemapped(), ElementsAre(ids[slot])) << "slot " << slot;
    }
}

TEST_F(Passes, ThePreviewPassIsRenderedWithoutItsSwitchButShownOnlyToAUser)
{
    mel("createNode vantorPasses -n passes; setAttr passes.PEmitEn 1");
    // Pin 155 belongs to PEmitEn, which the user switched on; 276 comes from slot 3 alone, as
    // PDiffuse stays off.
    EXPECT_THAT(preview(3), ElementsAre(155, 276));
    EXPECT_FALSE(melInt("getAttr passes.PDiffuse"));
    EXPECT_THAT(preview(40), ElementsAre(155, 195));
    // Slot 25 adds no switch, and the one of slot 40 before it is off again.
    EXPECT_THAT(preview(25), ElementsAre(155));

    restartWithPlugin(true);
    mel("createNode vantorPasses -n passes");
    // In batch the pass of the slot is still rendered, yet nothing is tonemapped for display.
    EXPECT_THAT(preview(3), ElementsAre(276));
    EXPECT_THAT(tonemapped(), IsEmpty());
}

TEST_F(Passes, ChannelsStartWithTheEnginesNamesAndKeepTheUsers)
{
    mel("createNode vantorPasses -n passes");
    EXPECT_EQ(melString("getAttr passes.pchname_beauty"), "");
    EXPECT_EQ(melString("getAttr passes.pchname_denoiseOut"), ApiInfo::renderPassInfo(Pass::DenoiserOutput)->name);
    EXPECT_EQ(melString("getAttr passes.pchname_vnorm"), ApiInfo::renderPassInfo(Pass::VertexNormals)->name);

    // Evaluating first leaves the new channel name as the one change to be counted.
    computed("passes.outPasses");
    engine::control::takeCounters();
    mel("setAttr -type \"string\" passes.pchname_vnorm \"N\"; dgeval passes.outPasses");
    EXPECT_EQ(engine::control::takeCounters().attributeWrites, 0u);

    // Both ways of making a node from another's values, a copy and a reopened file, must not put
    // the engine's name back.
    mel("duplicate -n copy passes; file -rename passes.ma; file -s; file -f -o passes.ma");
    EXPECT_EQ(melString("getAttr passes.pchname_vnorm"), "N");
    EXPECT_EQ(melString("getAttr copy.pchname_vnorm"), "N");
}

TEST_F(Passes, ValuesThatCannotBeReadAreSentAsTheirFallbacks)
{
    mel("createNode vantorPasses -n passes; setAttr passes.PEmitEn 1; setAttr passes.ZDmax 9");
    // The fault stays on for every read, so even the switch and the slot set by the user are lost.
    host::control::injectFault({.call = "inputValue", .times = -1});
    EXPECT_THAT(preview(3), IsEmpty());
    const ApiNode& node = engineNode("passes");
    EXPECT_EQ(node.getPinInt(Pin::CryptomatteSeedFactor), 6);
    // The fallback is 5 and not the 9 set above.
    EXPECT_EQ(node.getPinFloat(Pin::ZDepthMax), 5.0f);
    EXPECT_FALSE(node.getPinBool(Pin::Bump));
}

} // namespace
