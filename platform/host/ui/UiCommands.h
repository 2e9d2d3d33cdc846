// The MEL commands of the user interface.
#pragma once

#include "mel/Interpreter.h"

namespace host::ui {

/// Adds all of the below and the scripts of ui/scripts. Outside batch mode it also builds the main window.
void addCommands(mel::Interpreter& interpreter);

/// In batch mode the command does nothing and gives 0, as in Maya.
void addUiCommand(mel::Interpreter& interpreter, const std::string& name, const mel::Syntax& syntax,
                  const mel::Command& command);

void addControlCommands(mel::Interpreter& interpreter);
void addDialogCommands(mel::Interpreter& interpreter);
void addAttributeEditorCommands(mel::Interpreter& interpreter);

struct EmbeddedScript {
    const char* name;
    const char* text;
};
/// The build writes this function from the files in ui/scripts.
std::vector<EmbeddedScript> embeddedScripts();

} // namespace host::ui
