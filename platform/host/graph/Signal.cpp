#include "graph/Signal.h"

#include <mutex>
#include <utility>

namespace host {
namespace {

struct Registry {
    struct Entry {
        SignalBase* signal;
        const char* kind;
        const void* code;
    };

    std::mutex mutex; // also guards the functions of every signal
    std::map<CallbackId, Entry> entries;
    CallbackId lastId = 0;
};

// Never destroyed, because signals with static storage unregister from it at exit.
Registry& registry()
{
    static Registry& instance = *new Registry;
    return instance;
}

thread_local CallbackId t_current = 0;

struct Running {
    explicit Running(CallbackId id) : outer(std::exchange(t_current, id)) {}
    ~Running() { t_current = outer; }
    CallbackId outer;
};

} // namespace

bool removeCallback(CallbackId id)
{
    std::shared_ptr<void> function; // dies after the lock is released
    const std::lock_guard lock(registry().mutex);
    const auto entry = registry().entries.extract(id);
    if (entry)
        function = std::move(entry.mapped().signal->m_functions.extract(id).mapped());
    return !entry.empty();
}

CallbackId currentCallbackId()
{
    return t_current;
}

std::vector<CallbackInfo> liveCallbacks()
{
    const std::lock_guard lock(registry().mutex);
    std::vector<CallbackInfo> live;
    for (const auto& [id, entry] : registry().entries)
        if (entry.code)
            live.push_back({id, entry.kind, entry.code});
    return live;
}

void SignalBase::clear()
{
    for (const CallbackId id : ids())
        removeCallback(id);
}

bool SignalBase::empty() const
{
    const std::lock_guard lock(registry().mutex);
    return m_functions.empty();
}

std::vector<CallbackId> SignalBase::ids() const
{
    const std::lock_guard lock(registry().mutex);
    std::vector<CallbackId> all;
    for (const auto& [id, function] : m_functions)
        all.push_back(id);
    return all;
}

CallbackId SignalBase::add(std::shared_ptr<void> function, const char* kind, const void* code)
{
    const std::lock_guard lock(registry().mutex);
    const CallbackId id = ++registry().lastId;
    registry().entries[id] = {this, kind, code};
    m_functions[id] = std::move(function);
    return id;
}

void SignalBase::forEach(const std::function<void(void*)>& call) const
{
    // A callback may destroy this very signal, so each is looked up afresh through the registry.
    const auto find = [](CallbackId id) -> std::shared_ptr<void> {
        const std::lock_guard lock(registry().mutex);
        const auto entry = registry().entries.find(id);
        return entry == registry().entries.end() ? nullptr : entry->second.signal->m_functions.at(id);
    };
    for (const CallbackId id : ids()) {
        if (const auto function = find(id)) {
            const Running running(id);
            call(function.get());
        }
    }
}

} // namespace host
