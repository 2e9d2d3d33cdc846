// vantor-host: runs the plug-in in the stand-in for Maya.

#include <control/Echo.h>
#include <control/Host.h>
#include <control/Progress.h>

#include <CLI/CLI.hpp>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <limits>
#include <optional>
#include <regex>

#include <dlfcn.h>

namespace {

namespace control = host::control;
namespace fs = std::filesystem;

// Used for loading the plug-in, and not to be confused with the name under which its renderer is
// made current.
constexpr const char* kPluginName = "vantor";
constexpr const char* kRendererName = "VantorRender";
// Shells report a program killed by a signal as 128 plus the signal's number, so SIGINT, which is
// 2, gives 130. A render stopped by SIGTERM ends with this code too.
constexpr int kInterruptedExitCode = 128 + SIGINT;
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

struct RenderSettings : HostSettings {
    std::string scene, camera, layer, script;
    // Either both hold a value or neither does, because the two options need each other on the
    // command line.
    std::optional<double> start, end;
    // Empty when not given. Otherwise sizeProblem has accepted it, so it can be split at the x
    // without further checks.
    std::string size; // "WxH"
};

// The signal handler sets this while the main program may be reading it, which calls for a
// volatile sig_atomic_t.
volatile std::sig_atomic_t g_interrupted = false;
// Set by showProgress and read by runBatchProcedure, which takes a render without any image for a
// failure.
bool g_hasWrittenImage = false;

// The result is false so that a caller can report and fail in one expression, as in "condition ||
// fail(text)". Standard output is flushed first, so that the error follows the lines that led up
// to it.
bool fail(const std::string& text)
{
    std::cout.flush();
    std::cerr << "Error: " << text << '\n';
    return false;
}

bool succeeded(const control::Result& result)
{
    return result.ok || fail(result.error);
}

// Resolves the link to the running program and goes up two levels, so that /opt/host/bin/program
// gives /opt/host/plug-ins whatever the working directory is.
fs::path pluginFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "plug-ins";
}

// A variable that is set but empty counts as unset. Without HOME the folder goes below the
// system's temporary directory.
fs::path preferencesFolder()
{
    if (const char* chosen = std::getenv(kPreferencesVariable); chosen && *chosen)
        return chosen;
    const char* home = std::getenv("HOME");
    return (home ? fs::path(home) : fs::temp_directory_path()) / ".vantor-host";
}

// Quotes and backslashes are escaped, so that they stay in the text instead of ending the literal:
// a"b becomes "a\"b".
std::string melString(const std::string& text)
{
    std::ostringstream literal;
    literal << std::quoted(text);
    return literal.str();
}

// No folder means success without running a command, so that the chain in withHost goes on.
bool openProject(const std::string& folder)
{
    return folder.empty() || succeeded(control::runMel("workspace -openWorkspace " + melString(fs::absolute(folder))));
}

/// Starts the host, loads the plug-in, does `work` and exits as Maya does. Answers the program's exit code.
int withHost(const HostSettings& settings, const std::function<bool()>& work)
{
    control::start({.batch = settings.batch,
                    .preferencesFolder = preferencesFolder(),
                    .pluginFolders = {pluginFolder()},
                    .echo = true});
    // The order matters: the project is open before the plug-in loads, and both precede the work.
    // The first failure skips what follows it but not the shutdown below.
    bool ok =
        openProject(settings.project) && (settings.noPlugin || succeeded(control::loadPlugin(kPluginName))) && work();
    control::stop();
    // Asked for after the stop, so that violations found while shutting down count as well. A
    // single one turns a successful run into a failure.
    for (const std::string& violation : control::takeViolations())
        ok = fail(violation);
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// The host does not link the engine: it is in the process only if the plug-in has brought it along.
bool saveGraph(const std::string& path)
{
    // RTLD_NOLOAD gives a handle only if the library is already in the process. That handle holds
    // a reference of its own, which dlclose gives back; for a null handle the deleter isn't
    // called.
    const std::unique_ptr<void, int (*)(void*)> engine(dlopen("libvantor.so", RTLD_NOW | RTLD_NOLOAD), dlclose);
    void* save = engine ? dlsym(engine.get(), "vantorSaveRootGraph") : nullptr;
    if (!save)
        return fail("There is no graph to save: the engine is not loaded.");
    // The compiler can't check this cast: the exported function must keep taking a C string and
    // returning bool.
    return reinterpret_cast<bool (*)(const char*)>(save)(path.c_str()) ||
           fail("Could not write the graph to " + path + ".");
}

bool runScripts(const RunSettings& settings)
{
    // Idle work left by the plug-in's loading or by the previous script is done before the next
    // script starts. The first script to fail ends the run, and then no graph is saved.
    for (const std::string& script : settings.scripts) {
        control::pumpIdle();
        if (!succeeded(control::runMelFile(script)))
            return false;
    }
    control::pumpIdle();
    return settings.graphFile.empty() || saveGraph(settings.graphFile);
}

/// Maya's windows and image folders call the default layer by another name than its node.
std::string layerNodeName(const std::string& layer)
{
    return layer == "masterLayer" ? "defaultRenderLayer" : layer;
}

/// The MEL that makes the scene render as the options say.
std::string optionsScript(const RenderSettings& settings)
{
    std::ostringstream script;
    // Every digit of a frame, so that the render starts and ends at the frames given, and the host can tell of one
    // that it can't hold.
    script << std::setprecision(std::numeric_limits<double>::max_digits10) << "setCurrentRenderer " << kRendererName
           << ";";
    if (!settings.layer.empty())
        script << "editRenderLayerGlobals -currentRenderLayer " << melString(layerNodeName(settings.layer)) << ";";
    if (!settings.camera.empty())
        script << "makeCameraRenderable " << melString(settings.camera) << ";";
    // Testing the start alone is enough, since the command line doesn't accept one end of the
    // range without the other.
    if (settings.start) {
        script << "setAttr defaultRenderGlobals.animation 1;"
               << "setAttr defaultRenderGlobals.startFrame " << *settings.start << ";"
               << "setAttr defaultRenderGlobals.endFrame " << *settings.end << ";";
    }
    if (!settings.size.empty()) {
        // For 1920x1080 the x is at 4. The first stoi stops there and gives 1920; the second reads
        // from position 5 and gives 1080.
        const std::size_t cross = settings.size.find('x');
        script << "setAttr defaultResolution.width " << std::stoi(settings.size) << ";"
               << "setAttr defaultResolution.height " << std::stoi(settings.size.substr(cross + 1)) << ";";
    }
    return script.str();
}

void showProgress(const std::string& imageFile, int percentDone)
{
    // A report without a file name is no written image and must not set the flag.
    if (imageFile.empty())
        return;
    g_hasWrittenImage = true;
    std::cout << std::setw(3) << percentDone << "% " << imageFile << std::endl;
}

// A second signal finds the default handler, and ends the program at once.
void interrupt(int signal)
{
    std::signal(signal, SIG_DFL);
    g_interrupted = true;
    control::requestInterrupt();
}

/// A place in the program's own MEL would tell the user nothing.
std::string withoutOwnPlace(const std::string& error)
{
    return std::regex_replace(error, std::regex(R"(^(file: renderActions\.mel )?line \d+: )"), "");
}

bool runStep(const std::string& script)
{
    // Fails without a message, as renderUntilInterrupted reports the interruption once at the end.
    if (g_interrupted)
        return false;
    const control::Result result = control::runMel(script);
    control::pumpIdle();
    return result.ok || fail(withoutOwnPlace(result.error));
}

bool runBatchProcedure()
{
    const int errorsBefore = control::echoedErrors();
    const control::Result result = control::runMel("mayaBatchRenderProcedure \"\"");
    control::pumpIdle();
    if (!result.ok) {
        // If the error count has risen during the call, the reason has already been echoed, and a
        // second message would only repeat the failure.
        const bool hasToldWhy = control::echoedErrors() > errorsBefore;
        return hasToldWhy ? false : fail(withoutOwnPlace(result.error));
    }
    // The procedure can succeed without rendering anything, which counts as a failure here unless
    // the user broke off the render.
    return g_hasWrittenImage || g_interrupted ||
           fail("No image was written: the frame range is empty, or no pass is to be saved.");
}

bool render(const RenderSettings& settings)
{
    // What is wrong with a scene is found anew for each frame and camera.
    control::echoEachWarningOnce();
    control::listenToRenderProgress(showProgress);
    // Opening the scene comes first, as the options set attributes in it. The user's MEL runs
    // after them and can override them. It is empty if not given. The interrupt flag is tested
    // again because a signal may arrive during the last step.
    return runStep("file -force -open " + melString(fs::absolute(settings.scene))) &&
           runStep(optionsScript(settings)) && runStep(settings.script) && !g_interrupted && runBatchProcedure();
}

int renderUntilInterrupted(const RenderSettings& settings)
{
    // Installed before the host starts, so that a signal during loading is noted too.
    std::signal(SIGINT, interrupt);
    std::signal(SIGTERM, interrupt);
    const int exitCode = withHost(settings, [&] { return render(settings); });
    if (!g_interrupted)
        return exitCode;
    std::cerr << "The render was interrupted.\n";
    return kInterruptedExitCode;
}

void addProjectOption(CLI::App& command, HostSettings& settings)
{
    command.add_option("--project", settings.project, "The project folder (default: the working directory)")
        ->check(CLI::ExistingDirectory);
}

void addRunCommand(CLI::App& app, int& exitCode)
{
    // CLI11 writes into these fields while parsing, after this function has returned. The
    // callback's copy of the pointer keeps them alive until then.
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

std::string sizeProblem(const std::string& size)
{
    // CLI11 takes an empty answer as valid. Each side has one to five digits and no leading zero,
    // so 0x100 is refused and stoi can't overflow later.
    const bool isSize = std::regex_match(size, std::regex(R"([1-9]\d{0,4}x[1-9]\d{0,4})"));
    return isSize ? "" : "give the width and the height, such as 1920x1080";
}

void addRenderCommand(CLI::App& app, int& exitCode)
{
    const auto settings = std::make_shared<RenderSettings>();
    settings->batch = true;
    CLI::App& command = *app.add_subcommand("render", "Render a scene to image files, as Maya's batch renderer does");
    command.add_option("SCENE", settings->scene, "A Maya ASCII file")->required()->check(CLI::ExistingFile);
    addProjectOption(command, *settings);
    command.add_option("--camera", settings->camera, "Render this camera alone (default: the renderable ones)");
    command.add_option("--layer", settings->layer, "Render this render layer (default: the current one)");
    CLI::Option* start = command.add_option("--start", settings->start, "The first frame (default: as the scene says)");
    start->needs(command.add_option("--end", settings->end, "The last frame")->needs(start));
    command.add_option("--size", settings->size, "The size of the images in pixels")
        ->check(sizeProblem)
        ->option_text("WxH");
    command.add_option("--mel", settings->script, "MEL to run just before the render");
    command.callback([settings, &exitCode] {
        // The difference tests both ends at once: an infinite or NaN end makes it infinite or NaN.
        // The start implies an end, so reading both is allowed.
        if (settings->start && !std::isfinite(*settings->end - *settings->start))
            throw CLI::ValidationError("--start and --end", "both must be frame numbers");
        // With neither option given, two empty optionals compare as equal and pass. A single
        // frame, such as 5 to 5, passes too.
        if (settings->start > settings->end)
            throw CLI::ValidationError("--start", "it lies after --end");
        exitCode = renderUntilInterrupted(*settings);
    });
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("A stand-in for Maya that hosts the Vantor plug-in.", "vantor-host");
    app.footer(std::string("Preferences live in $") + kPreferencesVariable + " (default: ~/.vantor-host).");
    app.set_version_flag("--version", "vantor-host " VANTOR_HOST_VERSION);
    app.require_subcommand(1);

    // The subcommands' callbacks hold a reference to this and set it during the parse, so it must
    // outlive the parse.
    int exitCode = EXIT_SUCCESS;
    addRunCommand(app, exitCode);
    addRenderCommand(app, exitCode);
    // The chosen command runs inside this macro. On a parse error, help or version request it
    // returns from main with CLI11's own code, which also covers the errors thrown by the render
    // callback.
    CLI11_PARSE(app, argc, argv);
    return exitCode;
}
