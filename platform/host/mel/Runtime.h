// What an interpreter holds between scripts, shared by the parser, the evaluator and the built-in functions.
#pragma once

#include "mel/Interpreter.h"
#include "mel/Script.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace mel {

/// The arguments of a built-in function, converted to its parameter types. Arrays are the caller's own.
struct Parameters {
    const std::vector<Cell>& cells;

    Value& operator[](std::size_t index) const { return *cells[index]; }
    std::size_t count() const { return cells.size(); }
    int integer(std::size_t index) const { return cells[index]->toInt(); }
    double number(std::size_t index) const { return cells[index]->toFloat(); }
    const std::string& text(std::size_t index) const { return *cells[index]->getIf<std::string>(); }
    StringArray& texts(std::size_t index) const { return *cells[index]->getIf<StringArray>(); }
};

/// A built-in that is called like a procedure.
struct Function {
    std::string name;
    /// A letter for each parameter: i(nt), f(loat), s(tring), v(ector), I, F and S for arrays, a(ny). Those after a
    /// `|` may be left out.
    std::string parameters;
    std::function<Value(const Parameters&)> body;
};

struct Global {
    Cell cell;
    bool declaredGlobal = false; // otherwise it was made at the top level of a text
};

struct Runtime {
    template <class T>
    using Table = std::unordered_map<std::string, T>;

    Table<Global> globals;
    // Shared, because a procedure or a command can be replaced while it runs.
    Table<std::shared_ptr<const Procedure>> procedures;
    Table<std::shared_ptr<const RawCommand>> commands;
    Table<Function> functions;

    Table<std::string> scripts;
    StringArray scriptFolders;
    Output output;
    std::function<void(std::function<void()>)> deferrer;
    std::vector<const Procedure*> callStack; // outermost first
    std::uintptr_t stackBase = 0;            // of the outermost running script
    std::size_t statementsLeft = SIZE_MAX;

    void addFunctions(std::initializer_list<Function> table);

    Value run(const std::string& text, const std::string& fileName);
    Value runFile(const std::string& path);
    /// Runs the script of that name, with or without ".mel". False if there is none.
    bool source(const std::string& name);
    bool hasScript(const std::string& name) const;
    Value callCommand(const std::string& name, const ArgumentList& arguments);

private:
    std::optional<std::string> findScriptFile(const std::string& name) const;
};

void addLanguageCommands(Interpreter& interpreter, Runtime& runtime);
void addStringFunctions(Runtime& runtime);
void addArrayFunctions(Runtime& runtime);
void addMathFunctions(Runtime& runtime);
void addFileFunctions(Interpreter& interpreter, Runtime& runtime);

} // namespace mel
