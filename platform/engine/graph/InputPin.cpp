#include "Node.h"

using namespace Vantor;

namespace engine {

const AttributeSpec* constantAttributeOf(NodeType type)
{
    const NodeSpec* spec = findNodeSpec(type);
    if (type == Type::TransformValue)
        return findAttributeSpec(spec->attributes, Attr::Transform);
    return spec && spec->role == NodeRole::Value ? findAttributeSpec(spec->attributes, Attr::Value) : nullptr;
}

NodeType constantNodeType(const PinSpec& pin)
{
    if (constantAttributeOf(pin.defaultNode))
        return pin.defaultNode;
    return pin.type == PinType::Texture ? Type::RgbTexture : valueNodeType(pin.type);
}

InputPin::InputPin(Node& node, std::size_t index, std::shared_ptr<const PinSpec> spec)
    : m_Node(node), m_Index(index), m_Spec(std::move(spec))
{
}

InputPin::~InputPin()
{
    detach();
}

Node* InputPin::input() const
{
    Node* node = m_Source;
    while (node && node->isLinker())
        node = node->findPin(Pin::Input)->source();
    return node;
}

Value InputPin::value() const
{
    const Node* node = input();
    const AttributeSpec* constant = node ? constantAttributeOf(node->type()) : nullptr;
    return constant ? node->attribute(constant->id) : defaultValue();
}

Value InputPin::defaultValue() const
{
    const AttributeSpec* constant = constantAttributeOf(constantNodeType(*m_Spec));
    return constant ? Value::single(constant->type, m_Spec->defaultValue, m_Spec->defaultText) : Value();
}

bool InputPin::accepts(const Node& source) const
{
    return source.spec().output == m_Spec->type && (&source == m_Source || !m_Node.feeds(source));
}

void InputPin::detach()
{
    if (m_Source)
        m_Source->m_Destinations.erase(m_PlaceInDestinations);
    m_Source = nullptr;
}

void InputPin::link(Node* source)
{
    if (source == m_Source)
        return;
    // It dies last, because the new source may be something that it owns.
    const std::unique_ptr<Node> formerlyOwned = std::move(m_Owned);
    detach();
    m_Source = source;
    if (source)
        m_PlaceInDestinations = source->m_Destinations.insert(source->m_Destinations.end(), this);
    m_Node.touch();
}

Node& InputPin::own(std::unique_ptr<Node> source)
{
    link(source.get());
    m_Owned = std::move(source);
    m_Owned->m_OwningPin = this;
    return *m_Owned;
}

void InputPin::configure()
{
    const NodeSpec* spec = findNodeSpec(m_Spec->defaultNode);
    if (!spec)
        return;
    Node& node = own(std::make_unique<Node>(*spec, true));
    if (const AttributeSpec* constant = constantAttributeOf(spec->type))
        node.setAttribute(constant->id, defaultValue());
}

} // namespace engine
