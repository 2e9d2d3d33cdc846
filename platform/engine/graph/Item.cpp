#include "Item.h"

#include "State.h"
#include "Windows.h"

using namespace Vantor;

namespace engine {

Item::Item(ApiItem* handle, std::span<const AttributeSpec> attributeSpecs)
    : m_Handle(handle), m_Id(++state().clock), m_Revision(m_Id), m_AttributeSpecs(attributeSpecs)
{
    state().items.emplace(m_Handle, this);
    m_Attributes.reserve(attributeSpecs.size());
    for (const AttributeSpec& spec : attributeSpecs)
        m_Attributes.push_back(Value::defaultOf(spec));
}

Item::~Item()
{
    state().items.erase(m_Handle);
    state().observations.erase(m_Handle);
    closeWindowsOf(m_Handle);
}

std::string Item::describe() const
{
    return m_Name.empty() ? typeName() : typeName() + " \"" + m_Name + "\"";
}

Node* Item::asNode()
{
    return dynamic_cast<Node*>(this);
}

Graph* Item::asGraph()
{
    return dynamic_cast<Graph*>(this);
}

Item* Item::parent() const
{
    return m_Graph;
}

const Item& Item::root() const
{
    const Item* item = this;
    while (const Item* above = item->parent())
        item = above;
    return *item;
}

bool Item::isWithin(const Item& ancestor) const
{
    for (const Item* item = this; item; item = item->parent())
        if (item == &ancestor)
            return true;
    return false;
}

const Value& Item::attribute(AttributeId id) const
{
    static const Value missing;
    const AttributeSpec* spec = findAttributeSpec(m_AttributeSpecs, id);
    return spec ? m_Attributes[spec - m_AttributeSpecs.data()] : missing;
}

bool Item::setAttribute(AttributeId id, Value value)
{
    Value& held = m_Attributes[findAttributeSpec(m_AttributeSpecs, id) - m_AttributeSpecs.data()];
    if (held == value)
        return false;
    held = std::move(value);
    touch();
    attributeChanged(id);
    return true;
}

void Item::touch()
{
    m_Revision = ++state().clock;
}

} // namespace engine
