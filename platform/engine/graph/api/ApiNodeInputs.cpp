// What is on a node's pins: links, pin-owned nodes and constants.
#include <vantor/ApiNode.h>

#include "PinAccess.h"
#include "graph/Copy.h"
#include "graph/State.h"

using namespace engine;

namespace Vantor {
namespace {

void refuse(const ApiCall& call, const InputPin& pin, const std::string& what)
{
    call.error(describe(pin) + " can't take " + what);
}

/// Null, with an error logged, when the node's output does not suit the pin.
Node* adopt(const ApiCall& call, InputPin& pin, std::unique_ptr<Node> node)
{
    if (!node)
        return nullptr;
    // The types must be equal; nothing is converted here. A refused node is destroyed on return,
    // as the unique_ptr still owns it, and the pin keeps what it had.
    if (node->spec().output == pin.spec().type)
        return &pin.own(std::move(node));
    refuse(call, pin, node->describe());
    return nullptr;
}

/// Whether `node` may be copied onto `pin` without the copy coming to depend on the pin's node.
bool copyFits(const InputPin& pin, const Node& node)
{
    // If the pin's node A feeds B, a copy of B would still depend on A, and placing it on a pin of
    // A would close a loop.
    return node.spec().output == pin.spec().type && !pin.node().feeds(node);
}

// A texture pin can hold two kinds of constant, so the value decides: Float gives FloatTexture,
// other value types give RgbTexture. For other pins the pin alone decides.
NodeType holderType(const PinSpec& pin, AttributeType valueType)
{
    if (pin.type == PinType::Texture)
        return valueType == AttrType::Float ? Type::FloatTexture : Type::RgbTexture;
    return constantNodeType(pin);
}

// The result is an empty Value when the pin is missing or its value can't be converted. Conversion
// itself is left to the caller's read.
Value readableValue(const ApiCall& call, const ApiNode* node, const PinRef& pin, AttributeType type)
{
    const InputPin* found = requirePin(call, node, pin);
    if (!found)
        return {};
    Value value = found->value();
    if (isConvertible(value.type(), type))
        return value;
    call.error(describe(*found) + " can't be read as " + layoutOf(type).name);
    return {};
}

} // namespace

ApiNode* ApiNode::inputNode(PinRef pin, bool followLinkers) const
{
    const ApiCall call;
    const InputPin* found = requirePin(call, this, pin);
    if (!found)
        return nullptr;
    const Node* node = followLinkers ? found->input() : found->source();
    return node ? node->handle() : nullptr;
}

void ApiNode::destinationNodes(ApiNodeArray& nodes) const
{
    // The names are gathered as well and dropped, so both overloads list the nodes in the same
    // order.
    std::vector<std::string> pinNames;
    destinationNodes(nodes, pinNames);
}

void ApiNode::destinationNodes(ApiNodeArray& nodes, std::vector<std::string>& pinNames) const
{
    nodes.clear();
    pinNames.clear();
    const ApiCall call;
    const Node* node = call.node(this);
    if (!node)
        return;
    // The arrays run in parallel: entry i of both describes one link. A node that takes this one
    // on two pins appears twice, with different pin names.
    for (const InputPin* pin : node->destinations()) {
        nodes.push_back(pin->node().handle());
        pinNames.push_back(pin->spec().name);
    }
}

bool ApiNode::canConnectTo(PinRef pin, const ApiNode* source, bool) const
{
    const ApiCall call;
    const InputPin* found = requirePin(call, this, pin);
    // A null source stands for clearing the pin, which is possible on any pin that exists.
    if (!found || !source)
        return found != nullptr;
    const Node* node = call.node(source);
    return node && found->accepts(*node);
}

bool ApiNode::connectTo(PinRef pin, ApiNode* source, bool evaluate, bool)
{
    const ApiCall call;
    InputPin* found = requirePin(call, this, pin);
    // The node is null both for a null source and for a handle that doesn't resolve. The next test
    // separates them: the first goes on to clear the pin, the second fails.
    Node* node = found && source ? call.node(source) : nullptr;
    if (!found || (source && !node))
        return false;
    if (node && !found->accepts(*node)) {
        // A refusal with equal types can only be about a cycle, so the message adds that reason.
        // Otherwise the pin's type and the node's description speak for themselves.
        const bool typeFits = node->spec().output == found->spec().type;
        refuse(call, *found, node->describe() + (typeFits ? ", which would close a cycle" : ""));
        return false;
    }
    // A null node removes the present link.
    found->link(node);
    if (evaluate)
        evaluateItem(found->node());
    return true;
}

ApiNode* ApiNode::createInternal(PinRef pin, NodeType type, bool configurePins, bool evaluate)
{
    const ApiCall call;
    InputPin* found = requirePin(call, this, pin);
    // Without a pin no node is made. A node of the wrong output type is made but refused by adopt,
    // and the call returns null.
    const Node* node = found ? adopt(call, *found, makeNode(call, type, configurePins)) : nullptr;
    if (!node)
        return nullptr;
    ApiNode* handle = node->handle();
    if (evaluate)
        evaluateItem(found->node());
    return handle;
}

ApiNode* ApiNode::copyFrom(PinRef pin, const ApiNode* source, bool evaluate)
{
    const ApiCall call;
    InputPin* found = requirePin(call, this, pin);
    const Node* original = found ? call.node(source) : nullptr;
    if (!original || state().failures.copying)
        return nullptr;
    if (!copyFits(*found, *original)) {
        refuse(call, *found, "a copy of " + original->describe());
        return nullptr;
    }
    Copier copier;
    ApiNode* handle = found->own(copier.cloneNode(*original)).handle();
    // As in copyInto, links are made last, once the copy has its place.
    copier.link();
    if (evaluate)
        evaluateItem(found->node());
    return handle;
}

void ApiNode::writePin(PinRef pin, const RawValue& value, bool evaluate)
{
    const ApiCall call;
    InputPin* found = requirePin(call, this, pin);
    if (!found)
        return;
    // The node type that will hold the value is settled and checked before the pin is touched, so
    // a refused value leaves the present source in place.
    const NodeType type = holderType(found->spec(), value.type);
    const AttributeSpec* constant = constantAttributeOf(type);
    if (!constant || !isConvertible(value.type, constant->type))
        return refuse(call, *found, std::string("a value of type ") + layoutOf(value.type).name);

    // A constant node of the right type that the pin already owns is reused. Anything else is
    // replaced, a link to another node included: a Float written to a texture pin holding an
    // RgbTexture puts a FloatTexture there.
    if (!found->ownsSource() || found->source()->type() != type)
        found->own(std::make_unique<Node>(*findNodeSpec(type), true));
    // Evaluation needs both a successful write and the caller's request.
    if (writeAttribute(call, *found->source(), constant->id, value) && evaluate)
        evaluateItem(found->node());
}

void ApiNode::readPin(PinRef pin, AttributeType type, void* value) const
{
    const ApiCall call;
    // After an error, read() runs on the empty Value that readableValue returned.
    readableValue(call, this, pin, type).read({}, type, value);
}

std::string ApiNode::getPinString(PinRef pin) const
{
    const ApiCall call;
    return readableValue(call, this, pin, AttrType::String).text();
}

} // namespace Vantor
