/*
 * Creates nodes and answers questions about their types and pins. The methods resolve their handle
 * through an ApiCall and give a neutral result, such as null, zero or an empty struct, when that
 * yields nothing. Pins are looked up in two ways: findPin and hasPin treat a missing pin as an
 * ordinary answer, while pinType and pinInfo go through requirePin, which logs an error.
 */
#include <vantor/ApiNode.h>

#include "PinAccess.h"
#include "graph/Graph.h"

#include <algorithm>

using namespace engine;

namespace Vantor {
namespace {

// Limits the number before the cast, because converting a double that is out of range is
// undefined: 1e12 becomes 2147483647 as an int. The lower bound is lowest(), since min() of a
// float is its smallest positive normal value. Fractions are cut for integers, so 0.7 becomes 0.
template <class T>
T clampTo(double number)
{
    return static_cast<T>(std::clamp<double>(number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

template <class T>
ApiNumberPinInfo<T> numberInfo(const PinSpec& spec)
{
    const auto [x, y, z] = spec.defaultValue;
    return {spec.dimensions, spec.isColor, clampTo<T>(spec.minimum), clampTo<T>(spec.maximum),
            Vec3<T>{clampTo<T>(x), clampTo<T>(y), clampTo<T>(z)}};
}

} // namespace

ApiNode* ApiNode::create(NodeType type, ApiNodeGraph* graph, bool configurePins)
{
    const ApiCall call;
    Graph* owner = call.graph(graph);
    // Nothing is made without a graph to own it. The graph takes the node over, and the caller
    // gets only a handle.
    std::unique_ptr<Node> node = owner ? makeNode(call, type, configurePins) : nullptr;
    return node ? owner->add(std::move(node)).asNode()->handle() : nullptr;
}

NodeType ApiNode::type() const
{
    const ApiCall call;
    const Node* node = call.node(this);
    return node ? node->type() : Type::None;
}

ApiNodeInfo ApiNode::info() const
{
    const ApiCall call;
    const Node* node = call.node(this);
    return node ? ApiNodeInfo{node->type(), node->spec().output, node->typeName()} : ApiNodeInfo{};
}

std::uint32_t ApiNode::pinCount() const
{
    const ApiCall call;
    const Node* node = call.node(this);
    return node ? node->pins().size() : 0;
}

std::uint32_t ApiNode::dynPinCount() const
{
    const ApiCall call;
    const Node* node = call.node(this);
    return node ? node->dynamicPins().size() : 0;
}

bool ApiNode::hasPin(PinRef pin) const
{
    std::uint32_t index = 0;
    return findPin(pin, index);
}

// The index is written only when the pin is found, so on failure the caller's variable keeps its
// old value.
bool ApiNode::findPin(PinRef pin, std::uint32_t& index) const
{
    const ApiCall call;
    const Node* node = call.node(this);
    const InputPin* found = node ? engine::findPin(*node, pin) : nullptr;
    if (found)
        index = found->index();
    return found != nullptr;
}

bool ApiNode::addDynamicPinForLoading(NodePinType type, const char* name)
{
    const ApiCall call;
    Node* node = call.node(this);
    if (!node)
        return false;
    // A null name is treated as an empty one, and both are refused. So are a name that a dynamic
    // pin of the node already has and nodes that derive their dynamic pins themselves.
    const std::string pinName = name ? name : "";
    if (node->derivesDynamicPins() || pinName.empty() || node->findDynamicPin(pinName)) {
        call.error(node->describe() + " can't gain a pin \"" + pinName + "\"");
        return false;
    }
    node->addDynamicPin({.name = pinName, .label = pinName, .type = type});
    return true;
}

NodePinType ApiNode::pinType(PinRef pin) const
{
    const ApiCall call;
    const InputPin* found = requirePin(call, this, pin);
    return found ? found->spec().type : PinType::None;
}

ApiNodePinInfo ApiNode::pinInfo(PinRef pin) const
{
    const ApiCall call;
    const InputPin* found = requirePin(call, this, pin);
    if (!found)
        return {};
    const PinSpec& spec = found->spec();
    // The infos are filled for every pin type from the same default, and the type tells the caller
    // which one counts. A default of 0.7 reads as true, as 0.7 for float, and as 0 for int and
    // enum.
    ApiNodePinInfo info{.id = spec.id,
                        .type = spec.type,
                        .name = spec.name,
                        .label = spec.label,
                        .defaultNodeType = constantNodeType(spec),
                        .boolInfo = {spec.defaultValue[0] != 0},
                        .floatInfo = numberInfo<float>(spec),
                        .intInfo = numberInfo<int>(spec),
                        .enumInfo = {clampTo<int>(spec.defaultValue[0])},
                        .stringInfo = {spec.isFileName, spec.defaultText}};
    for (const EnumItem& item : spec.enumItems)
        info.enumInfo.entries.push_back({item.value, item.label});
    return info;
}

} // namespace Vantor
