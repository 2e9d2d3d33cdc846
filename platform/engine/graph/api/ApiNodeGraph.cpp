/*
 * Creates nested graphs, searches graphs and copies items into them. The searches share collect,
 * which appends handles to an array that its callers empty first. The copy methods share copyInto,
 * which clones the originals, adds the clones to the graph and then has the Copier link them. They
 * differ in the originals they pass: one item, the whole content of another graph, or an item with
 * its dependencies.
 */
#include <vantor/ApiNodeGraph.h>

#include "graph/Copy.h"
#include "graph/Editing.h"
#include "graph/State.h"

using namespace engine;

namespace Vantor {
namespace {

/// Appends the handles of the items that `matches`, which must be of the list's kind.
template <class Handle, class Predicate>
void collect(const Graph* graph, ApiHandleArray<Handle>& found, bool recurse, const Predicate& matches)
{
    // This ends the recursion at items that are not graphs, and also covers a graph handle that
    // did not resolve.
    if (!graph)
        return;
    for (const auto& item : graph->items()) {
        // An item is listed before its own content, so results run from the outside in.
        if (matches(*item))
            found.push_back(static_cast<Handle*>(item->handle()));
        if (recurse)
            collect(item->asGraph(), found, recurse, matches);
    }
}

// Only the graph's own linkers count. Those of nested graphs belong to the nested graphs, so there
// is no recursion.
void collectLinkers(const Graph* graph, NodeRole role, ApiNodeArray& linkers)
{
    linkers.clear();
    collect(graph, linkers, false,
            [role](const Item& item) { return item.asNode() && item.asNode()->spec().role == role; });
}

bool copyInto(Graph& graph, const std::vector<const Item*>& originals, Copier& copier)
{
    if (state().failures.copying)
        return false;
    // The graph may lie inside an original, so it gains nothing until all of them are read.
    std::vector<std::unique_ptr<Item>> copies;
    for (const Item* original : originals)
        copies.push_back(copier.clone(*original));
    for (auto& copy : copies)
        graph.add(std::move(copy));
    // Linking waits until the clones exist. If A takes its input from B and A is cloned first, B
    // has no copy yet at that moment.
    copier.link();
    return true;
}

// The list must not be empty, and its first entry decides which copy is returned. Null means that
// nothing was copied.
ApiItem* copyOfFirst(Graph& graph, const std::vector<const Item*>& originals)
{
    Copier copier;
    return copyInto(graph, originals, copier) ? copier.copyOf(originals.front()->handle())->handle() : nullptr;
}

} // namespace

ApiNodeGraph* ApiNodeGraph::create(NodeGraphType type, ApiNodeGraph* parent)
{
    const ApiCall call;
    Graph* owner = call.graph(parent);
    if (!owner || state().failures.graphCreation)
        return nullptr;
    const GraphSpec* spec = findGraphSpec(type);
    // Root graphs are refused here because they have no parent; ApiRootNodeGraph::create makes
    // them.
    if (!spec || type == GraphType::Root) {
        call.error("there is no nested graph type " + std::to_string(type));
        return nullptr;
    }
    return owner->add(std::make_unique<Graph>(*spec)).asGraph()->handle();
}

NodeGraphType ApiNodeGraph::type() const
{
    const ApiCall call;
    const Graph* graph = call.graph(this);
    return graph ? graph->spec().type : NodeGraphType{};
}

void ApiNodeGraph::getOwnedItems(ApiItemArray& items) const
{
    const ApiCall call;
    items.clear();
    collect(call.graph(this), items, false, [](const Item&) { return true; });
}

void ApiNodeGraph::getInputNodes(ApiNodeArray& linkers) const
{
    const ApiCall call;
    collectLinkers(call.graph(this), NodeRole::InputLinker, linkers);
}

void ApiNodeGraph::getOutputNodes(ApiNodeArray& linkers) const
{
    const ApiCall call;
    collectLinkers(call.graph(this), NodeRole::OutputLinker, linkers);
}

void ApiNodeGraph::findNodes(NodeType type, ApiNodeArray& nodes, bool recurse) const
{
    const ApiCall call;
    nodes.clear();
    collect(call.graph(this), nodes, recurse,
            [type](const Item& item) { return item.asNode() && item.asNode()->type() == type; });
}

void ApiNodeGraph::findItemsByName(const char* name, ApiItemArray& items, bool recurse) const
{
    const ApiCall call;
    items.clear();
    // A null name matches nothing, but the array is emptied all the same.
    collect(call.graph(this), items, recurse, [name](const Item& item) { return name && item.name() == name; });
}

void ApiNodeGraph::clear()
{
    // The handles are gathered first, because destroying items while walking the graph's own list
    // would change that list underfoot.
    ApiItemArray items;
    getOwnedItems(items);
    for (const ApiItem* item : items)
        destroyItem(item);
}

// Copies this one item without adding the nodes it depends on; copyItemTree takes those along.
ApiItem* ApiNodeGraph::copyFrom(const ApiItem* item)
{
    const ApiCall call;
    Graph* graph = call.graph(this);
    const Item* original = graph ? call.item(item) : nullptr;
    return original ? copyOfFirst(*graph, {original}) : nullptr;
}

// The whole content of the source is copied, and `originals` only selects which copies are
// reported. With five items in the source and a count of two, five are copied and two handles are
// written.
bool ApiNodeGraph::copyFrom(const ApiNodeGraph* source, const ApiItem* const* originals, std::size_t count,
                            ApiItem** copies)
{
    const ApiCall call;
    Graph* graph = call.graph(this);
    const Graph* from = graph ? call.graph(source) : nullptr;
    if (!from)
        return false;
    std::vector<const Item*> content;
    for (const auto& item : from->items())
        content.push_back(item.get());
    Copier copier;
    if (!copyInto(*graph, content, copier))
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        const Item* copy = copier.copyOf(originals[i]);
        // An original that was not among the copied items gets null in its slot, so the two arrays
        // stay aligned.
        copies[i] = copy ? copy->handle() : nullptr;
    }
    return true;
}

ApiItem* ApiNodeGraph::copyItemTree(const ApiItem* item)
{
    const ApiCall call;
    Graph* graph = call.graph(this);
    const Item* original = graph ? call.item(item) : nullptr;
    // The first entry of the tree is the one whose copy is returned, so dependencyTree must list
    // the item itself first.
    return original ? copyOfFirst(*graph, dependencyTree(*original)) : nullptr;
}

} // namespace Vantor
