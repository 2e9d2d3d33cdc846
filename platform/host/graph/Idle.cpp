/*
 * Carries work from any thread to the main thread. A posting enters g_queue under g_mutex, raises
 * the counters and wakes sleepers. pumpIdle then makes rounds of idleHigh, queue, idle and timers,
 * until a round brings no new posting from the main thread. pumpIdleUntil repeats this until its
 * condition holds or time runs out. The mutex is released while jobs and callbacks run, so these
 * may post in turn.
 */
#include "graph/Idle.h"

#include "graph/Error.h"
#include "graph/Host.h"
#include "mel/Interpreter.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace host {
namespace {

struct Work {
    std::function<void()> run;
    std::string command; // empty unless it is a MEL text
};

std::mutex g_mutex;
std::condition_variable g_posted;
std::deque<Work> g_queue;
std::uint64_t g_postings = 0;
std::uint64_t g_mainThreadPostings = 0;
Signal<> g_idleHigh, g_idle;
Signal<bool> g_timerTick;

// Takes a reference so that the read itself happens under the lock.
std::uint64_t count(const std::uint64_t& counter)
{
    const std::lock_guard lock(g_mutex);
    return counter;
}

void post(Work work)
{
    {
        const std::lock_guard lock(g_mutex);
        g_queue.push_back(std::move(work));
    }
    // noteIdleWork() locks the same mutex, which is not recursive, so the lock above must have
    // ended by now.
    noteIdleWork();
}

/// Runs what is queued now, but not what that queues in turn.
void runQueue()
{
    std::unique_lock lock(g_mutex);
    // The count is fixed at the start: if the first of 3 jobs posts a fourth, that one waits for
    // the next round. The queue can also shrink meanwhile, as a job may call clearIdleWork().
    for (std::size_t left = g_queue.size(); left > 0 && !g_queue.empty(); --left) {
        // Moved out before the pop, so that the function outlives its queue entry while it runs
        // unlocked.
        const std::function<void()> run = std::move(g_queue.front().run);
        g_queue.pop_front();
        lock.unlock();
        try {
            run();
        } catch (const Error& error) {
            display(control::Severity::Error, error.describe());
        }
        lock.lock();
    }
}

/// An idle callback that flushes the queue must not be called again from within itself.
template <class Emit>
void unlessNested(Emit emit)
{
    if (currentCallbackId() == 0)
        emit();
}

} // namespace

void postIdle(std::function<void()> work)
{
    post({std::move(work), {}});
}

void postIdleCommand(const std::string& command)
{
    post({[command] { instance().interpreter().run(command); }, command});
}

Signal<>* idleEvent(const std::string& name)
{
    return name == "idleHigh" ? &g_idleHigh : name == "idle" ? &g_idle : nullptr;
}

void noteIdleWork()
{
    const std::lock_guard lock(g_mutex);
    ++g_postings;
    g_mainThreadPostings += isMainThread();
    g_posted.notify_all();
}

Signal<bool>& timerTick()
{
    return g_timerTick;
}

void clearIdleWork()
{
    g_idleHigh.clear();
    g_idle.clear();
    g_timerTick.clear();
    const std::lock_guard lock(g_mutex);
    g_queue.clear();
}

namespace control {

void pumpIdle()
{
    // Only the main thread's own postings earn another round: a running render posts without end.
    constexpr int mostRounds = 1000;
    for (int round = 0; round < mostRounds; ++round) {
        // A job that posts one more raises the count, say from 5 to 6, and earns a round; if that
        // one leaves it at 6, the loop ends.
        const std::uint64_t before = count(g_mainThreadPostings);
        unlessNested([] { g_idleHigh.emit(); });
        runQueue();
        unlessNested([] {
            g_idle.emit();
            g_timerTick.emit(false);
        });
        if (count(g_mainThreadPostings) == before)
            return;
    }
    violation("Idle work keeps posting more idle work.");
}

bool pumpIdleUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    // `done` and the timers can change without a posting, so they are looked at every so often.
    constexpr std::chrono::milliseconds longestSleep(5);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // Read before pumping, so that a posting made during the pump or `done` ends the sleep
        // below at once.
        const std::uint64_t before = count(g_postings);
        pumpIdle();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::unique_lock lock(g_mutex);
        g_posted.wait_for(lock, longestSleep, [before] { return g_postings != before; });
    }
}

bool waitForIdleWork(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(g_mutex);
    // A connected idle callback counts as work even with an empty queue; a timer does not.
    return g_posted.wait_for(lock, timeout, [] { return !g_queue.empty() || !g_idleHigh.empty() || !g_idle.empty(); });
}

void fireTimers()
{
    g_timerTick.emit(true);
}

std::vector<std::string> pendingIdleCommands()
{
    const std::lock_guard lock(g_mutex);
    std::vector<std::string> commands;
    for (const Work& work : g_queue)
        if (!work.command.empty())
            commands.push_back(work.command);
    return commands;
}

} // namespace control
} // namespace host
