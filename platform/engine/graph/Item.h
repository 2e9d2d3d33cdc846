// What nodes and graphs share: a handle, a name, an owner and attributes. Use items only under the `GraphLock`.
#pragma once

#include "Value.h"

#include <cstdint>
#include <list>

namespace Vantor {
class ApiItem;
}

namespace engine {

class Graph;
class Node;

class Item {
public:
    using List = std::list<std::unique_ptr<Item>>;

    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    virtual ~Item();

    Vantor::ApiItem* handle() const { return m_Handle; }

    /// Unique in the process.
    std::uint64_t id() const { return m_Id; }

    /// When an attribute, a pin or a link of this item last really changed, on a clock that all items share. So the
    /// largest revision upstream of a node rises exactly when something upstream changes.
    std::uint64_t revision() const { return m_Revision; }

    const std::string& name() const { return m_Name; }
    void setName(std::string name) { m_Name = std::move(name); }

    /// The type and the name, for messages.
    std::string describe() const;
    virtual const std::string& typeName() const = 0;

    Node* asNode();
    const Node* asNode() const { return const_cast<Item*>(this)->asNode(); }
    Graph* asGraph();
    const Graph* asGraph() const { return const_cast<Item*>(this)->asGraph(); }

    /// Null unless a graph owns the item directly.
    Graph* graph() const { return m_Graph; }

    /// The owning graph, or the node whose pin owns this one.
    virtual Item* parent() const;
    const Item& root() const;

    /// Whether this is `ancestor` or something that it owns, at any depth.
    bool isWithin(const Item& ancestor) const;

    std::span<const AttributeSpec> attributeSpecs() const { return m_AttributeSpecs; }

    /// An attribute that the item lacks reads as a value without a type.
    const Value& attribute(Vantor::AttributeId id) const;

    /// The item must have the attribute, and the value must have its type. False when it held that value already.
    bool setAttribute(Vantor::AttributeId id, Value value);

    template <Vantor::AttributeElement T>
    bool setAttribute(Vantor::AttributeId id, const T& element)
    {
        return setAttribute(id, Value(attribute(id).type(), {Vantor::attributeTypeOf<T>, &element}));
    }

    void* pluginData = nullptr;

protected:
    Item(Vantor::ApiItem* handle, std::span<const AttributeSpec> attributeSpecs);

    void touch();
    virtual void attributeChanged(Vantor::AttributeId) {}

private:
    friend class Graph;

    Vantor::ApiItem* m_Handle;
    std::uint64_t m_Id;
    std::uint64_t m_Revision;
    std::string m_Name;
    Graph* m_Graph = nullptr;
    List::iterator m_PlaceInGraph;
    std::span<const AttributeSpec> m_AttributeSpecs;
    std::vector<Value> m_Attributes;
};

} // namespace engine
