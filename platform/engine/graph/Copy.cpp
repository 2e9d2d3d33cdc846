/*
 * Clones items in two passes and collects what an item depends on. clone and cloneNode copy names,
 * attributes, pins and owned nodes at once, but only note the links to shared sources; link
 * resolves these after the caller has given the clones their owners. dependencyTree works apart
 * from this, on the originals alone.
 */
#include "Copy.h"

#include "Engine.h"

#include <vantor/ApiNode.h>

#include <unordered_set>

namespace engine {
namespace {

const Item& representative(const Item& source, const Item& start)
{
    const Item* item = &source;
    // Climbs until the item sits in a graph that also contains start, or just below the root. If
    // start is in graph G and the source in H, itself in G, the result is H.
    while (item != &start && item->parent() && item->parent()->parent()) {
        if (item->graph() && item->graph() != &start && start.isWithin(*item->graph()))
            break;
        item = item->parent();
    }
    return item->parent() == &start ? start : *item;
}

} // namespace

void Copier::copyBasics(const Item& original, Item& copy)
{
    m_Copies.emplace(original.handle(), &copy);
    copy.setName(original.name());
    for (const AttributeSpec& attribute : original.attributeSpecs())
        copy.setAttribute(attribute.id, original.attribute(attribute.id));
}

std::unique_ptr<Item> Copier::clone(const Item& original)
{
    if (const Node* node = original.asNode())
        return cloneNode(*node);

    const Graph& graph = *original.asGraph();
    const bool isRoot = graph.spec().type == Vantor::GraphType::Root;
    auto copy = std::make_unique<Graph>(isRoot ? *findGraphSpec(Vantor::GraphType::Standard) : graph.spec());
    copyBasics(graph, *copy);
    for (const auto& item : graph.items())
        copy->add(clone(*item));
    return copy;
}

std::unique_ptr<Node> Copier::cloneNode(const Node& original)
{
    auto copy = std::make_unique<Node>(original.spec(), false);
    copyBasics(original, *copy);
    if (!original.derivesDynamicPins())
        for (const auto& pin : original.dynamicPins())
            copy->addDynamicPin(pin->spec());

    for (const auto& pin : original.pins()) {
        // Pins are matched by index, so the copy must have its dynamic pins by now, whether added
        // above or derived.
        InputPin& copiedPin = *copy->pins()[pin->index()];
        copiedPin.link(nullptr);
        if (pin->ownsSource())
            copiedPin.own(cloneNode(*pin->source()));
        else if (pin->source())
            m_Links.emplace_back(&copiedPin, pin->source()->handle());
    }
    return copy;
}

void Copier::link()
{
    // A source that was cloned too gives way to its clone. Otherwise the original is linked if it
    // still exists under the same root, and failing that the pin stays empty.
    for (const auto& [pin, handle] : m_Links) {
        if (Item* copy = copyOf(handle))
            pin->link(copy->asNode());
        else if (Item* source = findItem(handle); source && &source->root() == &pin->node().root())
            pin->link(source->asNode());
    }
    m_Links.clear();
}

Item* Copier::copyOf(const Vantor::ApiItem* original) const
{
    const auto found = m_Copies.find(original);
    return found == m_Copies.end() ? nullptr : found->second;
}

std::vector<const Item*> dependencyTree(const Item& item)
{
    std::vector<const Item*> tree{&item};
    std::unordered_set<const Item*> seen{&item};
    const auto addSources = [&](const Item& member) {
        const Node* node = member.asNode();
        if (!node)
            return;
        for (const auto& pin : node->pins()) {
            if (!pin->source() || pin->ownsSource())
                continue;
            const Item& holder = representative(*pin->source(), item);
            if (seen.insert(&holder).second)
                tree.push_back(&holder);
        }
    };
    // The tree grows while it is walked, so it is indexed rather than iterated; the seen set keeps
    // cycles from going on for ever.
    for (std::size_t next = 0; next < tree.size(); ++next)
        forEachWithin(*tree[next], addSources);
    return tree;
}

} // namespace engine
