// The registry: one engine node and one set of callbacks for each Maya object, and nothing left after a failure.
#include "support/LinkedPluginFixture.h"
#include "translators/base/TranslatorBase.h"

#include <control/Faults.h>
#include <vantor/ApiNodeGraph.h>

using namespace Vantor;
using engine::control::isAlive;
using engine::control::liveItemCount;

namespace {

class Registry : public LinkedPluginFixture {
protected:
    void SetUp() override
    {
        LinkedPluginFixture::SetUp();
        // The object is held by its handle, not by its name, so that a test may rename it.
        m_Shape = nodeNamed(melString("createNode mesh -n shape"));
        // Lets the events from creating the shape run out, since they would otherwise disturb the
        // callback counts.
        host::control::pumpIdle();
    }

    // Asks for a node with four callbacks that do nothing. Passing a wrapper or a graph selects
    // the form in which the node is built, so leaving them out is a different request.
    ApiNode* request(NodeType type, ApiNode** wrapper = nullptr, ApiNodeGraph** graph = nullptr) const
    {
        const NodeCallbacks callbacks{
            [](MObject&, MPlug&, void*) {}, [](MNodeMessage::AttributeMessage, MPlug&, MPlug&, void*) {},
            [](MObject&, MDagMessage::MatrixModifiedFlags&, void*) {}, [](MObject&, const MString&, void*) {}};
        return TranslatorBase::requestVntNode(m_Shape, type, wrapper, callbacks, graph);
    }

    // The flag is passed by reference: it goes in as the new state and comes back as the former
    // one, which is returned.
    bool exchangeDirty(bool dirty) const
    {
        EXPECT_TRUE(TranslatorBase::setNodeDirty(m_Shape, dirty));
        return dirty;
    }

    static std::size_t callbackCount() { return host::control::liveCallbacks().size(); }

    MObject m_Shape;
};

TEST_F(Registry, ASecondRequestChangesNothingAndDeletingUndoesTheFirst)
{
    const std::size_t callbacks = callbackCount(), items = liveItemCount();
    ApiNode* node = request(Type::Placement);
    ASSERT_TRUE(node);
    // A second request must find the record by the object. The engine's node keeps the name from
    // the first one.
    mel("rename shape other");
    EXPECT_EQ(request(Type::Placement), node);
    EXPECT_EQ(TranslatorBase::getVntNode(m_Shape), node);
    EXPECT_EQ(node->name(), "shape");
    // Four callbacks and not eight, though there were two requests.
    EXPECT_EQ(callbackCount(), callbacks + 4);

    TranslatorBase::deleteVntNode(m_Shape);
    EXPECT_EQ(TranslatorBase::getVntNode(m_Shape), nullptr);
    EXPECT_EQ(callbackCount(), callbacks);
    EXPECT_EQ(liveItemCount(), items);
}

TEST_F(Registry, AnotherTypeReplacesOnlyWhatItMust)
{
    ApiNode *wrapper = nullptr, *sameWrapper = nullptr;
    ApiNode* mesh = request(Type::Mesh, &wrapper);
    ASSERT_TRUE(mesh && wrapper);
    EXPECT_EQ(wrapper->name(), "shape");
    EXPECT_EQ(wrapper->inputNode("object0")->type(), Type::ObjectLayer);

    // Both types use a wrapper, so it stays and only the geometry inside it is exchanged.
    ApiNode* plane = request(Type::Plane, &sameWrapper);
    EXPECT_EQ(sameWrapper, wrapper);
    EXPECT_EQ(wrapper->inputNode(Pin::Geometry), plane);
    EXPECT_EQ(TranslatorBase::getVntNode(m_Shape), plane);
    EXPECT_FALSE(isAlive(mesh));

    ApiNodeGraph *graph = nullptr, *sameGraph = nullptr;
    // A graph takes the place of the wrapper, which has to go, and owns the node.
    ApiNode* linker = request(Type::GeometryOutputLinker, nullptr, &graph);
    ASSERT_TRUE(linker && graph);
    EXPECT_FALSE(isAlive(wrapper));
    EXPECT_EQ(linker->graphOwner(), graph);
    EXPECT_EQ(graph->name(), "shape");
    EXPECT_EQ(request(Type::GeometryOutputLinker, nullptr, &sameGraph), linker);
    EXPECT_EQ(sameGraph, graph);

    // The type is the same, but no graph is asked for this time, so the old one is deleted.
    EXPECT_TRUE(request(Type::GeometryOutputLinker));
    EXPECT_FALSE(isAlive(graph));
}

TEST_F(Registry, AnUnknownObjectCountsAsDirty)
{
    // Nothing has been requested for the shape yet, so the former state reads true whatever is
    // passed in.
    EXPECT_TRUE(exchangeDirty(false));
    request(Type::Placement);
    EXPECT_FALSE(exchangeDirty(true));
    EXPECT_TRUE(exchangeDirty(false));

    TranslatorBase::m_bSceneIsDirty = false;
    // Forgets the shape, which makes it unknown and therefore dirty again, and marks the whole
    // scene dirty.
    TranslatorBase::deleteAllVantorNodes();
    EXPECT_TRUE(exchangeDirty(false));
    EXPECT_TRUE(TranslatorBase::m_bSceneIsDirty);
}

TEST_F(Registry, AFailedRequestLeavesNothingOfTheObject)
{
    // The failures strike at different points of a mesh request: at three of the nodes it creates
    // and at one of the callbacks.
    const std::function<void()> failures[] = {
        [] { engine::control::setFailures({.nodeCreation = {Type::ObjectLayerMap}}); },
        [] { engine::control::setFailures({.nodeCreation = {Type::ObjectLayer}}); },
        [] { engine::control::setFailures({.nodeCreation = {Type::Mesh}}); },
        [] { host::control::injectFault({"addNameChangedCallback"}); },
    };
    const std::size_t callbacks = callbackCount(), items = liveItemCount();
    for (const auto& fail : failures) {
        // In the second round the shape already has a node and callbacks from an earlier request,
        // and these must go as well.
        for (const bool isKnown : {false, true}) {
            if (isKnown)
                TranslatorBase::requestVntNode(m_Shape, Type::Placement);
            fail();
            // Starts as a real node, so that null afterwards shows that the failed request cleared
            // it.
            ApiNode* wrapper = TranslatorBase::requestMainPlacement(false);
            EXPECT_EQ(request(Type::Mesh, &wrapper), nullptr);
            EXPECT_EQ(wrapper, nullptr);
            EXPECT_EQ(callbackCount(), callbacks);
            EXPECT_EQ(liveItemCount(), items);
            // Ends the failure here, so that it does not reach into the next round.
            engine::control::setFailures({});
        }
    }
}

} // namespace
