#include "graph/Host.h"

#include "commands/SceneCommands.h"
#include "commands/ScriptingCommands.h"
#include "foundation/Project.h"
#include "graph/Graph.h"
#include "graph/Idle.h"
#include "graph/PluginLibrary.h"
#include "graph/Tasks.h"
#include "mel/Interpreter.h"
#include "nodes/BuiltinTypes.h"

#include <control/Faults.h>
#include <maya/MAngle.h>
#include <maya/MDistance.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace host {
namespace {

constexpr const char* kEvents[] = {"NewSceneOpened",
                                   "PreFileNewOrOpened",
                                   "PostSceneRead",
                                   "SceneImported",
                                   "SceneOpened",
                                   "SceneSaved",
                                   "SelectionChanged",
                                   "timeChanged",
                                   "timeUnitChanged",
                                   "linearUnitChanged",
                                   "angularUnitChanged",
                                   "playbackRangeChanged",
                                   "playbackRangeSliderChanged",
                                   "renderLayerChange",
                                   "renderLayerManagerChange",
                                   "workspaceChanged",
                                   "quitApplication"};

Host* g_host = nullptr;
std::thread::id g_mainThread;

void resetUnits()
{
    MTime::setUIUnit(MTime::kFilm);
    MDistance::setUIUnit(MDistance::kCentimeters);
    MAngle::setUIUnit(MAngle::kDegrees);
}

} // namespace

Host::Host(control::Options options)
    : m_options(std::move(options)), m_graph(std::make_unique<Graph>()),
      m_interpreter(std::make_unique<mel::Interpreter>())
{
    for (const char* name : kEvents)
        m_events[name];
}

Host::~Host() = default;

void Host::start()
{
    using control::Severity;
    resetUnits(); // the types' default times count in them
    if (!m_options.projectFolder.empty())
        setProjectRoot(m_options.projectFolder);
    m_interpreter->output() = {.print = [](const std::string& text) { display(Severity::Print, text); },
                               .warning = [](const std::string& text) { display(Severity::Warning, text); },
                               .error = [](const std::string& text) { display(Severity::Error, text); }};
    m_interpreter->setDeferrer(postIdle);

    registerBuiltinTypes(m_graph->types);
    registerHardwareShaderType(m_graph->types);
    resetScene();
    addSceneCommands(*m_interpreter);
    addScriptingCommands(*m_interpreter);
}

void Host::exit()
{
    emitEvent("quitApplication");
    emit(MSceneMessage::kMayaExiting);
    unloadAllPlugins();
    m_graph->clear();
    clearIdleWork();
    endTasks();
    services.clear();
}

void Host::resetScene()
{
    m_graph->clear();
    resetUnits();
    sceneCleared.emit();
    createDefaultScene();
    // A plug-in may have made nodes of its own on hearing of the default ones.
    for (Node* node : m_graph->nodes())
        node->isDefault = !node->userNode();
    m_graph->modified = false;
}

void Host::emit(MSceneMessage::Message message)
{
    sceneSignal(message).emit();
}

Signal<>* Host::event(const std::string& name)
{
    if (Signal<>* idle = idleEvent(name))
        return idle;
    const auto found = m_events.find(name);
    return found == m_events.end() ? nullptr : &found->second;
}

void Host::emitEvent(const std::string& name)
{
    if (const Signal<>* signal = event(name))
        signal->emit();
    else
        violation("There is no event '" + name + "'.");
}

bool isRunning()
{
    return g_host != nullptr;
}

bool isMainThread()
{
    return std::this_thread::get_id() == g_mainThread;
}

Host& instance()
{
    if (!g_host) {
        std::fputs("The host is used while it is not running.\n", stderr);
        std::abort();
    }
    return *g_host;
}

Graph& graph()
{
    return instance().graph();
}

void control::start(const Options& options)
{
    stop();
    resetFaults();
    setEcho(options.echo);
    g_mainThread = std::this_thread::get_id();
    g_host = new Host(options);
    g_host->start();
}

void control::stop()
{
    if (!g_host)
        return;
    g_host->exit();
    delete g_host;
    g_host = nullptr;
    clearFaults();
}

bool control::isRunning()
{
    return host::isRunning();
}

} // namespace host
