/*
 * Runs each open window as a thread that blocks in `runWindow`, doing the edits it is handed until
 * it is told to close. The windows share one list, one mutex and one condition variable; since
 * every kind of change signals that variable, each waiter checks its own condition again.
 * `keepWindowsOpen` must come before a window is shown, or `runWindow` returns at once with the
 * state it was given.
 */
#include "Windows.h"

#include "Engine.h"

#include <control/WindowControl.h>
#include <vantor/ApiMainWindow.h>
#include <vantor/ApiNodeGraph.h>

#include <algorithm>
#include <condition_variable>
#include <list>

using Vantor::ApiItem;

namespace engine {
namespace {

struct Window {
    control::WindowInfo info;
    /// The first may be running.
    std::list<std::function<void()>> edits;
    bool closing = false;
};

// Whoever needs the graph lock as well takes that first.
struct Windows {
    std::mutex mutex;
    std::condition_variable changed;
    // A list, so that a window's iterator stays valid in its thread while other windows come and
    // go.
    std::list<Window> open;
    bool stayOpen = false;
};

/// Never destroyed, since items still die when the program ends.
Windows& windows()
{
    static Windows& instance = *new Windows;
    return instance;
}

/// A null item stands for all.
void changeWindows(const ApiItem* item, const std::function<void(Window&)>& change)
{
    const std::lock_guard lock(windows().mutex);
    for (Window& window : windows().open) {
        if (item && window.info.item != item)
            continue;
        change(window);
        windows().changed.notify_all();
    }
}

std::string runWindow(ApiItem* item, const std::string& state)
{
    auto& [mutex, changed, open, stayOpen] = windows();
    // Held until the window is in the list, so the item can't die unnoticed between the lookup and
    // the insertion. It is released before the wait, so that other threads can use the graph.
    GraphLock graphLock;
    std::unique_lock lock(mutex);
    if (!stayOpen || !findItem(item))
        return state;
    const auto window = open.insert(open.end(), {.info = {item, state}});
    graphLock.unlock();

    // A closing window still does the edits that are left.
    while (!window->closing || !window->edits.empty()) {
        changed.notify_all();
        changed.wait(lock, [&] { return window->closing || !window->edits.empty(); });
        if (window->edits.empty())
            break;
        const std::function<void()>& edit = window->edits.front();
        // The edit runs without the mutex, since it may close windows or destroy items, which
        // takes the mutex again. The reference stays valid because others only append to the list.
        lock.unlock();
        edit();
        lock.lock();
        // Removed only after it has run, so `waitForEdits` also waits for the running edit.
        window->edits.pop_front();
    }
    const std::string lastState = window->info.state;
    open.erase(window);
    changed.notify_all();
    return lastState;
}

} // namespace

void closeWindowsOf(const ApiItem* item)
{
    changeWindows(item, [](Window& window) { window.closing = true; });
}

void resetWindows()
{
    // Takes the mutex itself, and the mutex isn't recursive, so this must come before the lock
    // below.
    closeWindowsOf(nullptr);
    const std::lock_guard lock(windows().mutex);
    windows().stayOpen = false;
}

void control::keepWindowsOpen()
{
    const std::lock_guard lock(windows().mutex);
    windows().stayOpen = true;
}

std::vector<control::WindowInfo> control::waitForWindows(std::size_t count)
{
    std::unique_lock lock(windows().mutex);
    // Gives up after ten seconds and returns whatever is open then, so the caller has to check the
    // number.
    windows().changed.wait_for(lock, std::chrono::seconds(10), [&] { return windows().open.size() == count; });
    std::vector<WindowInfo> infos;
    std::ranges::transform(windows().open, std::back_inserter(infos), &Window::info);
    return infos;
}

void control::editInWindow(const ApiItem* item, std::function<void()> edit)
{
    changeWindows(item, [&](Window& window) { window.edits.push_back(edit); });
}

void control::waitForEdits()
{
    std::unique_lock lock(windows().mutex);
    windows().changed.wait(lock, [] {
        return std::ranges::all_of(windows().open, [](const Window& window) { return window.edits.empty(); });
    });
}

void control::closeWindow(const ApiItem* item, const std::string& state)
{
    changeWindows(item, [&](Window& window) {
        window.info.state = state;
        window.closing = true;
    });
}

} // namespace engine

namespace Vantor {

std::string ApiNodeGraph::showWindow(bool, const char* state)
{
    return engine::runWindow(this, state ? state : "");
}

void ApiNode::showOslWindow(bool)
{
    engine::runWindow(this, {});
}

void ApiMainWindow::closeEditorWindows()
{
    engine::closeWindowsOf(nullptr);
}

} // namespace Vantor
