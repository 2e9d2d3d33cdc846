/*
 * Turns a PinRef, which names a pin by id, name or index, into the node's pin, and words pins for
 * messages. findPin is the bare lookup; requirePin resolves the node's handle before it and logs
 * an error when the pin is missing.
 */
#include "PinAccess.h"

using Vantor::PinRef;

namespace engine {

InputPin* findPin(const Node& node, const PinRef& pin)
{
    switch (pin.by) {
    // The same number field holds an id or an index, depending on `by`.
    case PinRef::By::Id: return node.findPin(static_cast<Vantor::PinId>(pin.number));
    case PinRef::By::Name: return node.findPin(pin.name);
    case PinRef::By::Index: break;
    }
    // Only lookups by index get here. An index equal to the pin count or beyond gives null.
    return pin.number < node.pins().size() ? node.pins()[pin.number].get() : nullptr;
}

InputPin* requirePin(const ApiCall& call, const Vantor::ApiNode* node, const PinRef& pin)
{
    const Node* owner = call.node(node);
    if (!owner)
        return nullptr;
    InputPin* found = findPin(*owner, pin);
    if (!found) {
        const std::string number = (pin.by == PinRef::By::Index ? "at index " : "") + std::to_string(pin.number);
        const std::string name = "\"" + std::string(pin.name) + "\"";
        call.error(owner->describe() + " has no pin " + (pin.by == PinRef::By::Name ? name : number));
    }
    return found;
}

std::string describe(const InputPin& pin)
{
    const PinSpec& spec = pin.spec();
    return "pin \"" + spec.name + "\" (id " + std::to_string(spec.id) + ", type " + std::to_string(spec.type) +
           ") of " + pin.node().describe();
}

} // namespace engine
