// Steers what a host that was started with `echo` writes to the terminal.
#pragma once

namespace host::control {

/// From now on a warning is left out if the same text has been written before.
void echoEachWarningOnce();

/// How many error messages have been written.
int echoedErrors();

} // namespace host::control
