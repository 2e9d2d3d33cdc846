#include "Targets.h"

#include "mel/Interpreter.h"

// The language and its functions. The host's commands are reached through scene files.
bool fuzz::tryMel(std::string_view input)
{
    const auto ignore = [](const std::string&) {};
    mel::Interpreter interpreter;
    interpreter.output() = {ignore, ignore, ignore};
    interpreter.limitStatements(500); // a script has every right to loop for ever
    try {
        interpreter.run(std::string(input));
        return true;
    } catch (const mel::Error&) {
        return false;
    }
}
