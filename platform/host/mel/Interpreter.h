// The MEL interpreter: global variables, procedures and commands, and the running of scripts. Main thread only.
#pragma once

#include "mel/Error.h"
#include "mel/Syntax.h"
#include "mel/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mel {

struct Runtime;

using RawCommand = std::function<Value(const ArgumentList&)>;
using Command = std::function<Value(const Arguments&)>;

/// Where `print`, `warning` and errors that a script catches go. The default is standard output and standard error.
struct Output {
    std::function<void(const std::string&)> print; // adds no line break
    std::function<void(const std::string&)> warning;
    std::function<void(const std::string&)> error;
};

class Interpreter {
public:
    /// Knows the language and its string, array, math and file functions.
    Interpreter();
    ~Interpreter();

    // These give the value of the last statement and throw Error, which they do not report.
    Value run(const std::string& text, const std::string& fileName = {});
    Value runFile(const std::string& path);
    /// Calls a global procedure or a command. A procedure is also looked for as NAME.mel on the script path.
    Value call(const std::string& name, const std::vector<Value>& arguments = {});
    Value callCommand(const std::string& name, const ArgumentList& arguments);

    /// Both replace a command of the same name.
    void addCommand(const std::string& name, Syntax syntax, Command command);
    void addRawCommand(const std::string& name, RawCommand command);
    void removeCommand(const std::string& name);
    bool hasCommand(const std::string& name) const;
    bool hasProcedure(const std::string& name) const;

    /// `name` is without the dollar sign. Null if there is no such variable.
    const Value* global(const std::string& name) const;
    void setGlobal(const std::string& name, Value value);

    /// `source` searches these folders, then those of MAYA_SCRIPT_PATH.
    void addScriptFolder(const std::string& folder);
    /// Makes text that is in no file available to `source NAME`.
    void addScript(const std::string& name, std::string text);

    /// Every statement after that many more is an error, which ends even an endless loop that catches errors.
    void limitStatements(std::size_t count);

    Output& output();
    /// `evalDeferred` hands its work to this function.
    void setDeferrer(std::function<void(std::function<void()>)> deferrer);

private:
    std::unique_ptr<Runtime> m_runtime;
};

} // namespace mel
