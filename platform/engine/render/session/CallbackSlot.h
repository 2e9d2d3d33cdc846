// A callback that one thread calls and any thread may replace.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine::render {

template <class Argument>
class CallbackSlot {
public:
    using Function = void (*)(Argument, void* user);

    /// Once this returns, the old callback is not running, unless this was called from within it.
    void set(Function function, void* user)
    {
        std::unique_lock lock(m_lock);
        m_function = function;
        m_user = user;
        if (m_caller != std::this_thread::get_id())
            m_returned.wait(lock, [this, started = m_started] { return m_ended >= started; });
    }

    bool isSet() const
    {
        const std::lock_guard lock(m_lock);
        return m_function != nullptr;
    }

    /// Nothing is called once `stop` is requested. So whoever stops a render and then sets another callback knows
    /// that it hears nothing of that render.
    void call(Argument argument, const std::stop_token& stop)
    {
        std::unique_lock lock(m_lock);
        const Function function = m_function;
        void* const user = m_user;
        if (!function || stop.stop_requested())
            return;
        m_caller = std::this_thread::get_id();
        ++m_started;
        lock.unlock();
        function(argument, user);
        lock.lock();
        m_caller = {};
        ++m_ended;
        m_returned.notify_all();
    }

private:
    mutable std::mutex m_lock;
    std::condition_variable m_returned;
    Function m_function = nullptr;
    void* m_user = nullptr;
    std::thread::id m_caller;
    uint64_t m_started = 0;
    uint64_t m_ended = 0;
};

} // namespace engine::render
