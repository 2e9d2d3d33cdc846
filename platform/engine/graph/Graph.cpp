#include "Graph.h"

#include "State.h"

namespace engine {

Graph::Graph(const GraphSpec& spec) : Item(&state().graphHandles.emplace_back(), spec.attributes), m_Spec(spec) {}

Vantor::ApiRootNodeGraph* Graph::handle() const
{
    return static_cast<Vantor::ApiRootNodeGraph*>(Item::handle());
}

Item& Graph::add(std::unique_ptr<Item> item)
{
    Item& added = *item;
    added.m_Graph = this;
    added.m_PlaceInGraph = m_Items.insert(m_Items.end(), std::move(item));
    return added;
}

std::unique_ptr<Item> Graph::take(Item& item)
{
    std::unique_ptr<Item> taken = std::move(*item.m_PlaceInGraph);
    m_Items.erase(item.m_PlaceInGraph);
    taken->m_Graph = nullptr;
    return taken;
}

void forEachWithin(const Item& item, const std::function<void(const Item&)>& visit)
{
    visit(item);
    if (const Graph* graph = item.asGraph()) {
        for (const auto& owned : graph->items())
            forEachWithin(*owned, visit);
        return;
    }
    for (const auto& pin : item.asNode()->pins())
        if (pin->ownsSource())
            forEachWithin(*pin->source(), visit);
}

} // namespace engine
