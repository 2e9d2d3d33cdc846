// Starts and stops the engine. Every other call needs it running.
#pragma once

namespace Vantor {

using AuthenticationCallback = void (*)(void* userData);

/// True once the engine runs. `message`, when given, receives the reason for a failure. This engine needs no
/// authentication, so it ignores the three arguments that serve it.
bool apiMode_Shared_start(const char* pluginId, bool authenticateInBackground, const char** message,
                          AuthenticationCallback onAuthenticated, void* userData, bool batchMode);

bool apiMode_Shared_isStarted();

/// Stops the renderer and destroys every item. False, with the reason in `message`, when the engine was not running.
bool apiMode_Shared_exit(const char** message);

} // namespace Vantor
