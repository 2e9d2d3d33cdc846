// A batch run steps the engine through the render layers of a list.
#include "settings/NodeLayer.h"
#include "support/LinkedPluginFixture.h"

#include <vantor/ApiNode.h>

using namespace Vantor;

namespace {

// The layer's own id is 7, so reading 7 back means that no listed layer is active.
class BatchLayers : public LinkedPluginFixture {
protected:
    void SetUp() override
    {
        LinkedPluginFixture::SetUp();
        mel("createNode vantorRenderLayer -n layer; setAttr layer.LayerId 7");
    }

    static NodeLayer& layer() { return *NodeVantorBase::of<NodeLayer>(nodeNamed("layer")); }

    // Returns how many layers the run will visit. The first of them becomes active only with the
    // next call to setNextBatchLayer.
    static std::uint64_t start(const std::string& list)
    {
        mel("setAttr -type \"string\" layer.BatchLayers \"" + list + "\"");
        return layer().initBatchLayersSet();
    }
};

TEST_F(BatchLayers, VisitsEachListedLayerOnceInOrderThenRestoresTheActiveOne)
{
    // Ids are sorted, repeats dropped and spaces around them ignored. Entries that are not whole
    // numbers, or do not fit an int, are left out. If nothing remains, the run visits the active
    // layer, 7.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"3,1,2,3", {1, 2, 3}},        {"2, x, 5", {2, 5}}, {"0, -4,300 ", {-4, 0, 300}}, {"", {7}},
        {"a,1.5,1 2,9999999999", {7}},
    };
    for (const auto& [list, expected] : cases) {
        SCOPED_TRACE(list);
        std::uint64_t pending = start(list);
        EXPECT_EQ(pending, expected.size());
        for (const int id : expected) {
            // The result counts the layer just set: for "3,1,2,3" the calls return 3, 2, 1 and
            // then 0, which also restores 7.
            EXPECT_EQ(layer().setNextBatchLayer(), pending--);
            EXPECT_EQ(layer().currentLayer(), id);
        }
        EXPECT_EQ(layer().setNextBatchLayer(), 0u);
        EXPECT_EQ(layer().currentLayer(), 7);
    }
    EXPECT_EQ(layer().setNextBatchLayer(), 0u);
}

TEST_F(BatchLayers, HoldsBackOnlyTheLayerIdUntilTheRunIsEnded)
{
    start("2,3");
    layer().setNextBatchLayer();
    mel("setAttr layer.LayerId 9; setAttr layer.Invert 1; setAttr layer.Mode 2");
    EXPECT_EQ(layer().currentLayer(), 2);
    EXPECT_TRUE(engineNode("layer").getPinBool(Pin::Invert));
    EXPECT_EQ(engineNode("layer").getPinInt(Pin::Mode), 2);

    // Ending the run brings back the id from before it, 7. The 9 set meanwhile reaches the engine
    // only with the next edit of the layer.
    layer().endBatchRun();
    EXPECT_EQ(layer().currentLayer(), 7);
    EXPECT_EQ(layer().setNextBatchLayer(), 0u);
    mel("setAttr layer.Invert 0");
    EXPECT_EQ(layer().currentLayer(), 9);
}

TEST_F(BatchLayers, EndsWhenThereIsNoEngineNode)
{
    engine::control::setFailures({.nodeCreation = {Type::RenderLayer}});
    start("2,3");
    EXPECT_EQ(layer().setNextBatchLayer(), 0u);
    EXPECT_EQ(layer().currentLayer(), 7);

    // A run that ended for want of an engine node does not resume once nodes can be created again.
    engine::control::setFailures({});
    EXPECT_EQ(layer().setNextBatchLayer(), 0u);
    EXPECT_EQ(layer().currentLayer(), 7);
}

} // namespace
