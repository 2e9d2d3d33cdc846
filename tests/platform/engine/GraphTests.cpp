/*
 * Edits nodes, pins, attributes and graphs through the engine's interface and reads back what
 * became of them. The tests build under the fixture's root graph and check ownership, links, pin
 * values, refused calls, pruning, cost and use from two threads. A dump of the graph serves to
 * show that two states have the same content, and the count of live items shows that nothing
 * outlived its owner. Refused calls must each be claimed through expectError, since the fixture
 * fails a test that leaves an error behind.
 */
#include "GraphFixture.h"

#include <cmath>
#include <ctime>
#include <thread>

using namespace Vantor;
using namespace engine::control;
using testing::ElementsAre;
using testing::IsEmpty;

using EngineGraph = GraphFixture;

TEST_F(EngineGraph, PinOwnedNodesDieWithTheirPinAndLinkedOnesLiveOn)
{
    ApiNode* material = make(Type::DiffuseMaterial);
    ApiNode* marble = make(Type::MarbleTexture);
    // make passes true as the last argument of create, and the diffuse pin then already holds a
    // node. That node belongs to the pin and therefore has no graph as its owner.
    ApiNode* initial = material->inputNode(Pin::Diffuse);
    EXPECT_TRUE(initial->pinOwned());
    EXPECT_EQ(initial->graphOwner(), nullptr);

    material->connectTo(Pin::Diffuse, marble);
    // The pin was the sole owner of its first node, so linking another node in its place ends it.
    EXPECT_FALSE(isAlive(initial));
    ApiNode* owned = material->createInternal(Pin::Diffuse, Type::RgbTexture);
    ApiNodeArray destinations;
    marble->destinationNodes(destinations);
    // The new pin-owned node took the place of marble, which lives on without destinations because
    // the graph owns it.
    EXPECT_THAT(destinations, IsEmpty());
    owned->destinationNodes(destinations);
    EXPECT_THAT(destinations, ElementsAre(material));

    // This link leads into a node that the material's pin owns. Destroying the material takes that
    // node along, and the pin of marble must then read as empty rather than point to a dead node.
    marble->connectTo(Pin::Omega, owned);
    material->destroy();
    EXPECT_EQ(marble->inputNode(Pin::Omega), nullptr);
    marble->destroy();
    // The root graph still exists here, so it isn't part of this count.
    EXPECT_EQ(liveItemCount(), 0u);
}

TEST_F(EngineGraph, PinValuesGoThroughAValueNodeOfThePinsOwn)
{
    // Created with false, the node has empty pins. Reading a value from an empty pin falls back to
    // the default in the pin's info.
    ApiNode* marble = ApiNode::create(Type::MarbleTexture, root, false);
    EXPECT_EQ(marble->inputNode(Pin::Octaves), nullptr);
    EXPECT_EQ(marble->getPinInt(Pin::Octaves), marble->pinInfo(Pin::Octaves).intInfo.defaultValue.x);

    ApiNode* shared = make(Type::IntValue);
    shared->set(Attr::Value, 3);
    // The type number of an input linker is a base plus the number of the pin type, here the one
    // for int.
    ApiNode* linker = make(NodeType(Type::InputLinkerBase + std::uint32_t{PinType::Int}));
    linker->connectTo(Pin::Input, shared);
    marble->connectTo(Pin::Octaves, linker);
    EXPECT_EQ(marble->getPinInt(Pin::Octaves), 3);
    EXPECT_EQ(marble->inputNode(Pin::Octaves), linker);
    // With true as the second argument, inputNode looks through the linker to the node that feeds
    // it.
    EXPECT_EQ(marble->inputNode(Pin::Octaves, true), shared);

    // The pin leads to a node that others may use as well, so the write must not go through the
    // linker. The pin gets a value node of its own, and shared keeps its 3.
    marble->setPinValue(Pin::Octaves, 7);
    ApiNode* owned = marble->inputNode(Pin::Octaves);
    marble->setPinValue(Pin::Octaves, 9);
    // The handle was taken before the second write and now shows 9, so the write reused the pin's
    // own node. A single int fills the first component and leaves the others 0.
    EXPECT_EQ(owned->getInt3(Attr::Value), (Vec3<int>{9, 0, 0}));
    EXPECT_EQ(shared->getInt(Attr::Value), 3);

    // The type of the value picks the type of the node: three floats need an RgbTexture, one float
    // a FloatTexture. The second write therefore replaces the node of the first.
    marble->setPinValue(Pin::Omega, Vec3<float>{1, 2, 3});
    EXPECT_EQ(marble->inputNode(Pin::Omega)->type(), Type::RgbTexture);
    marble->setPinValue(Pin::Omega, 0.25f);
    EXPECT_EQ(marble->inputNode(Pin::Omega)->type(), Type::FloatTexture);

    const Matrix<float> matrix{{{1, 0, 0, 4}, {0, 1, 0, 5}, {0, 0, 1, 6}}};
    marble->setPinValue(Pin::Transform, matrix);
    EXPECT_EQ(marble->inputNode(Pin::Transform)->getMatrix(Attr::Transform), matrix);
}

TEST_F(EngineGraph, AttributesKeepArraysAndAnimations)
{
    ApiNode* mesh = make(Type::Mesh);
    std::vector<int> indices{10, 11, 20, 21, 30, 31};
    takeCounters();
    // Six ints with two samples make three elements, and the samples of one element stand side by
    // side: element 0 is 10 at time 0 and 11 at time 1. The six ints take 24 bytes.
    mesh->setAnim(Attr::PointIndices, samplingAt({0, 1}), 2, indices.data(), indices.size(), false);
    EXPECT_EQ(takeCounters().arrayBytes, 24u);
    // Overwriting the source shows that the mesh holds its own copy.
    indices.assign(6, 0);
    EXPECT_THAT(mesh->sampleTimes(Attr::PointIndices), ElementsAre(0, 1));
    mesh->clearAnim(Attr::PointIndices);
    // Without its animation the attribute keeps the first sample of each element: 10, 20 and 30.
    EXPECT_THAT(mesh->getElements<int>(Attr::PointIndices), ElementsAre(10, 20, 30));
    EXPECT_FALSE(mesh->isAnimated(Attr::PointIndices));

    ApiNode* texture = make(Type::FloatTexture);
    const Vec3<float> samples[] = {{1, 8, 8}, {2, 8, 8}};
    texture->setAnim(Attr::Value, samplingAt({0, 1}), samples, 2, true);
    // The attribute holds one float per sample, so of each three components just the first is
    // kept.
    EXPECT_THAT(texture->getElements<float>(Attr::Value), ElementsAre(1, 2));

    const char* names[] = {"m0", "m1", "m0"};
    mesh->set(Attr::MaterialNames, names, 3, true);
    EXPECT_THAT(mesh->getStrings(Attr::MaterialNames), ElementsAre("m0", "m1", "m0"));
    EXPECT_EQ(mesh->pinCount(), 3u);
    ApiNode* material = make(Type::DiffuseMaterial);
    mesh->connectTo("m1", material);
    // Skipping the first name leaves "m1" alone in the list. Its pin is now at index 0 and must
    // still have the link made by name.
    mesh->set(Attr::MaterialNames, names + 1, 1, true);
    EXPECT_EQ(mesh->inputNodeIx(0), material);
}

TEST_F(EngineGraph, MisuseIsLoggedAndChangesNothing)
{
    ApiNode* marble = make(Type::MarbleTexture, "marble");
    ApiNode* downstream = make(Type::InvertTexture);
    downstream->connectTo(Pin::Texture, marble);
    ApiNode* group = make(Type::GeometryGroup);
    ApiNode* mesh = make(Type::Mesh);
    ApiNode* dead = make(Type::RgbTexture);
    dead->destroy();
    // A new node of the same type right after the destruction could take over the storage of the
    // old one. The handle dead must still count as destroyed and not reach the new node.
    make(Type::RgbTexture);
    const float floats[] = {1, 2, 3};

    // Pairs a part of the expected error with the call that provokes it. downstream already takes
    // marble, so linking it back into marble closes a loop, and linking marble to itself is the
    // shortest one. Copying downstream into the pin fails too, because the copy would keep its
    // link to marble. group has no pins until its count is set, so even index 0 is out of range.
    const std::pair<const char*, std::function<void()>> misuses[] = {
        {"ApiNode::inputNode: MarbleTexture \"marble\" has no pin 19", [&] { marble->inputNode(Pin::Camera); }},
        {"has no pin at index 0", [&] { group->connectToIx(0, mesh); }},
        {"has no pin \"x\"", [&] { marble->pinType("x"); }},
        {"can't take Mesh", [&] { marble->connectTo(Pin::Omega, mesh); }},
        {"can't take Mesh", [&] { marble->createInternal(Pin::Omega, Type::Mesh); }},
        {"cycle", [&] { marble->connectTo(Pin::Omega, downstream); }},
        {"cycle", [&] { marble->connectTo(Pin::Omega, marble); }},
        {"a copy of", [&] { marble->copyFrom(Pin::Omega, downstream); }},
        {"a value of type float", [&] { marble->setPinValue(Pin::Octaves, 1.0f); }},
        {"can't be read as bool", [&] { marble->getPinBool(Pin::Octaves); }},
        {"no attribute 185", [&] { mesh->set(Attr::Value, 1); }},
        {"holds float, not int", [&] { mesh->set(Attr::SmoothAngle, 1); }},
        {"holds float3 array, not float array", [&] { mesh->set(Attr::Points, floats, 3, false); }},
        {"3 samples for 2 times",
         [&] {
             mesh->setAnim(Attr::SmoothAngle, samplingAt({0, 1}), floats, 3, false);
         }},
        {"don't ascend",
         [&] {
             mesh->setAnim(Attr::SmoothAngle, samplingAt({1, 0}), floats, 2, false);
         }},
        {"divide",
         [&] {
             // Three values can't be shared out evenly among elements of two samples each.
             mesh->setAnim(Attr::HairThickness, samplingAt({0, 1}), 2, floats, 3, false);
         }},
        {"can't count -1", [&] { group->set(Attr::PinCount, -1); }},
        {"can't gain a pin", [&] { group->addDynamicPinForLoading(PinType::Geometry, "x"); }},
        {"destroyed", [&] { dead->set(Attr::Value, 1.0f); }},
        {"destroyed", [&] { dead->destroy(); }},
        {"destroyed", [&] { marble->connectTo(Pin::Omega, dead); }},
        {"null", [&] { ApiNode::create(Type::Mesh, nullptr); }},
        {"no node type 9999", [&] { ApiNode::create(NodeType(9999), root); }},
        {"belongs to the engine", [&] { root->destroy(); }},
    };
    // Taken once before the loop, so a change made by one call would also show in the checks after
    // it.
    const std::string before = dump(root);
    for (const auto& [message, misuse] : misuses) {
        SCOPED_TRACE(message);
        misuse();
        expectError(message);
        EXPECT_EQ(dump(root), before);
    }
    // canConnectTo gives the same refusals as an answer without logging them. An error left here
    // would fail the test in TearDown.
    EXPECT_FALSE(marble->canConnectTo(Pin::Omega, mesh));
    EXPECT_FALSE(marble->canConnectTo(Pin::Omega, downstream));
}

TEST_F(EngineGraph, CountAttributeResizesPinsAndKeepsTheirLinks)
{
    ApiNode* group = make(Type::GeometryGroup);
    ApiNode* mesh = make(Type::Mesh);
    group->set(Attr::PinCount, 3);
    group->connectToIx(1, mesh);
    group->connectToIx(2, mesh);
    // Shrinking to 2 removes the pin at index 2 with its link, and growing to 4 adds empty pins.
    // The link at index 1 must come through both steps.
    group->set(Attr::PinCount, 2);
    group->set(Attr::PinCount, 4);

    ApiNodeArray destinations;
    std::vector<std::string> names;
    mesh->destinationNodes(destinations, names);
    ASSERT_THAT(destinations, ElementsAre(group));
    std::uint32_t index = 0;
    // The pin's name leads back to index 1, so callers can find a pin again by the name that
    // destinationNodes gives.
    EXPECT_TRUE(group->findPin(names[0], index));
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(group->dynPinCount(), 4u);
    EXPECT_EQ(group->pinIdIx(3), Pin::Dynamic);
}

TEST_F(EngineGraph, LargeGroupsCostLinearTime)
{
    // Builds a group pin by pin and takes it down again, measuring the processor time of the
    // process rather than the time that passes, so that other load on the machine matters less.
    const auto processorTime = [this](std::uint32_t count) {
        const std::clock_t begin = std::clock();
        ApiNode* group = make(Type::GeometryGroup);
        ApiNode* shared = make(Type::Plane);
        std::vector<ApiNode*> maps;
        for (std::uint32_t i = 0; i < count; ++i) {
            maps.push_back(make(Type::MaterialMap));
            // The maps share one plane, so its list of destinations grows to count entries. A
            // search through that list on each link or unlink would make the whole run quadratic.
            maps.back()->connectTo(Pin::Geometry, shared);
            group->set(Attr::PinCount, i + 1);
            group->connectToIx(i, maps.back());
        }
        // Testing before the decrement runs i from count - 1 down to 0 without wrapping the
        // unsigned value. Going from the end, the removed pin is the last one.
        for (std::uint32_t i = count; i-- > 0;) {
            group->connectTo(group->pinNameIx(i), nullptr);
            group->set(Attr::PinCount, i);
            maps[i]->destroy();
        }
        return std::clock() - begin;
    };
    // Quadratic work would take 100 times as long.
    const std::clock_t small = processorTime(2'000);
    // Ten times the items should take about ten times as long. A limit of 35 leaves 3.5 times that
    // for noise and stays well below quadratic cost.
    EXPECT_LT(processorTime(20'000), 35 * small);
}

TEST_F(EngineGraph, DeleteUnconnectedItemsKeepsWhatTheItemNeeds)
{
    ApiNodeGraph* graph = ApiNodeGraph::create(GraphType::Standard, root);
    ApiNodeGraph* nested = ApiNodeGraph::create(GraphType::Standard, graph);
    ApiNode* output = make(Type::MaterialOutputLinker, "", graph);
    ApiNode* texture = make(Type::MarbleTexture, "", graph);
    make(Type::Mesh, "stray", graph);
    ApiNode* outside = make(Type::Mesh);
    ApiNode* inner = make(Type::MaterialOutputLinker, "", nested);
    output->connectTo(Pin::Input, inner);
    // The chain runs from output to inner in the nested graph, on to a material owned by inner's
    // pin, and from there back to texture in the outer graph. Pruning must follow it through both
    // the nested graph and the pin-owned node to find that texture is needed.
    inner->createInternal(Pin::Input, Type::DiffuseMaterial)->connectTo(Pin::Diffuse, texture);

    output->deleteUnconnectedItems();
    ApiItemArray items;
    graph->getOwnedItems(items);
    // The nested graph stays because inner is in use, and the stray mesh goes. The pin-owned
    // material isn't listed, as its owner is a pin and not the graph.
    EXPECT_THAT(items, ElementsAre(nested, output, texture));
    EXPECT_TRUE(isAlive(outside));

    ApiNodeArray linkers;
    graph->getOutputNodes(linkers);
    EXPECT_THAT(linkers, ElementsAre(output));
    // The search with true descends into nested graphs, and inner comes first because nested
    // stands before output. The array is refilled, so the output found earlier doesn't appear
    // twice.
    root->findNodes(Type::MaterialOutputLinker, linkers, true);
    EXPECT_THAT(linkers, ElementsAre(inner, output));
}

TEST_F(EngineGraph, DumpIgnoresHistoryButNotContent)
{
    // Gives the same content by two routes. The swapped one animates the angle with two equal
    // samples, creates the placement with its default pin nodes and links the two members in the
    // opposite places: mesh at index 1 and placement at index 0.
    const auto scene = [this](bool swapped, float angle) {
        ApiNode* group = make(Type::GeometryGroup);
        group->set(Attr::PinCount, 2);
        ApiNode* mesh = make(Type::Mesh, "mesh");
        ApiNode* placement = ApiNode::create(Type::Placement, root, swapped);
        const float angles[] = {angle, angle};
        if (swapped)
            mesh->setAnim(Attr::SmoothAngle, samplingAt({0, 1}), angles, 2, true);
        else
            mesh->set(Attr::SmoothAngle, angle);
        group->connectToIx(swapped, mesh);
        group->connectToIx(!swapped, placement);
        return dump(group);
    };
    EXPECT_EQ(scene(false, 30), scene(true, 30));
    // The angles differ by the smallest step a float can take above 30, so the dump must not round
    // its numbers.
    EXPECT_NE(scene(false, 30), scene(false, std::nextafter(30.0f, 31.0f)));
}

TEST_F(EngineGraph, ThreadsMayEditCopyAndDestroyAtOnce)
{
    ApiNode* material = make(Type::DiffuseMaterial);
    const std::size_t before = liveItemCount();
    {
        // Copies the material again and again while the main thread swaps what its diffuse pin
        // holds. The thread joins at the end of this block, so the count below is taken once both
        // loops are done.
        const std::jthread previews([&] {
            for (int i = 0; i < 200; ++i) {
                ApiNodeGraph* graph = ApiNodeGraph::create(GraphType::Standard, root);
                EXPECT_NE(graph->copyItemTree(material), nullptr);
                graph->destroy();
            }
        });
        for (int i = 0; i < 200; ++i) {
            ApiNode* marble = make(Type::MarbleTexture);
            material->connectTo(Pin::Diffuse, marble);
            marble->destroy();
            // Destroying marble left the pin empty. The value gives it one pin-owned node, as it
            // had when before was taken, so the count can come out the same.
            material->setPinValue(Pin::Diffuse, 0.5f);
        }
    }
    EXPECT_EQ(liveItemCount(), before);
}
