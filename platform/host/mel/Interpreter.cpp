/*
 * Puts a small public face on one Runtime, which holds all the state: variables, procedures,
 * commands, scripts and output. The constructor sets the default output and then registers the
 * built-in functions, while most other methods read or change a table of the Runtime or pass a
 * call on to it. Commands with a Syntax are wrapped as raw commands, so both kinds sit in the same
 * table.
 */
#include "mel/Interpreter.h"

#include "mel/Evaluator.h"
#include "mel/Runtime.h"

#include <cstdio>

namespace mel {
namespace {

// Errors in the flags or arguments get the command's name in front, since the parser isn't given
// it. Errors thrown by the command itself don't pass through here.
Arguments parseArguments(const std::string& command, const Syntax& syntax, const ArgumentList& arguments)
{
    try {
        return {syntax, arguments};
    } catch (const Error& error) {
        throw Error(command + ": " + error.what());
    }
}

} // namespace

Interpreter::Interpreter() : m_runtime(std::make_unique<Runtime>())
{
    m_runtime->output = {
        .print = [](const std::string& text) { std::fputs(text.c_str(), stdout); },
        .warning = [](const std::string& text) { std::fprintf(stderr, "Warning: %s\n", text.c_str()); },
        .error = [](const std::string& text) { std::fprintf(stderr, "Error: %s\n", text.c_str()); },
    };
    addLanguageCommands(*this, *m_runtime);
    addStringFunctions(*m_runtime);
    addArrayFunctions(*m_runtime);
    addMathFunctions(*m_runtime);
    addFileFunctions(*this, *m_runtime);
}

// The header just declares Runtime, and the unique pointer needs the complete type to delete it,
// so the destructor has to be defined here.
Interpreter::~Interpreter() = default;

Value Interpreter::run(const std::string& text, const std::string& fileName)
{
    return m_runtime->run(text, fileName);
}

Value Interpreter::runFile(const std::string& path)
{
    return m_runtime->runFile(path);
}

Value Interpreter::call(const std::string& name, const std::vector<Value>& arguments)
{
    return Evaluator::call(*m_runtime, name, arguments);
}

Value Interpreter::callCommand(const std::string& name, const ArgumentList& arguments)
{
    return m_runtime->callCommand(name, arguments);
}

void Interpreter::addCommand(const std::string& name, Syntax syntax, Command command)
{
    // The lambda owns copies of the name and syntax, because it outlives this call. Arguments are
    // parsed anew at each call, before the command runs.
    addRawCommand(name, [name, syntax = std::move(syntax), command = std::move(command)](const ArgumentList& list) {
        return command(parseArguments(name, syntax, list));
    });
}

void Interpreter::addRawCommand(const std::string& name, RawCommand command)
{
    // Replacing a command puts a new object in the table. Whoever holds the old shared pointer can
    // still finish with it, as when a command replaces or removes itself.
    m_runtime->commands[name] = std::make_shared<const RawCommand>(std::move(command));
}

void Interpreter::removeCommand(const std::string& name)
{
    m_runtime->commands.erase(name);
}

bool Interpreter::hasCommand(const std::string& name) const
{
    return m_runtime->commands.contains(name);
}

bool Interpreter::hasProcedure(const std::string& name) const
{
    return m_runtime->procedures.contains(name);
}

const Value* Interpreter::global(const std::string& name) const
{
    const auto found = m_runtime->globals.find(name);
    // The pointer leads to the variable's own cell, so it must not be kept longer than that cell
    // lives.
    return found == m_runtime->globals.end() ? nullptr : found->second.cell.get();
}

void Interpreter::setGlobal(const std::string& name, Value value)
{
    // Looking up a new name creates an entry without a cell, which is how a new variable is told
    // from an old one. An old one keeps its type: the value is converted and written into the
    // existing cell, so that holders of the cell see it. A new one takes the type of the value.
    Global& global = m_runtime->globals[name];
    if (global.cell)
        *global.cell = value.convertedTo(global.cell->type());
    else
        global = {std::make_shared<Value>(std::move(value)), true};
}

void Interpreter::addScriptFolder(const std::string& folder)
{
    m_runtime->scriptFolders.push_back(folder);
}

void Interpreter::addScript(const std::string& name, std::string text)
{
    // Names are stored with their extension, so "tools" and "tools.mel" are the same script and
    // the later text replaces the earlier.
    m_runtime->scripts[name.ends_with(".mel") ? name : name + ".mel"] = std::move(text);
}

void Interpreter::limitStatements(std::size_t count)
{
    m_runtime->statementsLeft = count;
}

Output& Interpreter::output()
{
    return m_runtime->output;
}

void Interpreter::setDeferrer(std::function<void(std::function<void()>)> deferrer)
{
    m_runtime->deferrer = std::move(deferrer);
}

} // namespace mel
