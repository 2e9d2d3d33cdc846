/*
 * Implements the calls that any item answers, be it a node or a graph. The handle has no data of
 * its own: each call opens an `ApiCall`, looks up the engine's item for `this` and falls back to
 * an empty result, or does nothing, if there is none. Destruction takes two steps, with the checks
 * or the gathering inside an `ApiCall` and `destroyItem` after it has ended.
 */
#include <vantor/ApiItem.h>

#include "graph/Copy.h"
#include "graph/Editing.h"
#include "graph/State.h"

#include <unordered_set>

using namespace engine;

namespace Vantor {
namespace {

// Accepts null, so the result of a lookup can be passed straight in.
bool hasRole(const Item* item, NodeRole role)
{
    return item && item->asNode() && item->asNode()->spec().role == role;
}

// Covers the three roots that `State` owns by name. Those in `otherRoots` don't count, so
// `destroy` accepts them.
bool belongsToEngine(const Item* item)
{
    return item == state().project.get() || item == state().preferences.get() || item == state().projectSettings.get();
}

std::vector<const ApiItem*> unconnectedSiblings(const Item* item)
{
    // An item that is in no graph itself is represented by its nearest ancestor that is in one. A
    // root has none, and so has no siblings.
    while (item && !item->graph())
        item = item->parent();
    if (!item)
        return {};
    const std::vector<const Item*> tree = dependencyTree(*item);
    const std::unordered_set<const Item*> needed(tree.begin(), tree.end());
    std::vector<const ApiItem*> unconnected;
    // Collects handles and not items, because destroying one item may take others with it. A
    // handle's address is never reused, so it can't come to mean another item.
    for (const auto& sibling : item->graph()->items())
        if (!needed.contains(sibling.get()))
            unconnected.push_back(sibling->handle());
    return unconnected;
}

} // namespace

void ApiItem::destroy()
{
    {
        const ApiCall call;
        const Item* item = call.item(this);
        if (!item)
            return;
        if (belongsToEngine(item))
            return call.error(item->describe() + " belongs to the engine");
    }
    destroyItem(this);
}

void ApiItem::deleteUnconnectedItems()
{
    std::vector<const ApiItem*> unconnected;
    {
        const ApiCall call;
        // Only the gathering happens inside the call; the list is a copy, so the loop below
        // doesn't walk a graph that is shrinking.
        unconnected = unconnectedSiblings(call.item(this));
    }
    for (const ApiItem* item : unconnected)
        destroyItem(item);
}

std::string ApiItem::name() const
{
    const ApiCall call;
    const Item* item = call.item(this);
    return item ? item->name() : std::string();
}

void ApiItem::setName(const char* name)
{
    const ApiCall call;
    if (Item* item = call.item(this))
        item->setName(name ? name : "");
}

bool ApiItem::isNode() const
{
    return toNode() != nullptr;
}

bool ApiItem::isGraph() const
{
    return toGraph() != nullptr;
}

ApiNode* ApiItem::toNode()
{
    const ApiCall call;
    const Item* item = call.item(this);
    return item && item->asNode() ? item->asNode()->handle() : nullptr;
}

ApiNodeGraph* ApiItem::toGraph()
{
    const ApiCall call;
    const Item* item = call.item(this);
    return item && item->asGraph() ? item->asGraph()->handle() : nullptr;
}

bool ApiItem::isInputLinker() const
{
    const ApiCall call;
    return hasRole(call.item(this), NodeRole::InputLinker);
}

bool ApiItem::isOutputLinker() const
{
    const ApiCall call;
    return hasRole(call.item(this), NodeRole::OutputLinker);
}

NodePinType ApiItem::outType() const
{
    const ApiCall call;
    const Item* item = call.item(this);
    if (!item)
        return PinType::None;
    if (const Node* node = item->asNode())
        return node->spec().output;
    // A graph has the type of its first output linker, in item order, and `PinType::None` without
    // one. Whatever isn't a node is taken for a graph here.
    for (const auto& owned : item->asGraph()->items())
        if (hasRole(owned.get(), NodeRole::OutputLinker))
            return owned->asNode()->spec().output;
    return PinType::None;
}

ApiNodeGraph* ApiItem::graphOwner() const
{
    const ApiCall call;
    const Item* item = call.item(this);
    if (!item || !item->graph())
        return nullptr;
    // Checks the whole chain of graphs, since an outer graph may be dying while the nearest one
    // isn't marked yet.
    for (const Graph* owner = item->graph(); owner; owner = owner->graph())
        if (owner->isDying)
            return nullptr;
    return item->graph()->handle();
}

bool ApiItem::pinOwned() const
{
    const ApiCall call;
    const Item* item = call.item(this);
    return item && item->asNode() && item->asNode()->owningPin();
}

void* ApiItem::pluginData() const
{
    const ApiCall call;
    const Item* item = call.item(this);
    return item ? item->pluginData : nullptr;
}

void ApiItem::setPluginData(void* data)
{
    const ApiCall call;
    if (Item* item = call.item(this))
        item->pluginData = data;
}

void ApiItem::select()
{
    const ApiCall call;
    // Stores the handle and not the item, as `State` does for observations.
    if (call.item(this))
        state().selection = this;
}

void ApiItem::evaluate()
{
    const ApiCall call;
    if (Item* item = call.item(this))
        evaluateItem(*item);
}

} // namespace Vantor
