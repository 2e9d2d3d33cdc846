// vantor-host: runs the plug-in in the stand-in for Maya.

#include <control/Host.h>
#include <vantor/ApiMode.h>
#include <vantor/ApiNodeGraph.h>
#include <vantor/ApiProjectManager.h>

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

namespace control = host::control;
namespace fs = std::filesystem;

constexpr const char* kPluginName = "vantor";
constexpr const char* kPreferencesVariable = "MAYA_APP_DIR";

/// What every subcommand lets the user choose.
struct HostSettings {
    std::string project;
    bool batch = false;
    bool noPlugin = false;
};

struct RunSettings : HostSettings {
    std::vector<std::string> scripts;
    std::string graphFile;
};

bool fail(const std::string& text)
{
    std::cout.flush();
    std::cerr << "// Error: " << text << '\n';
    return false;
}

bool succeeded(const control::Result& result)
{
    return result.ok || fail(result.error);
}

fs::path pluginFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "plug-ins";
}

fs::path preferencesFolder()
{
    if (const char* chosen = std::getenv(kPreferencesVariable); chosen && *chosen)
        return chosen;
    const char* home = std::getenv("HOME");
    return (home ? fs::path(home) : fs::temp_directory_path()) / ".vantor-host";
}

/// Starts the host, loads the plug-in, does `work` and exits as Maya does. Answers the program's exit code.
int withHost(const HostSettings& settings, const std::function<bool()>& work)
{
    control::start({.batch = settings.batch,
                    .preferencesFolder = preferencesFolder(),
                    .projectFolder = settings.project,
                    .pluginFolders = {pluginFolder()},
                    .echo = true});
    bool ok = (settings.noPlugin || succeeded(control::loadPlugin(kPluginName))) && work();
    control::stop();
    for (const std::string& violation : control::takeViolations())
        ok = fail(violation);
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

bool saveGraph(const std::string& path)
{
    if (!Vantor::apiMode_Shared_isStarted())
        return fail("There is no graph to save: the engine is not running.");
    return Vantor::ApiProjectManager::rootNodeGraph()->exportToFile(path.c_str(), false) ||
           fail("Could not write the graph to " + path + ".");
}

bool runScripts(const RunSettings& settings)
{
    for (const std::string& script : settings.scripts) {
        control::pumpIdle();
        if (!succeeded(control::runMelFile(script)))
            return false;
    }
    control::pumpIdle();
    return settings.graphFile.empty() || saveGraph(settings.graphFile);
}

void addProjectOption(CLI::App& command, HostSettings& settings)
{
    command.add_option("--project", settings.project, "The project folder (default: the working directory)")
        ->check(CLI::ExistingDirectory);
}

void addRunCommand(CLI::App& app, int& exitCode)
{
    const auto settings = std::make_shared<RunSettings>();
    CLI::App& command = *app.add_subcommand("run", "Load the plug-in and run MEL scripts");
    command.add_option("SCRIPT", settings->scripts, "MEL files, run in order")->required()->check(CLI::ExistingFile);
    command.add_flag("--batch", settings->batch, "Run in Maya's batch state, without a user interface");
    addProjectOption(command, *settings);
    command.add_flag("--no-plugin", settings->noPlugin, "Do not load the plug-in");
    command.add_option("--save-graph", settings->graphFile, "Write the engine's root graph as JSON at the end")
        ->type_name("FILE");
    command.callback([settings, &exitCode] { exitCode = withHost(*settings, [&] { return runScripts(*settings); }); });
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("A stand-in for Maya that hosts the Vantor plug-in.", "vantor-host");
    app.footer(std::string("Preferences live in $") + kPreferencesVariable + " (default: ~/.vantor-host).");
    app.set_version_flag("--version", "vantor-host " VANTOR_HOST_VERSION);
    app.require_subcommand(1);

    int exitCode = EXIT_SUCCESS;
    addRunCommand(app, exitCode);
    CLI11_PARSE(app, argc, argv);
    return exitCode;
}
