// The threads behind MThreadAsync.
#pragma once

#include <functional>

namespace host {

/// Waits a while for the tasks whose function `isConcerned` picks. False if one of them still runs.
bool awaitTasks(const std::function<bool(const void* code)>& isConcerned);
/// At exit: gives up the threads that never ended, and forgets any init() that was not released.
void endTasks();

} // namespace host
