// The engine's log.
#pragma once

namespace Vantor {

class ApiLogManager {
public:
    /// Gets one line for each call, on a thread of the engine.
    using LogCallback = void (*)(const char* line);

    static bool registerLogCallbackProc(LogCallback callback);

    /// Returns once the lines logged so far are delivered. It may be called from the callback.
    static bool unregisterLogCallbackProc(LogCallback callback);

    /// The stand-in has no windows, and says so in the log.
    static void openVantorLogWindow();
};

} // namespace Vantor
