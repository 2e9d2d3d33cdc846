/*
 * Answers scripts that ask about the application, fills in format strings and adds the other
 * scripting families. `about` looks its answer up in a table keyed by flag name, and `format`
 * makes one pass over its pattern. `addScriptingCommands` ties both to the interpreter, then calls
 * the functions that add preferences, registration, script jobs and the user interface.
 */
#include "commands/ScriptingCommands.h"

#include "graph/Host.h"
#include "mel/FlagTable.h"
#include "mel/Interpreter.h"
#include "ui/UiCommands.h"

namespace host {
namespace {

// The year is derived by division: 201700 / 100 gives "2017".
constexpr int kApiVersion = 201700;

mel::Value about(const mel::Arguments& arguments)
{
    const std::string year = std::to_string(kApiVersion / 100);
    // Every long name in the flag table of `about` needs an entry here, as `at` below throws for a
    // missing key.
    const std::map<std::string, mel::Value> facts = {
        {"version", year},
        {"file", year},
        {"apiVersion", kApiVersion},
        {"application", "maya"},
        {"batch", instance().options().batch},
        {"operatingSystem", "linux64"},
        {"linux", true},
        {"linux64", true},
        {"is64", true},
        {"macOS", false},
        {"ntOS", false},
        {"windows", false},
        {"win64", false},
    };
    if (arguments.uses().size() != 1)
        throw mel::Error("about: Exactly one flag must be given.");
    return facts.at(arguments.uses().front().flag->longName);
}

/// Fills ^1s, ^2s and so on.
mel::Value format(const mel::Arguments& arguments)
{
    const mel::StringArray values = arguments.strings("stringArg");
    const std::string pattern = arguments.object();
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A character below '1' wraps round to a huge index and fails the test below. So does the
        // terminating null read after a final '^', which keeps `i + 2` from being evaluated past
        // the end.
        const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
        if (pattern[i] == '^' && index < values.size() && pattern[i + 2] == 's') {
            text += values[index];
            // Together with the loop's own step this passes all three characters. Inserted text is
            // not scanned again, so "^2s-^1s" with "a" and "^1s" gives "^1s-a".
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace

void addScriptingCommands(mel::Interpreter& interpreter)
{
    interpreter.addCommand("about",
                           {.flags = mel::flagTable("version/v file/f apiVersion/api application/a batch/b linux/li "
                                                    "operatingSystem/os linux64/l64 is64/x64 macOS/mac ntOS/nt "
                                                    "windows/win win64/w64"),
                            .query = true},
                           about);
    interpreter.addCommand("format", {.flags = mel::flagTable("stringArg/s:s*")}, format);
    addPreferenceCommands(interpreter);
    addRegistryCommands(interpreter);
    addScriptJobCommand(interpreter);
    ui::addCommands(interpreter);
}

} // namespace host
