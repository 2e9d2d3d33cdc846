// A node and its input pins. The callers check types and cycles; here links are only kept consistent.
#pragma once

#include "Item.h"

#include <string_view>
#include <unordered_map>

namespace Vantor {
class ApiNode;
}

namespace engine {

class InputPin {
public:
    InputPin(Node& node, std::size_t index, std::shared_ptr<const PinSpec> spec);
    InputPin(const InputPin&) = delete;
    InputPin& operator=(const InputPin&) = delete;
    ~InputPin();

    Node& node() const { return m_Node; }
    std::size_t index() const { return m_Index; }
    const PinSpec& spec() const { return *m_Spec; }

    /// The node on the pin, linked or owned.
    Node* source() const { return m_Source; }
    bool ownsSource() const { return m_Owned != nullptr; }

    /// The first node upstream that is no linker.
    Node* input() const;

    /// The constant of the value node or constant texture that reaches the pin, else the pin's default.
    Value value() const;
    Value defaultValue() const;

    /// Whether the types match and the link would close no cycle.
    bool accepts(const Node& source) const;

    // Both destroy the node that the pin owned.
    void link(Node* source);
    Node& own(std::unique_ptr<Node> source);

    /// Gives the pin the default node of its description, if that names one.
    void configure();

private:
    friend class Node;

    void detach();

    Node& m_Node;
    std::size_t m_Index;
    std::shared_ptr<const PinSpec> m_Spec;
    Node* m_Source = nullptr;
    std::unique_ptr<Node> m_Owned;
    std::list<InputPin*>::iterator m_PlaceInDestinations;
};

class Node final : public Item {
public:
    Node(const NodeSpec& spec, bool configurePins);
    ~Node() override;

    Vantor::ApiNode* handle() const;
    const NodeSpec& spec() const { return m_Spec; }
    Vantor::NodeType type() const { return m_Spec.type; }
    const std::string& typeName() const override { return m_Spec.name; }
    bool isLinker() const { return m_Spec.role == NodeRole::InputLinker || m_Spec.role == NodeRole::OutputLinker; }

    InputPin* owningPin() const { return m_OwningPin; }
    Item* parent() const override;

    /// The fixed pins, then the dynamic ones.
    std::span<const std::unique_ptr<InputPin>> pins() const { return m_Pins; }
    std::span<const std::unique_ptr<InputPin>> dynamicPins() const { return pins().subspan(m_Spec.pins.size()); }
    InputPin* findPin(Vantor::PinId id) const;
    InputPin* findPin(std::string_view name) const; ///< A dynamic pin hides a fixed one of the same name.
    InputPin* findDynamicPin(std::string_view name) const;

    /// `InputPin::input` and `InputPin::value` by id. A pin that the node lacks gives null, or a value without a type.
    Node* input(Vantor::PinId id) const;
    Value pinValue(Vantor::PinId id) const;

    /// The pins that this node feeds, oldest link first.
    const std::list<InputPin*>& destinations() const { return m_Destinations; }

    /// Whether `other` is this node or lies downstream of it.
    bool feeds(const Node& other) const;

    /// Whether an attribute decides which dynamic pins the node has.
    bool derivesDynamicPins() const;

    /// The name must be new on this node.
    InputPin& addDynamicPin(PinSpec spec);

    /// A pin whose name and type stay keeps its node; the others are configured anew.
    void replaceDynamicPins(std::vector<PinSpec> specs);

private:
    friend class InputPin;

    void attributeChanged(Vantor::AttributeId id) override;
    void resizeIndexedPins(std::size_t units);
    void nameMaterialPins(std::span<const std::string> names);
    InputPin& append(std::unique_ptr<InputPin> pin);
    std::unique_ptr<InputPin> takeLastPin();

    const NodeSpec& m_Spec;
    InputPin* m_OwningPin = nullptr;
    std::vector<std::unique_ptr<InputPin>> m_Pins;
    std::unordered_map<std::string_view, InputPin*> m_DynamicPinsByName;
    std::list<InputPin*> m_Destinations;
};

/// The attribute that holds the constant of a value node, a constant texture or a matrix; else null.
const AttributeSpec* constantAttributeOf(Vantor::NodeType type);

/// The node type that holds a pin's default; `Type::None` for a pin that takes no constant.
Vantor::NodeType constantNodeType(const PinSpec& pin);

} // namespace engine
