// The commands that belong to the language itself: eval, source, print, error, exists and the like.
#include "mel/Runtime.h"

namespace mel {
namespace {

// Gives the text that print shows. A matrix has commas within a row and a semicolon with a line
// break between rows: cells a b c d in two columns give "<< a, b;" and then "c, d >>". Array
// elements each end in a line break, but a single value gets none.
std::string printed(const Value& value)
{
    if (const auto* matrix = value.getIf<Matrix>()) {
        std::string text = "<< ";
        for (std::size_t i = 0; i < matrix->cells.size(); ++i)
            text += (i == 0 ? "" : i % matrix->columns == 0 ? ";\n   " : ", ") + Value(matrix->cells[i]).toString();
        return text + " >>";
    }
    if (!value.isArray())
        return value.toString();
    std::string lines;
    for (const std::string& element : value.toStrings())
        lines += element + "\n";
    return lines;
}

/// `eval "name" "a b" 1` calls name with two arguments.
Value eval(Runtime& runtime, const ArgumentList& arguments)
{
    if (arguments.empty())
        throw Error("Wrong number of arguments on call to eval.");
    // The first argument is program text itself, so it is not quoted.
    std::string text = arguments.front().value.toString();
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const Value& value = arguments[i].value;
        // Bare words and numbers go in as they stand. Other strings are quoted again, or "a b"
        // would fall apart into two arguments. An array adds one word for each element.
        for (const std::string& word : value.toStrings())
            text += " " + (arguments[i].bare || value.isNumber() ? word : quote(word));
    }
    return runtime.run(text, {});
}

Value evalDeferred(Runtime& runtime, const Arguments& arguments)
{
    if (!runtime.deferrer)
        throw Error("evalDeferred: There is no idle queue.");
    // The text is copied because the arguments may be gone when the work runs. The runtime is held
    // by reference and must still exist then.
    runtime.deferrer([&runtime, text = arguments.object()] {
        // The script that asked for this has moved on, so no caller of its own is there to catch
        // the error; it is reported instead.
        try {
            runtime.run(text, {});
        } catch (const Error& error) {
            runtime.output.error(error.describe());
        }
    });
    return {};
}

Value source(Runtime& runtime, const Parameters& in)
{
    // The second attempt, relative to the current folder, is made if the first finds nothing.
    if (!runtime.source(in.text(0)) && !runtime.source("./" + in.text(0)))
        throw Error("Cannot find file \"" + in.text(0) + "\" for source statement.");
    return {};
}

// The order matters where names coincide: a procedure hides a command or function, and those hide
// a script. A name with a dollar sign is looked up among the global variables alone.
std::string whatIs(const Runtime& runtime, const std::string& name)
{
    if (name.starts_with('$')) {
        const auto global = runtime.globals.find(name.substr(1));
        return global == runtime.globals.end() ? "Unknown"
                                               : typeName(global->second.cell->type()) + std::string(" variable");
    }
    if (const auto procedure = runtime.procedures.find(name); procedure != runtime.procedures.end()) {
        const std::string& file = procedure->second->script->fileName;
        return file.empty() ? "Mel procedure entered interactively." : "Mel procedure found in: " + file;
    }
    if (runtime.commands.contains(name) || runtime.functions.contains(name))
        return "Command";
    return runtime.hasScript(name) ? "Script found in: " + name : "Unknown";
}

/// The running procedures, innermost first.
StringArray stackTrace(const Runtime& runtime)
{
    StringArray lines;
    // The stack has the innermost call last, so inserting at the front turns it round. The main
    // part of a script is skipped, as it is no procedure that the user named.
    for (const Procedure* procedure : runtime.callStack) {
        if (procedure != &procedure->script->main)
            lines.insert(lines.begin(), procedure->name);
    }
    return lines;
}

} // namespace

void addLanguageCommands(Interpreter& interpreter, Runtime& runtime)
{
    const auto print = [&runtime](const std::string& text) {
        runtime.output.print(text);
        return Value();
    };
    // These lambdas refer to the runtime, which must outlive them. `exists` compares with the
    // exact word "Unknown", so a change to that text in whatIs has to be made here too.
    runtime.addFunctions({
        {"print", "a", [print](const Parameters& in) { return print(printed(in[0])); }},
        {"trace", "s", [print](const Parameters& in) { return print(in.text(0) + "\n"); }},
        {"source", "s", [&runtime](const Parameters& in) { return source(runtime, in); }},
        {"whatIs", "s", [&runtime](const Parameters& in) { return whatIs(runtime, in.text(0)); }},
        {"exists", "s", [&runtime](const Parameters& in) { return whatIs(runtime, in.text(0)) != "Unknown"; }},
    });

    // Registered raw because eval needs to know which arguments were bare, and because flags among
    // them belong to the command being built, not to eval.
    interpreter.addRawCommand("eval", [&runtime](const ArgumentList& list) { return eval(runtime, list); });
    interpreter.addCommand(
        "evalDeferred",
        {.flags = {{"lp", "lowestPriority"}, {"low", "lowPriority"}, {"en", "evaluateNext"}}, .maxObjects = 1},
        [&runtime](const Arguments& arguments) { return evalDeferred(runtime, arguments); });

    interpreter.addCommand("stackTrace", {.flags = {{"d", "dump"}}, .query = true, .maxObjects = 0},
                           [&runtime](const Arguments&) -> Value { return stackTrace(runtime); });

    const Syntax message{.flags = {{"sl", "showLineNumber", "b"}, {"n", "noContext"}}, .maxObjects = 1};
    // The return type is spelled out because a body that just throws would be taken to return
    // void, which doesn't fit a Command.
    interpreter.addCommand("error", message,
                           [](const Arguments& arguments) -> Value { throw Error(arguments.object()); });
    interpreter.addCommand("warning", message, [&runtime](const Arguments& arguments) {
        runtime.output.warning(arguments.object());
        return Value();
    });
}

} // namespace mel
