// Everything that the graph side of the engine keeps between calls. The `GraphLock` guards all but `running`.
#pragma once

#include "Engine.h"
#include "Graph.h"
#include "Node.h"

#include <control/EngineControl.h>
#include <vantor/ApiChangeManager.h>
#include <vantor/ApiNodeGraph.h>

#include <atomic>
#include <deque>
#include <map>

namespace engine {

struct Observation {
    Vantor::ApiChangeManager::Observer observer;
    std::uint32_t eventMask = 0;
};

struct State {
    ~State() { running = false; }

    std::recursive_mutex mutex;
    std::atomic<bool> running = false;
    EngineListener* listener = nullptr;
    std::uint64_t clock = 0;

    // A handle is one byte that is never given back, so no later item can get the address of a dead one.
    std::deque<Vantor::ApiNode> nodeHandles;
    std::deque<Vantor::ApiRootNodeGraph> graphHandles;
    std::unordered_map<const Vantor::ApiItem*, Item*> items;

    std::multimap<const Vantor::ApiItem*, Observation> observations;
    const Vantor::ApiItem* selection = nullptr;
    std::string localDbRoot;

    control::StartArguments startArguments;
    control::Failures failures;
    control::Counters counters;
    std::size_t itemsLeftAtExit = 0;

    // The owners come last, since a dying item uses the members above.
    std::unique_ptr<Graph> project;
    std::unique_ptr<Node> preferences;
    std::unique_ptr<Node> projectSettings;
    Item::List otherRoots;
};

State& state();

/// An empty graph for `State` or a caller to own.
std::unique_ptr<Graph> makeRootGraph(std::uint32_t version);

} // namespace engine
