// The engine's event loop, for a host that has none of its own.
#pragma once

namespace Vantor {

class ApiMainWindow {
public:
    /// Lets the engine work for at most `milliseconds`, and returns as soon as the frame is finished.
    static void runDispatchLoopUntil(int milliseconds);
};

} // namespace Vantor
