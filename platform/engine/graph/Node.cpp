#include "Node.h"

#include "State.h"

#include <algorithm>
#include <unordered_set>

using namespace Vantor;

namespace engine {
namespace {

/// Points at a description in the tables, which outlive every node, without owning it.
std::shared_ptr<const PinSpec> borrow(const PinSpec& spec)
{
    return {std::shared_ptr<void>(), &spec};
}

} // namespace

Node::Node(const NodeSpec& spec, bool configurePins)
    : Item(&state().nodeHandles.emplace_back(), spec.attributes), m_Spec(spec)
{
    m_Pins.reserve(spec.pins.size());
    for (const PinSpec& pin : spec.pins) {
        m_Pins.push_back(std::make_unique<InputPin>(*this, m_Pins.size(), borrow(pin)));
        if (configurePins)
            m_Pins.back()->configure();
    }
    if (spec.indexed.count != Attr::None)
        attributeChanged(spec.indexed.count);
}

Node::~Node()
{
    if (state().running && state().listener)
        state().listener->nodeDestroyed(handle());
    while (!m_Destinations.empty())
        m_Destinations.front()->link(nullptr);
}

ApiNode* Node::handle() const
{
    return static_cast<ApiNode*>(Item::handle());
}

Item* Node::parent() const
{
    return m_OwningPin ? &m_OwningPin->node() : Item::parent();
}

InputPin* Node::findPin(PinId id) const
{
    const PinSpec* spec = findPinSpec(m_Spec, id);
    return spec ? m_Pins[spec - m_Spec.pins.data()].get() : nullptr;
}

InputPin* Node::findPin(std::string_view name) const
{
    if (InputPin* pin = findDynamicPin(name))
        return pin;
    const auto fixed = std::ranges::find(m_Spec.pins, name, &PinSpec::name);
    return fixed == m_Spec.pins.end() ? nullptr : m_Pins[fixed - m_Spec.pins.begin()].get();
}

InputPin* Node::findDynamicPin(std::string_view name) const
{
    const auto found = m_DynamicPinsByName.find(name);
    return found == m_DynamicPinsByName.end() ? nullptr : found->second;
}

Node* Node::input(PinId id) const
{
    const InputPin* pin = findPin(id);
    return pin ? pin->input() : nullptr;
}

Value Node::pinValue(PinId id) const
{
    const InputPin* pin = findPin(id);
    return pin ? pin->value() : Value();
}

bool Node::feeds(const Node& other) const
{
    // The walk goes downstream, where a scene narrows; upstream of a group lie all its objects.
    if (other.m_Pins.empty())
        return &other == this;
    std::vector<const Node*> open{this};
    std::unordered_set<const Node*> seen;
    while (!open.empty()) {
        const Node* node = open.back();
        open.pop_back();
        if (node == &other)
            return true;
        for (const InputPin* pin : node->m_Destinations)
            if (seen.insert(&pin->node()).second)
                open.push_back(&pin->node());
    }
    return false;
}

bool Node::derivesDynamicPins() const
{
    return m_Spec.indexed.count != Attr::None || m_Spec.materialPinNames != Attr::None;
}

InputPin& Node::append(std::unique_ptr<InputPin> pin)
{
    pin->m_Index = m_Pins.size();
    m_DynamicPinsByName.emplace(pin->spec().name, pin.get());
    touch();
    return *m_Pins.emplace_back(std::move(pin));
}

std::unique_ptr<InputPin> Node::takeLastPin()
{
    std::unique_ptr<InputPin> pin = std::move(m_Pins.back());
    m_Pins.pop_back();
    m_DynamicPinsByName.erase(pin->spec().name);
    touch();
    return pin;
}

InputPin& Node::addDynamicPin(PinSpec spec)
{
    spec.id = Pin::Dynamic;
    return append(std::make_unique<InputPin>(*this, 0, std::make_shared<const PinSpec>(std::move(spec))));
}

void Node::replaceDynamicPins(std::vector<PinSpec> specs)
{
    std::unordered_map<std::string, std::unique_ptr<InputPin>> former;
    while (!dynamicPins().empty()) {
        std::unique_ptr<InputPin> pin = takeLastPin();
        former[pin->spec().name] = std::move(pin);
    }
    for (PinSpec& spec : specs) {
        std::unique_ptr<InputPin>& pin = former[spec.name];
        if (pin && pin->spec().type == spec.type) {
            pin->m_Spec = std::make_shared<const PinSpec>(std::move(spec));
            append(std::move(pin));
        } else {
            addDynamicPin(std::move(spec)).configure();
        }
    }
}

void Node::attributeChanged(AttributeId id)
{
    if (id == m_Spec.indexed.count)
        resizeIndexedPins(attribute(id).first<int>());
    else if (id == m_Spec.materialPinNames)
        nameMaterialPins(attribute(id).firstSample().texts());
}

void Node::resizeIndexedPins(std::size_t units)
{
    const std::vector<PinSpec>& unit = m_Spec.indexed.pins;
    const std::size_t wanted = units * unit.size();
    while (dynamicPins().size() > wanted)
        takeLastPin();
    for (std::size_t index = dynamicPins().size(); index < wanted; ++index) {
        PinSpec spec = unit[index % unit.size()];
        const std::string number = " " + std::to_string(index / unit.size() + 1);
        spec.name += number;
        spec.label += number;
        addDynamicPin(std::move(spec)).configure();
    }
}

void Node::nameMaterialPins(std::span<const std::string> names)
{
    std::vector<PinSpec> specs;
    std::unordered_set<std::string> used;
    for (std::string name : names) {
        // Faces pick their material by position, so a repeated name still needs a pin of its own.
        while (!used.insert(name).second)
            name += " " + std::to_string(specs.size() + 1);
        specs.push_back({.name = name, .label = name, .type = PinType::Material});
    }
    replaceDynamicPins(std::move(specs));
}

} // namespace engine
