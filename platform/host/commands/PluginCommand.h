// Makes a plug-in's MPxCommand a command of the interpreter.
#pragma once

#include <string>

class MSyntax;

namespace mel {
class Interpreter;
}

namespace host {

/// `syntax` may be null. Interpreter::removeCommand undoes it.
void addPluginCommand(mel::Interpreter& interpreter, const std::string& name, void* (*creator)(), MSyntax (*syntax)());

} // namespace host
