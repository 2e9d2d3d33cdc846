// The way into the graph: the one lock, the lookup of handles, and notice of the engine's start, stop and updates.
#pragma once

#include <mutex>
#include <source_location>
#include <string_view>

namespace Vantor {
class ApiItem;
class ApiNode;
class ApiNodeGraph;
} // namespace Vantor

namespace engine {

class Graph;
class Item;
class Node;

/// Guards every item. It is recursive. Never hold it while calling the engine's user or waiting for a thread.
class GraphLock : public std::unique_lock<std::recursive_mutex> {
public:
    GraphLock();
};

bool isRunning();

/// Null, without an error, for a null or dead handle. Needs the lock.
Item* findItem(const Vantor::ApiItem* handle);
Node* findNode(const Vantor::ApiNode* handle);

/// Logs an error in the name of the calling function unless the engine runs. It takes no lock.
bool requireRunning(std::source_location caller = std::source_location::current());

/// One call of the public interface: holds the lock, and logs the call's errors in its name.
class ApiCall {
public:
    explicit ApiCall(std::source_location caller = std::source_location::current()) : m_Caller(caller) {}

    bool running() const { return requireRunning(m_Caller); }

    // Null, with an error logged, when the engine is not running or the handle is null or dead.
    Item* item(const Vantor::ApiItem* handle) const;
    Node* node(const Vantor::ApiNode* handle) const;
    Graph* graph(const Vantor::ApiNodeGraph* handle) const;

    void error(std::string_view message) const;

private:
    GraphLock m_Lock;
    std::source_location m_Caller;
};

/// How the renderer follows the graph. The calls come on the caller's thread, the first three without the lock.
class EngineListener {
public:
    virtual void engineStarted() = 0;

    /// The items still exist.
    virtual void engineStopping() = 0;

    /// `ApiChangeManager::update` was called.
    virtual void changesPushed() = 0;

    // These two come under the lock.

    /// `Attr::Reload` still holds what the caller set.
    virtual void nodeEvaluated(Node&) {}
    virtual void nodeDestroyed(const Vantor::ApiNode*) {}

protected:
    ~EngineListener() = default;
};

/// There is one listener. Set it while the library loads.
void setListener(EngineListener* listener);

} // namespace engine
