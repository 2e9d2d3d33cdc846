/*
 * Keeps the list of who observes which item, and tells the engine's listener when changes are
 * pushed. An item can have several observers, but each of them only once, since `forget` removes
 * the old entry before a new one is added.
 */
#include <vantor/ApiChangeManager.h>

#include "graph/State.h"

using namespace engine;

namespace Vantor {
namespace {

void forget(const ApiItem* item, const ApiChangeManager::Observer& observer)
{
    // `erase` returns the next entry, and `last` stays valid because it lies outside the range.
    auto [entry, last] = state().observations.equal_range(item);
    while (entry != last)
        entry = entry->second.observer == observer ? state().observations.erase(entry) : std::next(entry);
}

} // namespace

void ApiChangeManager::update()
{
    {
        const ApiCall call;
        if (!call.running())
            return;
        ++state().counters.updates;
    }
    // Called after the `ApiCall` has ended, so the listener doesn't run inside it.
    if (state().listener)
        state().listener->changesPushed();
}

void ApiChangeManager::observeApiItem(const ApiItem* item, const Observer& observer, std::uint32_t eventMask)
{
    const ApiCall call;
    const Item* observed = call.item(item);
    if (!observed)
        return;
    if (!observer.callback)
        return call.error("the observer has no callback");
    if (observed->asNode() && observed->asNode()->owningPin())
        return call.error(observed->describe() + " is pin-owned");
    // Observing again therefore replaces the event mask and doesn't add a second entry.
    forget(item, observer);
    state().observations.emplace(item, Observation{observer, eventMask});
}

void ApiChangeManager::stopObserving(const ApiItem* item, const Observer& observer)
{
    const ApiCall call;
    if (call.item(item))
        forget(item, observer);
}

void ApiChangeManager::stopObserving()
{
    const ApiCall call;
    if (call.running())
        state().observations.clear();
}

} // namespace Vantor
