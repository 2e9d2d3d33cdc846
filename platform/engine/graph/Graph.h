// A node graph: it owns nodes and other graphs, in the order in which they came.
#pragma once

#include "Item.h"

#include <functional>

namespace Vantor {
class ApiRootNodeGraph;
}

namespace engine {

class Graph final : public Item {
public:
    explicit Graph(const GraphSpec& spec);

    Vantor::ApiRootNodeGraph* handle() const;
    const GraphSpec& spec() const { return m_Spec; }
    const std::string& typeName() const override { return m_Spec.name; }

    const List& items() const { return m_Items; }
    Item& add(std::unique_ptr<Item> item);
    std::unique_ptr<Item> take(Item& item);

    /// What a root graph's exports are marked with.
    std::uint32_t version = 0;

    /// Set while the observers of its items are told that it is being destroyed.
    bool isDying = false;

private:
    const GraphSpec& m_Spec;
    List m_Items;
};

/// Visits an item and then all that it owns, through graphs and pins alike.
void forEachWithin(const Item& item, const std::function<void(const Item&)>& visit);

} // namespace engine
