/*
 * Starts and stops the engine by building and dropping the shared project graph, preferences and
 * project settings. Start fills them under the graph lock, and the listener hears of it once the
 * lock is released. Exit goes the other way round: the listener is told while those objects still
 * exist, windows and log are closed, and only then is the state taken down under the lock.
 */
#include <vantor/ApiMode.h>

#include "graph/Log.h"
#include "graph/State.h"
#include "graph/Windows.h"

using namespace engine;

namespace Vantor {
namespace {

// The message pointer is optional. The result is false so that callers can return it directly.
bool fail(const char** message, const char* reason)
{
    if (message)
        *message = reason;
    return false;
}

} // namespace

bool apiMode_Shared_start(const char* pluginId, bool, const char** message, AuthenticationCallback, void*,
                          bool batchMode)
{
    State& shared = state();
    {
        GraphLock lock;
        // A repeated start reports success but keeps the first start's arguments and objects, and
        // the listener isn't told again.
        if (shared.running)
            return true;
        if (shared.failures.start)
            return fail(message, "The engine could not be started.");
        shared.startArguments = {pluginId ? pluginId : "", batchMode};
        shared.project = makeRootGraph(ApiRootNodeGraph::engineVersion);
        shared.preferences = std::make_unique<Node>(*findNodeSpec(Type::ApplicationPreferences), false);
        shared.projectSettings = std::make_unique<Node>(*findNodeSpec(Type::ProjectSettings), false);
        shared.running = true;
    }
    if (shared.listener)
        shared.listener->engineStarted();
    return true;
}

bool apiMode_Shared_isStarted()
{
    return isRunning();
}

bool apiMode_Shared_exit(const char** message)
{
    if (!requireRunning())
        return fail(message, "The engine is not running.");
    State& shared = state();
    if (shared.listener)
        shared.listener->engineStopping();
    resetWindows();
    closeLog();

    GraphLock lock;
    // The count has to come before the resets below, which release the graphs and their items.
    shared.itemsLeftAtExit = control::liveItemCount();
    shared.running = false;
    shared.otherRoots.clear();
    shared.project.reset();
    shared.preferences.reset();
    shared.projectSettings.reset();
    shared.localDbRoot.clear();
    return true;
}

} // namespace Vantor
