/*
 * Hands out the project, preferences and settings from the shared state and keeps the local
 * database's folder there. Those objects exist only while the engine runs, so the accessors test
 * that before touching them.
 */
#include <vantor/ApiProjectManager.h>

#include "graph/State.h"

#include <filesystem>

using namespace engine;

namespace Vantor {

ApiRootNodeGraph* ApiProjectManager::rootNodeGraph()
{
    const ApiCall call;
    return call.running() ? state().project->handle() : nullptr;
}

ApiItem* ApiProjectManager::applicationPreferences()
{
    const ApiCall call;
    return call.running() ? state().preferences->handle() : nullptr;
}

ApiItem* ApiProjectManager::projectSettings()
{
    const ApiCall call;
    return call.running() ? state().projectSettings->handle() : nullptr;
}

bool ApiLocalDB::setRootDirectory(const char* path, bool create)
{
    const ApiCall call;
    if (!call.running())
        return false;
    // A null path becomes an empty folder, which storeToDb takes to mean that there is no
    // database.
    const std::string folder = path ? path : "";
    std::error_code error;
    if (create)
        std::filesystem::create_directories(folder, error);
    // Without `create` the error stays clear, so the folder is recorded even if it doesn't exist.
    // If creation fails, the earlier folder is kept.
    if (!error)
        state().localDbRoot = folder;
    return !error;
}

std::string ApiLocalDB::rootDirectory()
{
    const ApiCall call;
    return call.running() ? state().localDbRoot : std::string();
}

} // namespace Vantor

bool vantorSaveRootGraph(const char* path)
{
    // The running test must come first, since rootNodeGraph() returns null for a stopped engine.
    return isRunning() && Vantor::ApiProjectManager::rootNodeGraph()->exportToFile(path, false);
}
