#include "Engine.h"

#include "Log.h"
#include "State.h"

namespace engine {
namespace {

/// "void Vantor::ApiItem::destroy()" gives "ApiItem::destroy".
std::string shortName(const std::source_location& caller)
{
    std::string_view name = caller.function_name();
    name = name.substr(0, name.find('('));
    name.remove_prefix(name.find_last_of(" *&") + 1);
    constexpr std::string_view scope = "Vantor::";
    return std::string(name.starts_with(scope) ? name.substr(scope.size()) : name);
}

} // namespace

State& state()
{
    static State instance;
    return instance;
}

std::unique_ptr<Graph> makeRootGraph(std::uint32_t version)
{
    auto graph = std::make_unique<Graph>(*findGraphSpec(Vantor::GraphType::Root));
    graph->version = version;
    return graph;
}

GraphLock::GraphLock() : unique_lock(state().mutex) {}

bool isRunning()
{
    return state().running;
}

bool requireRunning(std::source_location caller)
{
    const bool running = isRunning();
    if (!running)
        logError(shortName(caller) + ": the engine is not running");
    return running;
}

void setListener(EngineListener* listener)
{
    state().listener = listener;
}

Item* findItem(const Vantor::ApiItem* handle)
{
    const auto found = state().items.find(handle);
    return found == state().items.end() ? nullptr : found->second;
}

Node* findNode(const Vantor::ApiNode* handle)
{
    Item* item = findItem(handle);
    return item ? item->asNode() : nullptr;
}

Item* ApiCall::item(const Vantor::ApiItem* handle) const
{
    if (!running())
        return nullptr;
    Item* found = findItem(handle);
    if (!found)
        error(handle ? "the item has been destroyed" : "the item is null");
    return found;
}

Node* ApiCall::node(const Vantor::ApiNode* handle) const
{
    Item* found = item(handle);
    if (found && !found->asNode())
        error(found->describe() + " is no node");
    return found ? found->asNode() : nullptr;
}

Graph* ApiCall::graph(const Vantor::ApiNodeGraph* handle) const
{
    Item* found = item(handle);
    if (found && !found->asGraph())
        error(found->describe() + " is no graph");
    return found ? found->asGraph() : nullptr;
}

void ApiCall::error(std::string_view message) const
{
    logError(shortName(m_Caller) + ": " + std::string(message));
}

} // namespace engine
