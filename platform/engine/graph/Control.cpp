/*
 * Lets tests look into the engine's shared state and inject failures, taking the GraphLock for
 * each access.
 */
#include <control/EngineControl.h>

#include "State.h"

#include <utility>

namespace engine::control {

bool isAlive(const Vantor::ApiItem* item)
{
    GraphLock lock;
    return findItem(item) != nullptr;
}

std::size_t liveItemCount()
{
    constexpr std::size_t enginesOwnItems = 3;
    GraphLock lock;
    return isRunning() ? state().items.size() - enginesOwnItems : 0;
}

std::size_t itemsLeftAtExit()
{
    GraphLock lock;
    return state().itemsLeftAtExit;
}

std::size_t observerCount()
{
    GraphLock lock;
    return state().observations.size();
}

const Vantor::ApiItem* selectedItem()
{
    GraphLock lock;
    // The stored handle may outlive its item, so it is returned only while findItem still knows
    // it.
    return findItem(state().selection) ? state().selection : nullptr;
}

StartArguments startArguments()
{
    GraphLock lock;
    return state().startArguments;
}

void setFailures(const Failures& failures)
{
    GraphLock lock;
    state().failures = failures;
}

Counters takeCounters()
{
    GraphLock lock;
    // Reading also resets, so each call covers the time since the last.
    return std::exchange(state().counters, {});
}

} // namespace engine::control
