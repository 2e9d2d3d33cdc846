/*
 * Answers questions about the current project and changes its settings from scripts. Lookups come
 * first and return at once, and the branches that change something follow. One Workspace object,
 * fetched through service, carries the file rules and the dialog folder from call to call, while
 * the project's root is kept elsewhere and read anew through projectRoot.
 */
#include "commands/SceneCommands.h"
#include "foundation/Project.h"
#include "graph/Error.h"
#include "graph/Host.h"
#include "mel/Interpreter.h"

#include <filesystem>
#include <map>

namespace host {
namespace {

struct Workspace {
    /// The folder, within the project, for each kind of file.
    std::map<std::string, std::string> fileRules{{"images", "images"},
                                                 {"scene", "scenes"},
                                                 {"scripts", "scripts"},
                                                 {"sourceImages", "sourceimages"},
                                                 {"templates", "assets"}};
    std::string directory; // where file dialogs start; the project if empty
};

std::string projectFolder()
{
    // The root ends in a separator, as names are appended to it directly, so parent_path merely
    // drops that: "/jobs/film/" gives "/jobs/film".
    return std::filesystem::path(projectRoot()).parent_path().string();
}

/// A project keeps its file rules in a script.
void readProjectDefinition()
{
    const std::string script = projectRoot() + "workspace.mel";
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(script, ignored))
        return;
    // A script that fails midway keeps what it has set so far, and the project stays open with a
    // warning.
    try {
        instance().interpreter().runFile(script);
    } catch (const Error& error) {
        display(control::Severity::Warning, "The project was read only in part: " + error.describe());
    }
}

mel::Value workspace(const mel::Arguments& arguments)
{
    Workspace& state = service<Workspace>();
    if (arguments.has("expandName"))
        return resolveInProject(arguments.string("expandName"));
    if (arguments.has("projectPath")) {
        const std::string path = arguments.string("projectPath");
        // "/jobs/film/scenes/a.ma" becomes "scenes/a.ma" under the root "/jobs/film/"; a path
        // outside the project comes back unchanged.
        return path.starts_with(projectRoot()) ? path.substr(projectRoot().size()) : path;
    }
    if (arguments.has("fileRuleEntry")) {
        const auto rule = state.fileRules.find(arguments.string("fileRuleEntry"));
        // An unknown rule gives an empty string, not an error.
        return rule == state.fileRules.end() ? "" : rule->second;
    }
    if (arguments.has("rootDirectory"))
        return projectRoot();
    if (arguments.has("fullName") || arguments.has("active") || (arguments.isQuery() && arguments.has("openWorkspace")))
        return projectFolder();

    if (arguments.isQuery() && arguments.has("directory"))
        return state.directory.empty() ? projectRoot() : state.directory;
    if (arguments.isQuery() && arguments.has("fileRule")) {
        mel::StringArray pairs;
        for (const auto& [rule, folder] : state.fileRules)
            pairs.insert(pairs.end(), {rule, folder});
        return pairs;
    }

    if (arguments.has("directory")) {
        // Joining with an empty name adds a trailing separator, so the stored folder has the same
        // form as the root that the query returns in its absence.
        state.directory = (std::filesystem::path(resolveInProject(arguments.string("directory"))) / "").string();
    } else if (arguments.has("fileRule")) {
        state.fileRules[arguments.string("fileRule")] = arguments.value("fileRule", 1).toString();
    } else if (arguments.has("openWorkspace")) {
        std::error_code ignored;
        // Tested before anything changes, so a wrong folder leaves the current project and its
        // rules as they were.
        if (!std::filesystem::is_directory(arguments.object(), ignored))
            throw Error("The project folder does not exist: " + arguments.object());
        setProjectRoot(arguments.object());
        // The script may call this command and fill the same object, so the reset must come before
        // it; afterwards it would wipe the project's own rules.
        state = {};
        readProjectDefinition();
    } else {
        throw Error("workspace needs a flag that says what to do.");
    }
    return {};
}

} // namespace

void addWorkspaceCommand(mel::Interpreter& interpreter)
{
    interpreter.addCommand("workspace",
                           {.flags = {{"en", "expandName", "s", mel::ValueInQuery},
                                      {"pp", "projectPath", "s", mel::ValueInQuery},
                                      {"fre", "fileRuleEntry", "s", mel::ValueInQuery},
                                      {"fr", "fileRule", "ss"},
                                      {"rd", "rootDirectory"},
                                      {"fn", "fullName"},
                                      {"act", "active"},
                                      {"dir", "directory", "s"},
                                      {"o", "openWorkspace"}},
                            .query = true,
                            .maxObjects = 1},
                           workspace);
}

} // namespace host
