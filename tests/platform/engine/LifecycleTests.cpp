/*
 * Starts, stops and restarts the engine, makes it fail on purpose and watches items and log lines
 * through callbacks. The tests keep handles past the end of their items or of the engine and check
 * that these are recognised as dead. Observers change the graph from within a deletion, and log
 * callbacks run on another thread, so the order of unregistering, flushing and reading results
 * matters here.
 */
#include "GraphFixture.h"

#include <vantor/ApiChangeManager.h>
#include <vantor/ApiLogManager.h>

#include <future>
#include <thread>

using namespace Vantor;
using namespace engine::control;

using EngineLifecycle = GraphFixture;

namespace {

/// Lets a lambda observe the deletion of an item.
struct DeletionObserver {
    std::function<void(ApiItem*)> onDeleted;
    // The observer carries the address of this struct to find onDeleted again, so the struct must
    // stay in place for as long as the observer is registered.
    ApiChangeManager::Observer observer{[](const ApiChangeManager::Event& event, void* self) {
                                            static_cast<DeletionObserver*>(self)->onDeleted(event.item);
                                        },
                                        this};

    void observe(ApiItem* item) const
    {
        ApiChangeManager::observeApiItem(item, observer, ApiChangeManager::ItemDeleted);
    }
};

} // namespace

TEST_F(EngineLifecycle, HandlesDieAtExitAndStayDeadAfterARestart)
{
    ApiNode* mesh = make(Type::Mesh);
    ApiProjectManager::applicationPreferences()->set(Attr::LocalDbPath, "/db");
    EXPECT_EQ(ApiProjectManager::applicationPreferences()->getString(Attr::LocalDbPath), "/db");
    ASSERT_TRUE(apiMode_Shared_exit(nullptr));
    EXPECT_EQ(itemsLeftAtExit(), 1u);
    // A call on a handle after exit gives a neutral value and logs an error, which the next line
    // claims.
    EXPECT_EQ(mesh->type(), Type::None);
    expectError("not running");

    setFailures({.start = true});
    // A failed start must leave the engine stopped, so that the later start can succeed.
    EXPECT_FALSE(start());
    EXPECT_FALSE(apiMode_Shared_isStarted());
    setFailures({});
    ASSERT_TRUE(start());
    EXPECT_EQ(ApiProjectManager::applicationPreferences()->getString(Attr::LocalDbPath), "");
    // root still points to the graph of the first run, as only SetUp assigns it. The new run must
    // not take it for its own.
    EXPECT_EQ(ApiNode::create(Type::Mesh, root), nullptr);
    expectError("destroyed");
}

TEST_F(EngineLifecycle, InjectedFailuresAreQuiet)
{
    ApiNode* placement = make(Type::Placement);
    // The failures show in the results alone. An error logged by one of these calls would fail the
    // test in TearDown.
    setFailures({.logRegistration = true,
                 .graphCreation = true,
                 .copying = true,
                 .exporting = true,
                 .nodeCreation = {Type::Mesh}});
    EXPECT_FALSE(ApiLogManager::registerLogCallbackProc([](const char*) {}));
    EXPECT_EQ(ApiRootNodeGraph::create(), nullptr);
    EXPECT_EQ(root->copyItemTree(placement), nullptr);
    EXPECT_EQ(root->exportToString(), "");
    EXPECT_EQ(placement->createInternal(Pin::Geometry, Type::Mesh), nullptr);
    // Only the types in nodeCreation fail, so a plane can still be made in the same pin.
    EXPECT_NE(placement->createInternal(Pin::Geometry, Type::Plane), nullptr);
}

TEST_F(EngineLifecycle, AnObserverSeesTheItemIntactAndRunsWithoutTheLock)
{
    ApiNodeGraph* graph = ApiNodeGraph::create(GraphType::Standard, root);
    ApiNode* linker = make(Type::GeometryOutputLinker, "", graph);
    ApiNode* mesh = make(Type::Mesh, "", graph);
    linker->connectTo(Pin::Input, mesh);

    std::vector<ApiNodeGraph*> owners;
    DeletionObserver watcher;
    watcher.onDeleted = [&](ApiItem* item) {
        ApiChangeManager::stopObserving(item, watcher.observer);
        // Asks for the owner from another thread and waits for the answer. If the engine held its
        // lock during the callback, this would never return.
        owners.push_back(std::async(std::launch::async, [item] { return item->graphOwner(); }).get());
        // While the graph itself is being destroyed the item has no owner any more. Returning here
        // keeps the callback from adding a new linker to a dying graph.
        if (!owners.back())
            return;
        linker = make(Type::GeometryOutputLinker, "", graph);
        // The item's links are still intact during the callback, so the replacement can take over
        // its input.
        linker->connectTo(Pin::Input, item->toNode()->inputNode(Pin::Input));
        watcher.observe(linker);
    };
    watcher.observe(linker);
    watcher.observe(mesh);
    ApiChangeManager::stopObserving(mesh, watcher.observer);

    linker->destroy();
    // The callback has set linker to the replacement, which is linked to mesh as the first one
    // was.
    EXPECT_EQ(linker->inputNode(Pin::Input), mesh);
    graph->destroy();
    // The first entry comes from destroying the linker, the second from destroying the graph with
    // the replacement in it. mesh adds none, since its observer was removed before.
    EXPECT_THAT(owners, testing::ElementsAre(graph, nullptr));
    EXPECT_EQ(observerCount(), 0u);
}

TEST_F(EngineLifecycle, AnObserverMayDestroyTheOwningGraph)
{
    ApiNode* linker = make(Type::GeometryOutputLinker, "", ApiNodeGraph::create(GraphType::Standard, root));
    // The linker's own destruction is under way when its graph is destroyed from the callback.
    // destroy must cope with finding the item already gone when the callback returns.
    const DeletionObserver watcher{[](ApiItem* item) { item->graphOwner()->destroy(); }};
    watcher.observe(linker);
    linker->destroy();
    EXPECT_EQ(liveItemCount(), 0u);
}

TEST_F(EngineLifecycle, LogLinesArriveOnAnotherThreadUntilTheCallbackIsRemoved)
{
    // The callbacks capture nothing, so what they record has to be static.
    static std::vector<std::thread::id> threads;
    static const ApiLogManager::LogCallback record = [](const char*) { threads.push_back(std::this_thread::get_id()); };
    static int selfRemovals;
    static const ApiLogManager::LogCallback once = [](const char*) {
        // Removes itself while it runs. Success adds 1 and failure 100, so a sum of 1 means that
        // it ran once and the removal worked.
        selfRemovals += ApiLogManager::unregisterLogCallbackProc(once) ? 1 : 100;
    };
    const auto provokeLine = [this] {
        std::uint32_t version = 0;
        root->import("/no/such/file.vpak", version);
    };
    ASSERT_TRUE(ApiLogManager::registerLogCallbackProc(record));
    ASSERT_TRUE(ApiLogManager::registerLogCallbackProc(once));
    provokeLine();
    provokeLine();
    // The two lines so far must still reach record, even if they are waiting for the log thread.
    // The third one comes too late for it.
    EXPECT_TRUE(ApiLogManager::unregisterLogCallbackProc(record));
    provokeLine();
    // Lines arrive on another thread, so they must be through before the results are read.
    flushLog();
    EXPECT_THAT(threads, testing::AllOf(testing::SizeIs(2), testing::Each(testing::Ne(std::this_thread::get_id()))));
    EXPECT_EQ(selfRemovals, 1);
}
