/*
 * Checks and carries out edits of the graph: attribute writes, evaluation, and the making and
 * destroying of items. A write is checked by whyRefused before it is counted or stored, so a
 * refused one leaves the item as it was. Destruction holds the GraphLock in stages and calls
 * observers between them without it, and so looks handles up again instead of keeping pointers.
 * The other functions take no lock themselves.
 */
#include "Editing.h"

#include "State.h"
#include "osl/Compile.h"

#include <algorithm>
#include <cmath>

using namespace Vantor;

namespace engine {
namespace {

constexpr int maxIndexedPinUnits = 1 << 24;

std::string describeType(AttributeType type, bool isArray)
{
    return std::string(layoutOf(type).name) + (isArray ? " array" : "");
}

bool fitsType(const AttributeSpec& attribute, const RawValue& value)
{
    if (value.isArray != attribute.isArray)
        return false;
    const bool sameComponents = layoutOf(value.type).components == layoutOf(attribute.type).components;
    // An empty value fits whatever its element type. Otherwise the type must be convertible, and
    // an array must also have as many components per element, while a single value may differ in
    // them.
    return value.count == 0 || (isConvertible(value.type, attribute.type) && (sameComponents || !value.isArray));
}

std::string whySamplesRefused(const RawValue& value)
{
    const std::vector<float>& times = value.sampling->times;
    // Rules out a sampleCount of zero too, since times is not empty and the two must agree; the
    // division below relies on that.
    if (times.empty() || value.sampleCount != times.size())
        return "got " + std::to_string(value.sampleCount) + " samples for " + std::to_string(times.size()) + " times";
    if (value.count % value.sampleCount != 0)
        return "got elements that don't divide evenly among the samples";
    // Finiteness comes first, as a NaN has no order for is_sorted to test. Equal neighbouring
    // times pass.
    if (!std::ranges::all_of(times, [](float time) { return std::isfinite(time); }) || !std::ranges::is_sorted(times))
        return "got sample times that don't ascend";
    return {};
}

void removeFromOwner(Item& item)
{
    // An item is held by a pin, by a graph or, as a root of its own, by otherRoots; each has its
    // own way of letting go.
    if (const Node* node = item.asNode(); node && node->owningPin())
        node->owningPin()->link(nullptr);
    else if (item.graph())
        item.graph()->take(item);
    else
        state().otherRoots.remove_if([&](const auto& root) { return root.get() == &item; });
}

using Observed = std::pair<const ApiItem*, ApiChangeManager::Observer>;

/// Marks a graph as dying, and lists who has to hear of the item's end.
std::vector<Observed> beginDestruction(const ApiItem* handle)
{
    GraphLock lock;
    Item* item = findItem(handle);
    if (!item)
        return {};
    auto [first, last] = state().observations.equal_range(handle);
    // Observations are keyed by handle, so those of a graph's contents are found only by widening
    // the range to all of them; isWithin then picks out the ones that belong to this graph.
    if (Graph* graph = item->asGraph()) {
        graph->isDying = true;
        first = state().observations.begin();
        last = state().observations.end();
    }
    std::vector<Observed> observed;
    for (const auto& [target, observation] : std::ranges::subrange(first, last))
        if ((observation.eventMask & ApiChangeManager::ItemDeleted) && findItem(target)->isWithin(*item))
            observed.emplace_back(target, observation.observer);
    return observed;
}

/// False when an earlier callback has ended the observation already.
bool endObservation(const Observed& observed)
{
    GraphLock lock;
    const auto [first, last] = state().observations.equal_range(observed.first);
    const auto found =
        std::find_if(first, last, [&](const auto& entry) { return entry.second.observer == observed.second; });
    if (found == last)
        return false;
    state().observations.erase(found);
    return true;
}

} // namespace

const AttributeSpec* requireAttribute(const ApiCall& call, const Item& item, AttributeId id)
{
    const AttributeSpec* spec = findAttributeSpec(item.attributeSpecs(), id);
    if (!spec)
        call.error(item.describe() + " has no attribute " + std::to_string(id));
    return spec;
}

std::string whyRefused(const Item& item, const AttributeSpec& attribute, const RawValue& value)
{
    if (!fitsType(attribute, value))
        return "holds " + describeType(attribute.type, attribute.isArray) + ", not " +
               describeType(value.type, value.isArray);
    if (value.count > 0 && !value.elements)
        return "got a null array";
    if (value.sampling)
        if (std::string reason = whySamplesRefused(value); !reason.empty())
            return reason;
    if (const Node* node = item.asNode(); node && attribute.id == node->spec().indexed.count) {
        // The limit is 1 << 24 = 16,777,216 and is itself allowed, as is 0; -1 is refused.
        const int units = *static_cast<const int*>(value.elements);
        if (units < 0 || units > maxIndexedPinUnits)
            return "can't count " + std::to_string(units) + " pins";
    }
    return {};
}

bool writeAttribute(const ApiCall& call, Item& item, AttributeId id, const RawValue& value)
{
    const AttributeSpec* spec = requireAttribute(call, item, id);
    if (!spec)
        return false;
    if (const std::string reason = whyRefused(item, *spec, value); !reason.empty()) {
        call.error("attribute " + std::to_string(id) + " of " + item.describe() + " " + reason);
        return false;
    }
    // Counted for each accepted write, even when the value turns out to be the same.
    ++state().counters.attributeWrites;
    if (value.isArray)
        state().counters.arrayBytes += value.count * layoutOf(value.type).bytes;

    // holds is asked first, so that an equal value is not stored again and a shader is noted as
    // edited only on a change.
    const bool changed = !item.attribute(id).holds(value) && item.setAttribute(id, Value(spec->type, value));
    if (Node* node = item.asNode(); changed && node && node->spec().role == NodeRole::Osl)
        noteShaderEdit(*node, id);
    return true;
}

void evaluateItem(Item& item)
{
    Node* node = item.asNode();
    if (!node)
        return;
    // Compiled first, so that the listener is told of the node after any pending shader edit has
    // been dealt with.
    if (node->spec().role == NodeRole::Osl)
        compileShaderIfPending(*node);
    if (state().listener)
        state().listener->nodeEvaluated(*node);
    // A reload is a request. Once it is served, the next one must count as a change again.
    if (node->attribute(Attr::Reload).first<bool>())
        node->setAttribute(Attr::Reload, false);
}

std::unique_ptr<Node> makeNode(const ApiCall& call, NodeType type, bool configurePins)
{
    const NodeSpec* spec = findNodeSpec(type);
    if (!spec) {
        call.error("there is no node type " + std::to_string(type));
        return nullptr;
    }
    // A failure set through setFailures gives null without an error message, unlike an unknown
    // type.
    if (std::ranges::count(state().failures.nodeCreation, type) > 0)
        return nullptr;
    ++state().counters.nodesCreated;
    return std::make_unique<Node>(*spec, configurePins);
}

void destroyItem(const ApiItem* handle)
{
    // The list is made under the lock, but the callbacks run without it. An observer's entry is
    // erased before its call, so that a nested destruction does not tell it again.
    for (const Observed& observed : beginDestruction(handle)) {
        const auto& [target, observer] = observed;
        if (endObservation(observed))
            observer.callback({ApiChangeManager::ItemDeleted, const_cast<ApiItem*>(target)}, observer.userData);
    }
    GraphLock lock;
    if (Item* item = findItem(handle))
        removeFromOwner(*item);
}

} // namespace engine
