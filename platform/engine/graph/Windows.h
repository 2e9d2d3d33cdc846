// The editor windows. Nothing is drawn: a window is a thread that waits, and does the edits that a test hands it.
#pragma once

namespace Vantor {
class ApiItem;
}

namespace engine {

/// Called for every item that dies, with the graph lock held.
void closeWindowsOf(const Vantor::ApiItem* item);

/// Closes all, and lets later ones close at once again.
void resetWindows();

} // namespace engine
