/*
 * Imports the input as a node graph into an engine that runs for this one input, then checks that
 * the graph survives an export and a second import.
 */
#include "Targets.h"

#include <control/EngineControl.h>
#include <vantor/ApiMode.h>
#include <vantor/ApiNodeGraph.h>

using namespace Vantor;

namespace fuzz {
namespace {

class RunningEngine {
public:
    RunningEngine() { apiMode_Shared_start("fuzz", false, nullptr, nullptr, nullptr, true); }
    ~RunningEngine()
    {
        apiMode_Shared_exit(nullptr);
        engine::control::takeLog();
    }
};

bool import(std::string_view text, ApiRootNodeGraph* graph)
{
    std::uint32_t version = 0;
    return graph->import(text.data(), text.size(), nullptr, version);
}

} // namespace

bool tryPackage(std::string_view input)
{
    const RunningEngine running;
    ApiRootNodeGraph* graph = ApiRootNodeGraph::create();
    // Taken after the root graph exists, so that graph does not count as something a refused
    // import left behind.
    const std::size_t itemsBefore = engine::control::liveItemCount();
    if (!import(input, graph)) {
        require(engine::control::liveItemCount() == itemsBefore, "a refused text adds nothing");
        return false;
    }
    const std::string text = graph->exportToString();
    ApiRootNodeGraph* copy = ApiRootNodeGraph::create();
    // The two exports are compared with each other, since the input may spell the same graph
    // differently.
    require(import(text, copy) && copy->exportToString() == text, "a graph survives export and import");
    require(engine::control::takeErrors().empty(), "no text makes the engine misuse itself");
    return true;
}

} // namespace fuzz
