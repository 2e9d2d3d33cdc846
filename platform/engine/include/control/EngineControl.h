// What tests use to look into the engine's graph and to make it fail. All of it works whether or not the engine runs.
#pragma once

#include <vantor/Ids.h>

#include <cstddef>
#include <string>
#include <vector>

namespace Vantor {
class ApiItem;
}

namespace engine::control {

/// The misuses of the interface since the last call. A test that leaves any has failed.
std::vector<std::string> takeErrors();

/// Every line logged since the last call, errors included.
std::vector<std::string> takeLog();

/// Returns once the log callbacks have received every line logged so far.
void flushLog();
std::size_t logCallbackCount();

/// Whether a handle stands for a living item.
bool isAlive(const Vantor::ApiItem* item);

/// The nodes and graphs that exist, pin-owned ones included, apart from the engine's own three items.
std::size_t liveItemCount();

/// What `liveItemCount` was when the engine last stopped.
std::size_t itemsLeftAtExit();

std::size_t observerCount();
const Vantor::ApiItem* selectedItem();

/// The arguments of the last successful start.
struct StartArguments {
    std::string pluginId;
    bool batchMode = false;
};
StartArguments startArguments();

/// Calls that are to fail as they would for want of a resource: quietly, through their result.
struct Failures {
    bool start = false;
    bool logRegistration = false;
    bool graphCreation = false;
    bool copying = false;
    bool exporting = false;
    std::vector<Vantor::NodeType> nodeCreation; ///< `create` and `createInternal` of these types
};

/// Holds until it is called again; `setFailures({})` ends them all.
void setFailures(const Failures& failures);

struct Counters {
    std::size_t attributeWrites = 0; ///< whether or not they changed anything
    std::size_t arrayBytes = 0;      ///< received in arrays, likewise
    std::size_t nodesCreated = 0;    ///< by `create` and `createInternal`
    std::size_t updates = 0;         ///< calls of `ApiChangeManager::update`
    std::size_t shaderCompiles = 0;
};

/// The counts since the last call.
Counters takeCounters();

struct DumpOptions {
    bool names = true;
};

/// A text of everything upstream of a node, or of all that a graph owns, for comparing graphs. It does not depend on
/// the order of creation, on the order of a geometry group's inputs, or on who owns a node. It leaves out what is at
/// its default, and shows an animation that never changes as a plain value.
std::string dump(const Vantor::ApiItem* item, const DumpOptions& options = {});

} // namespace engine::control
