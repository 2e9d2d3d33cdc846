// Lets tests play the user of the engine's editor windows.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Vantor {
class ApiItem;
}

namespace engine::control {

/// Without this a window closes as soon as it opens. It holds until the engine stops.
void keepWindowsOpen();

struct WindowInfo {
    /// The graph or the OSL node that it shows.
    Vantor::ApiItem* item = nullptr;
    /// What a graph window was opened with.
    std::string state;
};

/// Waits until that many windows are open, for a few seconds at most, and gives those that are, oldest first.
std::vector<WindowInfo> waitForWindows(std::size_t count);

/// Has the thread of the item's window run `edit`, and returns without waiting for that.
void editInWindow(const Vantor::ApiItem* item, std::function<void()> edit);

/// Returns when every window has done its edits.
void waitForEdits();

/// Closes the item's window once its edits are done. A graph window answers with `state`.
void closeWindow(const Vantor::ApiItem* item, const std::string& state = {});

} // namespace engine::control
