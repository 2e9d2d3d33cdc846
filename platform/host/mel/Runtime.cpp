/*
 * Loads scripts by name or path, runs them, and calls commands. Text from a file or from the table
 * of stored scripts ends up in run, which parses it, registers its global procedures and then
 * executes its main body. Lookup by name is shared, so hasScript and source agree on what exists.
 */
#include "mel/Runtime.h"

#include "mel/Evaluator.h"
#include "mel/Parser.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace mel {
namespace {

std::string withExtension(const std::string& name)
{
    return name.ends_with(".mel") ? name : name + ".mel";
}

bool isFile(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace

void Runtime::addFunctions(std::initializer_list<Function> table)
{
    for (const Function& function : table)
        functions[function.name] = function;
}

Value Runtime::run(const std::string& text, const std::string& fileName)
{
    const std::shared_ptr<const Script> script = Parser::parse(*this, text, fileName);
    for (const Procedure& procedure : script->procedures) {
        // The pointer shares ownership of the whole script, so a registered procedure keeps its
        // script in memory after run returns. A later global procedure of the same name replaces
        // the entry.
        if (procedure.global)
            procedures[procedure.name] = std::shared_ptr<const Procedure>(script, &procedure);
    }
    return Evaluator::invoke(*this, script->main, {});
}

Value Runtime::runFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file || !isFile(path))
        throw Error("Cannot open file \"" + path + "\".");
    std::ostringstream contents;
    contents << file.rdbuf();
    const std::string text = contents.str();
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    return run(text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text, path);
}

std::optional<std::string> Runtime::findScriptFile(const std::string& name) const
{
    // A name with a slash is a path, tried as written and then with ".mel"; the folders are not
    // searched for it.
    if (name.find('/') != std::string::npos) {
        const std::string path = isFile(name) ? name : withExtension(name);
        return isFile(path) ? std::optional(path) : std::nullopt;
    }
    // A copy, so that the folders from the environment are added for this search alone, after the
    // configured ones.
    StringArray folders = scriptFolders;
    const char* variable = std::getenv("MAYA_SCRIPT_PATH");
    std::istringstream searchPath(variable ? variable : "");
    for (std::string folder; std::getline(searchPath, folder, ':');)
        folders.push_back(folder);
    for (const std::string& folder : folders) {
        if (const std::string path = folder + "/" + withExtension(name); !folder.empty() && isFile(path))
            return path;
    }
    return std::nullopt;
}

bool Runtime::hasScript(const std::string& name) const
{
    return scripts.contains(withExtension(name)) || findScriptFile(name);
}

bool Runtime::source(const std::string& name)
{
    // A file on disk wins over a stored script of the same name.
    if (const auto path = findScriptFile(name))
        runFile(*path);
    else if (const auto script = scripts.find(withExtension(name)); script != scripts.end())
        run(script->second, script->first);
    else
        return false;
    return true;
}

Value Runtime::callCommand(const std::string& name, const ArgumentList& arguments)
{
    const auto found = commands.find(name);
    if (found == commands.end())
        throw Error("Cannot find procedure \"" + name + "\".");
    // Holding a reference of its own keeps the command alive if the call replaces or removes its
    // table entry.
    const std::shared_ptr<const RawCommand> command = found->second;
    try {
        return (*command)(arguments);
    } catch (const Error&) {
        // An Error passes unchanged; without this clause the next one could catch it and prefix
        // the name.
        throw;
    } catch (const std::exception& exception) {
        throw Error(name + ": " + exception.what());
    }
}

} // namespace mel
