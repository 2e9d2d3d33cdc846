// The engine's log. Any thread may write to it, with or without locks held: callbacks run on a thread of their own.
#pragma once

#include <string>

namespace engine {

void logLine(std::string line);

/// For misuse of the interface. Tests fail on it.
void logError(const std::string& message);

/// Delivers what is pending, drops the callbacks and ends their thread.
void closeLog();

} // namespace engine
