// Synchronous messages. Callbacks run in the order of their registration and may add or remove callbacks, themselves
// included. They can be added and removed from any thread, and run with no lock held.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {

using CallbackId = std::uint64_t;

struct CallbackInfo {
    CallbackId id = 0;
    std::string kind;           // "MNodeMessage::addNodeDirtyCallback"
    const void* code = nullptr; // the plug-in's function; null for the host's own listeners
};

/// False if there is no such callback.
bool removeCallback(CallbackId id);
CallbackId currentCallbackId();
/// Those registered through the Maya classes, oldest first.
std::vector<CallbackInfo> liveCallbacks();

class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase() { clear(); }

    void clear();
    bool empty() const;
    std::vector<CallbackId> ids() const;

protected:
    CallbackId add(std::shared_ptr<void> function, const char* kind, const void* code);
    void forEach(const std::function<void(void* function)>& call) const;

private:
    friend bool removeCallback(CallbackId);
    std::map<CallbackId, std::shared_ptr<void>> m_functions;
};

template <class... Arguments>
class Signal : public SignalBase {
public:
    using Function = std::function<void(Arguments...)>;

    /// For the host's own listeners. The Maya message classes use `subscribe` of graph/Api.h.
    CallbackId connect(Function function, const char* kind = "", const void* code = nullptr)
    {
        return add(std::make_shared<Function>(std::move(function)), kind, code);
    }

    void emit(Arguments... arguments) const
    {
        if (!empty())
            forEach([&](void* function) { (*static_cast<Function*>(function))(arguments...); });
    }
};

} // namespace host
