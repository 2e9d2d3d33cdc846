// The work that waits for the main thread to be idle: queued commands, the idle events and timers.
#pragma once

#include "graph/Signal.h"

namespace host {

// These may be called from any thread.
void postIdleCommand(const std::string& command);
/// The signal of "idleHigh" or "idle", else null. Call noteIdleWork() after connecting to it.
Signal<>* idleEvent(const std::string& name);
void noteIdleWork();

/// Its callbacks are called at every idle moment with `force` false, and decide for themselves whether they are due.
Signal<bool>& timerTick();
void clearIdleWork();

} // namespace host
