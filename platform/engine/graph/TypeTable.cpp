/*
 * Builds the node and graph descriptions on first use and answers lookups into them. The node
 * table is gathered from the family functions, and a lookup gives a pointer into the data it
 * searched, or null. Node types are found by number through a hash index, while names, graph
 * types, pins and attributes take a linear search. The last functions turn a pin type into the
 * node type that holds or carries it.
 */
#include "TypeTable.h"

#include "types/Families.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

using namespace Vantor;

namespace {

std::vector<NodeSpec> collectFamilies()
{
    using namespace types;
    std::vector<NodeSpec> all;
    for (auto family : {valueNodes, linkerNodes, targetNodes, kernelNodes, imagingNodes, cameraNodes, geometryNodes,
                        volumeNodes, environmentNodes, lightNodes, materialNodes, materialLayerNodes, mediumNodes,
                        textureNodes, operatorNodes, mappingNodes, displacementNodes})
        std::ranges::move(family(), std::back_inserter(all));
    return all;
}

// The result points into the searched data, not into a copy. A span may therefore be a temporary,
// but a container that owns its elements must outlive the pointer.
template <class Specs, class Key, class Projection>
const typename Specs::value_type* findBy(const Specs& specs, const Key& key, Projection projection)
{
    const auto found = std::ranges::find(specs, key, projection);
    return found == specs.end() ? nullptr : &*found;
}

} // namespace

// The tables are never freed: nodes point into them, and may be destroyed by another library's static destructor.

std::span<const NodeSpec> nodeSpecs()
{
    static const auto* specs = new std::vector(collectFamilies());
    return *specs;
}

std::span<const GraphSpec> graphSpecs()
{
    static const auto* specs = new std::vector<GraphSpec>{
        {GraphType::Standard, "Standard"},
        {GraphType::GeometryArchive, "GeometryArchive"},
        {GraphType::Root, "Root"},
        {GraphType::Script, "Script"},
    };
    return *specs;
}

const NodeSpec* findNodeSpec(NodeType type)
{
    static const auto* byType = [] {
        auto* index = new std::unordered_map<NodeType, const NodeSpec*>;
        // The index keeps addresses of table elements, which works because the table is complete
        // before the loop starts and never grows.
        for (const NodeSpec& spec : nodeSpecs())
            index->emplace(spec.type, &spec);
        return index;
    }();
    const auto found = byType->find(type);
    return found == byType->end() ? nullptr : found->second;
}

const NodeSpec* findNodeSpec(std::string_view name)
{
    return findBy(nodeSpecs(), name, [](const NodeSpec& spec) { return std::string_view(spec.name); });
}

const GraphSpec* findGraphSpec(NodeGraphType type)
{
    return findBy(graphSpecs(), type, &GraphSpec::type);
}

const PinSpec* findPinSpec(const NodeSpec& node, PinId id)
{
    return findBy(node.pins, id, &PinSpec::id);
}

const AttributeSpec* findAttributeSpec(std::span<const AttributeSpec> attributes, AttributeId id)
{
    return findBy(attributes, id, &AttributeSpec::id);
}

NodeType valueNodeType(NodePinType pinType)
{
    switch (pinType) {
    case PinType::Bool: return Type::BoolValue;
    case PinType::Float: return Type::FloatValue;
    case PinType::Int: return Type::IntValue;
    case PinType::Enum: return Type::EnumValue;
    case PinType::String: return Type::StringValue;
    case PinType::BitMask: return Type::BitMaskValue;
    case PinType::Transform: return Type::TransformValue;
    default: return Type::None;
    }
}

NodeType inputLinkerType(NodePinType pinType)
{
    // Linker types are numbered like the pin types, from a base: pin type 3 gives base + 3. The
    // sum isn't checked here, but `findNodeSpec` gives null for a type without a description.
    return NodeType{Type::InputLinkerBase + std::uint32_t{pinType}};
}

NodeType outputLinkerType(NodePinType pinType)
{
    return NodeType{Type::OutputLinkerBase + std::uint32_t{pinType}};
}

} // namespace engine
