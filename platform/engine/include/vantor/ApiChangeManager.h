// Hands edits to the renderer, and tells observers about items.
#pragma once

#include <cstdint>

namespace Vantor {

class ApiItem;

class ApiChangeManager {
public:
    enum EventKind : std::uint32_t {
        /// Sent while the item still has its owner and its links.
        ItemDeleted = 2,
    };

    struct Event {
        EventKind kind;
        ApiItem* item;
    };

    /// The callback runs on the thread that causes the event, with no lock of the engine held, and may call the engine.
    struct Observer {
        void (*callback)(const Event& event, void* userData) = nullptr;
        void* userData = nullptr;

        bool operator==(const Observer&) const = default;
    };

    /// Lets the renderer see the edits made since the last call.
    static void update();

    /// `eventMask` combines event kinds. Pin-owned nodes can't be observed.
    static void observeApiItem(const ApiItem* item, const Observer& observer, std::uint32_t eventMask);
    static void stopObserving(const ApiItem* item, const Observer& observer);

    /// Ends every observation.
    static void stopObserving();
};

} // namespace Vantor
