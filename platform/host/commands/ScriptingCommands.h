// The commands that scripts use beside the scene's: preferences, hooks, renderers, script jobs and the user interface.
#pragma once

namespace mel {
class Interpreter;
}

namespace host {

/// Adds all of the below.
void addScriptingCommands(mel::Interpreter& interpreter);

void addPreferenceCommands(mel::Interpreter& interpreter);
void addRegistryCommands(mel::Interpreter& interpreter);
void addScriptJobCommand(mel::Interpreter& interpreter);

} // namespace host
