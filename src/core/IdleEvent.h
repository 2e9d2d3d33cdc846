// Owns work that waits for Maya's idle time. Each piece runs once, on the main thread; what is still pending when
// its owner dies, or when the plug-in unloads, is withdrawn and its captures are freed.
#pragma once

#include <maya/MStatus.h>

#include <functional>
#include <list>

/// Any thread may post. Only the main thread may cancel or destroy.
class IdleEvents {
public:
    explicit IdleEvents(const char* eventName = "idleHigh");
    ~IdleEvents();
    IdleEvents(const IdleEvents&) = delete;
    IdleEvents& operator=(const IdleEvents&) = delete;

    MStatus post(std::function<void()> work);

    /// Posts only when nothing is pending, which turns a burst of notifications into one event. An event stops
    /// being pending just before its work runs.
    MStatus postOnce(std::function<void()> work);

    bool pending() const;
    void cancel();

    /// Withdraws the events of every owner; the plug-in's unload calls it.
    static void cancelAll();

private:
    struct Event;

    MStatus enqueue(std::function<void()>&& work);
    static void run(void* event);

    const char* m_szEventName;
    std::list<Event> m_Events;
};
