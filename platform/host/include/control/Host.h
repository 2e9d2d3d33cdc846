// Starts, drives and stops the host. For tests and the program; a plug-in cannot include it.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class MObject;
class MStatus;

namespace host::control {

/// Print is the text of MEL's `print`, with no line break added.
enum class Severity { Print, Info, Warning, Error };

struct Message {
    Severity severity;
    std::string text;
};

struct Options {
    bool batch = false;
    std::string preferencesFolder;
    std::string projectFolder;
    std::vector<std::string> pluginFolders;
    /// Writes messages to standard output and standard error instead of keeping them for takeMessages().
    bool echo = false;
};

/// A process can start and stop the host any number of times.
void start(const Options& options = {});
/// Exits as Maya does: the exit message, then the plug-ins are unloaded. Does nothing if no host runs.
void stop();
bool isRunning();

struct Result {
    bool ok = true;
    std::string error; // with file and line
    /// The last statement's value: one entry for a single value, one per element for an array or vector.
    std::vector<std::string> strings;
    std::vector<double> numbers;
};

// A failure is returned and not displayed.
Result runMel(const std::string& text);
Result runMelFile(const std::string& path);
Result loadPlugin(const std::string& nameOrPath);
/// For a plug-in whose code is part of the program itself.
Result loadLinkedPlugin(const std::string& name, MStatus (*initialize)(MObject), MStatus (*uninitialize)(MObject));
/// `force` deletes the plug-in's nodes instead of refusing.
Result unloadPlugin(const std::string& name, bool force = false);

/// What was displayed since the last call. Messages and violations outlive stop().
std::vector<Message> takeMessages();
/// Misuses since the last call: a deleted node was used, a callback was left behind at unload, and the like.
std::vector<std::string> takeViolations();

/// Runs idle work, idle callbacks and due timers until no new work turns up.
void pumpIdle();
/// Pumps, and sleeps while there is nothing to do, until `done` answers true. False if the time runs out first.
bool pumpIdleUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(30));
/// Waits, without running it, until some thread has posted idle work. False if the time runs out first.
bool waitForIdleWork(std::chrono::milliseconds timeout = std::chrono::seconds(30));
/// Fires every timer callback once, due or not.
void fireTimers();
/// The texts of MGlobal::executeCommandOnIdle that have not run yet.
std::vector<std::string> pendingIdleCommands();

/// For each live callback the function that added it, such as "MNodeMessage::addNodeDirtyCallback"; oldest first.
std::vector<std::string> liveCallbacks();
/// What the loaded plug-ins have registered, in order: "node myNode", "data myData", "command myCommand".
std::vector<std::string> registrations();
std::vector<std::string> userEvents();

} // namespace host::control
