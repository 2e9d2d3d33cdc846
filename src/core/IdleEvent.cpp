#include "core/IdleEvent.h"

#include "core/Callback.h"

#include <maya/MEventMessage.h>
#include <maya/MString.h>

#include <mutex>
#include <unordered_set>

struct IdleEvents::Event {
    IdleEvents* owner = nullptr;
    std::list<Event>::iterator position;
    std::function<void()> work;
    Callback callback;
};

namespace {

struct Registry {
    std::mutex mutex; // guards the set and every owner's list
    std::unordered_set<IdleEvents*> waitingOwners;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

} // namespace

IdleEvents::IdleEvents(const char* eventName) : m_szEventName(eventName)
{
    registry(); // made before a static owner is complete, and so destroyed after it
}

IdleEvents::~IdleEvents()
{
    cancel();
}

MStatus IdleEvents::post(std::function<void()> work)
{
    const std::lock_guard lock(registry().mutex);
    return enqueue(std::move(work));
}

MStatus IdleEvents::postOnce(std::function<void()> work)
{
    const std::lock_guard lock(registry().mutex);
    return m_Events.empty() ? enqueue(std::move(work)) : MStatus(MS::kSuccess);
}

bool IdleEvents::pending() const
{
    const std::lock_guard lock(registry().mutex);
    return !m_Events.empty();
}

void IdleEvents::cancel()
{
    std::list<Event> withdrawn; // dies after the lock is released: a capture's destructor may post or cancel
    const std::lock_guard lock(registry().mutex);
    withdrawn.swap(m_Events);
    registry().waitingOwners.erase(this);
}

void IdleEvents::cancelAll()
{
    std::list<Event> withdrawn;
    const std::lock_guard lock(registry().mutex);
    for (IdleEvents* owner : registry().waitingOwners)
        withdrawn.splice(withdrawn.end(), owner->m_Events);
    registry().waitingOwners.clear();
}

// The caller holds the lock, which keeps the main thread from running the event before its id is stored.
MStatus IdleEvents::enqueue(std::function<void()>&& work)
{
    const auto event = m_Events.emplace(m_Events.end());
    event->owner = this;
    event->position = event;
    event->work = std::move(work);

    MStatus status;
    event->callback = MEventMessage::addEventCallback(m_szEventName, run, &*event, &status);
    if (status)
        registry().waitingOwners.insert(this);
    else
        m_Events.erase(event);
    return status;
}

void IdleEvents::run(void* clientData)
{
    std::function<void()> work;
    {
        const std::lock_guard lock(registry().mutex);
        Event& event = *static_cast<Event*>(clientData);
        IdleEvents& owner = *event.owner;
        work = std::move(event.work);
        owner.m_Events.erase(event.position);
        if (owner.m_Events.empty())
            registry().waitingOwners.erase(&owner);
    }
    work(); // may destroy the owner
}
