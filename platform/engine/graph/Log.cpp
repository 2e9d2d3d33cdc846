#include "Log.h"

#include "State.h"

#include <vantor/ApiLogManager.h>

#include <algorithm>
#include <condition_variable>
#include <thread>
#include <utility>

namespace engine {
namespace {

using Callback = Vantor::ApiLogManager::LogCallback;

/// Keeps the lines for tests, and hands them to the callbacks on its thread.
class Log {
public:
    ~Log() { close(); }

    void write(std::string line, bool isError)
    {
        std::lock_guard lock(m_Mutex);
        if (isError)
            remember(m_Errors, line);
        remember(m_History, line);
        if (m_Callbacks.empty())
            return;
        m_Pending.push_back(std::move(line));
        ++m_Queued;
        m_Changed.notify_all();
    }

    void add(Callback callback)
    {
        std::lock_guard lock(m_Mutex);
        if (std::ranges::count(m_Callbacks, callback) == 0)
            m_Callbacks.push_back(callback);
        if (!m_Thread.joinable()) {
            m_Closing = false;
            m_Thread = std::thread(&Log::deliver, this);
        }
    }

    bool remove(Callback callback)
    {
        std::unique_lock lock(m_Mutex);
        waitForDelivery(lock);
        const bool removed = std::erase(m_Callbacks, callback) > 0;
        if (!onOwnThread())
            m_Changed.wait(lock, [&] { return m_Running != callback || !callback; });
        return removed;
    }

    void flush()
    {
        std::unique_lock lock(m_Mutex);
        waitForDelivery(lock);
    }

    void close()
    {
        std::unique_lock lock(m_Mutex);
        waitForDelivery(lock);
        m_Callbacks.clear();
        if (!m_Thread.joinable() || onOwnThread())
            return;
        m_Closing = true;
        m_Changed.notify_all();
        std::thread thread = std::move(m_Thread);
        lock.unlock();
        thread.join();
    }

    std::size_t callbackCount()
    {
        std::lock_guard lock(m_Mutex);
        return m_Callbacks.size();
    }

    std::vector<std::string> takeErrors() { return take(m_Errors); }
    std::vector<std::string> takeHistory() { return take(m_History); }

private:
    /// Outside tests nobody takes the lines, so only the first ones are kept.
    static void remember(std::vector<std::string>& lines, const std::string& line)
    {
        constexpr std::size_t limit = 10'000;
        if (lines.size() < limit)
            lines.push_back(line);
    }

    std::vector<std::string> take(std::vector<std::string>& lines)
    {
        std::lock_guard lock(m_Mutex);
        return std::exchange(lines, {});
    }

    bool onOwnThread() const { return std::this_thread::get_id() == m_Thread.get_id(); }

    void waitForDelivery(std::unique_lock<std::mutex>& lock)
    {
        if (!onOwnThread())
            m_Changed.wait(lock, [this, queued = m_Queued] { return m_Delivered >= queued; });
    }

    void deliver()
    {
        std::unique_lock lock(m_Mutex);
        while (true) {
            m_Changed.wait(lock, [this] { return m_Closing || !m_Pending.empty(); });
            if (m_Pending.empty())
                return;
            const std::string line = std::move(m_Pending.front());
            m_Pending.pop_front();
            for (const Callback callback : std::vector(m_Callbacks)) {
                if (std::ranges::count(m_Callbacks, callback) == 0)
                    continue;
                m_Running = callback;
                lock.unlock();
                callback(line.c_str());
                lock.lock();
                m_Running = nullptr;
            }
            ++m_Delivered;
            m_Changed.notify_all();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_History;
    std::deque<std::string> m_Pending;
    std::size_t m_Queued = 0;
    std::size_t m_Delivered = 0;
    std::vector<Callback> m_Callbacks;
    Callback m_Running = nullptr;
    bool m_Closing = false;
    std::thread m_Thread;
};

Log& theLog()
{
    static Log instance;
    return instance;
}

} // namespace

void logLine(std::string line)
{
    theLog().write(std::move(line), false);
}

void logError(const std::string& message)
{
    theLog().write("Error: " + message, true);
}

void closeLog()
{
    theLog().close();
}

std::vector<std::string> control::takeErrors()
{
    return theLog().takeErrors();
}

std::vector<std::string> control::takeLog()
{
    return theLog().takeHistory();
}

void control::flushLog()
{
    theLog().flush();
}

std::size_t control::logCallbackCount()
{
    return theLog().callbackCount();
}

} // namespace engine

namespace Vantor {

bool ApiLogManager::registerLogCallbackProc(LogCallback callback)
{
    const engine::ApiCall call;
    if (!call.running() || !callback || engine::state().failures.logRegistration)
        return false;
    engine::theLog().add(callback);
    return true;
}

void ApiLogManager::openVantorLogWindow()
{
    engine::logLine("This engine has no log window.");
}

bool ApiLogManager::unregisterLogCallbackProc(LogCallback callback)
{
    return engine::requireRunning() && engine::theLog().remove(callback);
}

} // namespace Vantor
