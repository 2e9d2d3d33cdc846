// The running application: one at a time, from start to exit. Main thread only, unless a member says otherwise.
#pragma once

#include "graph/Attachments.h"
#include "graph/Signal.h"

#include <control/Host.h>
#include <maya/MSceneMessage.h>

namespace mel {
class Interpreter;
}

namespace host {

class Graph;

class Host {
public:
    /// Only makes the parts; start() fills them, once instance() answers.
    explicit Host(control::Options options);
    ~Host();
    void start();
    /// Sends the exit message, clears the scene and unloads the plug-ins.
    void exit();

    const control::Options& options() const { return m_options; }
    Graph& graph() { return *m_graph; }
    mel::Interpreter& interpreter() { return *m_interpreter; }

    /// Deletes every node and makes the default ones afresh. The caller sends the New or Open messages.
    void resetScene();
    Signal<> sceneCleared; // between the two halves of resetScene

    void emit(MSceneMessage::Message message);
    Signal<>& sceneSignal(MSceneMessage::Message message) { return m_sceneSignals[message]; }
    /// The events of MEventMessage and scriptJob, such as "SelectionChanged" and "timeChanged". Null if unknown.
    Signal<>* event(const std::string& name);
    void emitEvent(const std::string& name);

    /// State that lives until the host stops.
    Attachments services;

private:
    control::Options m_options;
    std::map<MSceneMessage::Message, Signal<>> m_sceneSignals;
    std::map<std::string, Signal<>> m_events;
    std::unique_ptr<Graph> m_graph;
    std::unique_ptr<mel::Interpreter> m_interpreter;
};

bool isRunning();
/// Aborts if no host runs.
Host& instance();

template <class T>
T& service()
{
    return instance().services.get<T>();
}

// These may be called from any thread.
bool isMainThread();
void setEcho(bool enabled);
void resetFaults();
void display(control::Severity severity, const std::string& text);
/// Records a misuse of the host that Maya would answer with a crash, sooner or later.
void violation(const std::string& text);
/// True if a test has asked for this call to fail (control/Faults.h).
bool injectedFailure(const char* call, const std::string& detail = {});
/// Runs `work` on the main thread when it is next idle. An Error that it throws is displayed.
void postIdle(std::function<void()> work);

} // namespace host
