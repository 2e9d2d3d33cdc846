/*
 * Checks the table of node types, pins, attributes and render passes for consistency, without
 * rendering anything. Three of the tests walk the rows, so a new row is checked as soon as it is
 * in the table. The last one holds single entries to known values, found by id and by name, and
 * makes sure that a failed lookup gives null.
 */
#include "graph/TypeTable.h"

#include <vantor/ApiInfo.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace engine;
using namespace Vantor;

namespace {

template <class Rows, class Id>
void expectDistinct(const Rows& rows, Id id)
{
    std::set<std::uint32_t> ids;
    std::set<std::string> names;
    for (const auto& row : rows) {
        // insert() reports false for a value that is already in the set, so the message names the
        // second row of a clash.
        EXPECT_TRUE(ids.insert(row.*id).second) << "the id of " << row.name << " is taken";
        EXPECT_TRUE(names.insert(row.name).second) << "the name " << row.name << " is taken";
    }
}

void expectFittingDefault(const PinSpec& pin)
{
    SCOPED_TRACE(pin.name);
    if (pin.defaultNode == Type::None)
        return;
    const NodeSpec* node = findNodeSpec(pin.defaultNode);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->output, pin.type);
    for (const double component : pin.defaultValue) {
        EXPECT_GE(component, pin.minimum);
        EXPECT_LE(component, pin.maximum);
    }
    // An enum has its value in the first component, and exactly one item must carry it: none would
    // be an unknown choice, two an ambiguous one.
    if (pin.type == PinType::Enum) {
        EXPECT_EQ(std::ranges::count(pin.enumItems, pin.defaultValue[0], &EnumItem::value), 1);
    }
}

TEST(TypeTable, IdsAndNamesAreUnique)
{
    expectDistinct(nodeSpecs(), &NodeSpec::type);
    expectDistinct(ApiInfo::renderPasses(), &ApiRenderPassInfo::id);
    for (const NodeSpec& node : nodeSpecs()) {
        SCOPED_TRACE(node.name);
        // Pin ids are distinct only within their node: 123 occurs in both type 87 and type 47
        // below, with different pin types.
        expectDistinct(node.pins, &PinSpec::id);
        expectDistinct(node.attributes, &AttributeSpec::id);
    }
}

TEST(TypeTable, DefaultsFitTheirPins)
{
    for (const NodeSpec& node : nodeSpecs()) {
        SCOPED_TRACE(node.name);
        std::ranges::for_each(node.pins, expectFittingDefault);
        std::ranges::for_each(node.indexed.pins, expectFittingDefault);
    }
}

TEST(TypeTable, EveryNodeHasAPinToPlugInto)
{
    // These two outputs pass without a pin that takes them. Pins of linkers do not count as a
    // place to plug into, yet the outputs of linkers are checked like the rest.
    std::set<NodePinType> accepted{PinType::None, PinType::RenderTarget};
    for (const NodeSpec& node : nodeSpecs()) {
        if (node.role == NodeRole::InputLinker || node.role == NodeRole::OutputLinker)
            continue;
        for (const PinSpec& pin : node.pins)
            accepted.insert(pin.type);
    }
    for (const NodeSpec& node : nodeSpecs())
        EXPECT_TRUE(accepted.contains(node.output)) << node.name;
}

TEST(TypeTable, LookupsFindWhatIsThereAndNothingElse)
{
    EXPECT_EQ(findPinSpec(*findNodeSpec(NodeType{87}), PinId{123})->type, PinType::Float);
    EXPECT_EQ(findPinSpec(*findNodeSpec(NodeType{47}), PinId{123})->type, PinType::Texture);
    EXPECT_EQ(findNodeSpec("GeometryOutputLinker"), findNodeSpec(NodeType{30012}));
    EXPECT_EQ(findNodeSpec(NodeType{20007})->output, PinType::Material);
    EXPECT_EQ(findNodeSpec(Type::None), nullptr);
    EXPECT_EQ(findPinSpec(*findNodeSpec(Type::NoiseTexture), Pin::Diffuse), nullptr);

    EXPECT_EQ(ApiInfo::renderPasses().size(), 96u);
    EXPECT_EQ(ApiInfo::renderPassInfo(RenderPassId{1003})->pin, PinId{197});
    EXPECT_EQ(ApiInfo::renderPassInfo(RenderPassId{19}), nullptr);
}

} // namespace
