// The engine's event loop, for a host that has none of its own.
#pragma once

namespace Vantor {

class ApiMainWindow {
public:
    /// Lets the engine work for at most `milliseconds`, and returns as soon as the frame is finished.
    static void runDispatchLoopUntil(int milliseconds);

    /// Tells the graph and OSL editors that are open to close. It does not wait for them.
    static void closeEditorWindows();
};

} // namespace Vantor
