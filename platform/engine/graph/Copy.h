// Copies items, and finds what an item depends on.
#pragma once

#include "Graph.h"
#include "Node.h"

namespace engine {

/// Clones items one by one, then links the clones as the originals are linked.
class Copier {
public:
    std::unique_ptr<Item> clone(const Item& original);
    std::unique_ptr<Node> cloneNode(const Node& original);

    /// Call it once the clones have their owners. A link to an item that was not cloned is kept within one root graph.
    void link();

    /// Null for an item that was not cloned.
    Item* copyOf(const Vantor::ApiItem* original) const;

private:
    void copyBasics(const Item& original, Item& copy);

    std::unordered_map<const Vantor::ApiItem*, Item*> m_Copies;

    /// Sources are kept as handles, since giving a clone its owner can destroy the node that it replaces.
    std::vector<std::pair<InputPin*, const Vantor::ApiItem*>> m_Links;
};

/// The item, then the items that hold everything upstream of it. A node inside a graph that does not contain the item
/// is represented by that graph, and a pin-owned node by its owner.
std::vector<const Item*> dependencyTree(const Item& item);

} // namespace engine
