// Copies of graphs, and their text form.
#include "GraphFixture.h"

#include <limits>
#include <random>

using namespace Vantor;
using namespace engine::control;
using testing::HasSubstr;

namespace {

// Tests carry the scene to another root graph by copying or through text and compare dumps of both
// ends.
class EngineGraphText : public GraphFixture {
protected:
    /// A scene with every kind of value, pin and link. Gives its top node.
    ApiNode* buildScene()
    {
        ApiNodeGraph* nested = ApiNodeGraph::create(GraphType::Standard, root);
        // The quotes in the name need escaping in the text form.
        ApiNode* linker = make(Type::MaterialOutputLinker, "a \"look\"", nested);
        ApiNode* shader = make(Type::OslTexture, "shader");
        // The pins c and m come from this code, so it must be set before they are used by name.
        // The value 5 set below is the option B of m.
        shader->set(Attr::OslCode, R"(shader s(color c = 0.5, string t = "x",
            int m = 2 [[string widget = "mapper", string options = "A:2|B:5"]]) {})");
        shader->setPinValue("m", 5);
        ApiNode* image = make(Type::ImageTexture, "image");
        const std::uint8_t pixel[] = {0, 1, 128, 255};
        image->set(Attr::Pixels, pixel, 4, false);
        shader->connectTo("c", image);
        // The material lives in the linker's pin and not in a graph, so copies and text must also
        // reach nodes that only a pin owns.
        linker->createInternal(Pin::Input, Type::DiffuseMaterial)->connectTo(Pin::Diffuse, shader);

        ApiNode* mesh = make(Type::Mesh, "mesh");
        using Limits = std::numeric_limits<float>;
        // Negative zero, the largest and the smallest float, infinity and NaN are the values that
        // a text form loses most easily.
        const Vec3<float> points[] = {{0.1f, -0.0f, Limits::max()},
                                      {Limits::quiet_NaN(), -Limits::infinity(), Limits::denorm_min()}};
        mesh->setAnim(Attr::Points, samplingAt({0, 0.04f}), 2, points, 2, false);
        const char* names[] = {"m0"};
        mesh->set(Attr::MaterialNames, names, 1, false);
        ApiNode* map = make(Type::MaterialMap);
        map->connectTo(Pin::Geometry, mesh);
        // connectTo finds the pin by its name, so the pin has to be added first.
        map->addDynamicPinForLoading(PinType::Material, "m0");
        map->connectTo("m0", linker);

        ApiNode* group = make(Type::GeometryGroup, "top");
        // The middle pin stays empty and the outer two share one map. A copy must keep the gap and
        // must not turn the shared map into two.
        group->set(Attr::PinCount, 3);
        group->connectToIx(0, map);
        group->connectToIx(2, map);
        return group;
    }

    // Reads graph text from memory and drops the version that the text carries.
    static bool import(ApiRootNodeGraph* graph, const std::string& text, const char* folder = nullptr)
    {
        std::uint32_t version = 0;
        return graph->import(text.data(), text.size(), folder, version);
    }

    // Searches nested graphs too, and gives null unless exactly one item has the name, so a lost
    // or doubled node shows up in the test.
    static ApiNode* named(const ApiNodeGraph* graph, const char* name)
    {
        ApiItemArray items;
        graph->findItemsByName(name, items, true);
        return items.size() == 1 ? items[0]->toNode() : nullptr;
    }
};

} // namespace

TEST_F(EngineGraphText, CopiesOfTreesAndGraphsStandOnTheirOwn)
{
    ApiNode* top = buildScene();
    const std::string expected = dump(top);
    // Counted before the plane is added, so the number covers the scene alone.
    const std::size_t sceneItems = liveItemCount();
    make(Type::Plane, "unrelated");

    ApiRootNodeGraph* tree = ApiRootNodeGraph::create();
    ApiRootNodeGraph* whole = ApiRootNodeGraph::create();
    ApiItem* treeCopy = tree->copyItemTree(top);
    const ApiItem* originals[] = {top};
    ApiItem* wholeCopy = nullptr;
    // The last argument receives the copy that belongs to each listed original, here the one for
    // top.
    ASSERT_TRUE(whole->copyFrom(root, originals, 1, &wholeCopy));
    EXPECT_EQ(whole->exportToString(), root->exportToString());

    // With the originals gone, the dumps below can match only if the copies don't link back to
    // them.
    root->clear();
    EXPECT_EQ(dump(treeCopy), expected);
    EXPECT_EQ(dump(wholeCopy), expected);
    whole->destroy();
    // What is left is the tree copy: as many items as the scene has, and one for the graph tree
    // itself. The plane is not linked to top and must not have come along.
    EXPECT_EQ(liveItemCount(), sceneItems + 1);
}

TEST_F(EngineGraphText, ACopyOfOneNodeKeepsItsLinksWithinItsRootGraph)
{
    ApiNode* noise = make(Type::NoiseTexture);
    ApiNode* invert = make(Type::InvertTexture);
    invert->connectTo(Pin::Texture, noise);
    // A copy under the same root graph still links to noise. Under another root graph the link
    // would cross between the two, so the pin comes out empty.
    EXPECT_EQ(root->copyFrom(invert)->toNode()->inputNode(Pin::Texture), noise);
    EXPECT_EQ(ApiRootNodeGraph::create()->copyFrom(invert)->toNode()->inputNode(Pin::Texture), nullptr);

    ApiNode* material = make(Type::DiffuseMaterial);
    ApiNode* owned = material->copyFrom(Pin::Diffuse, invert);
    EXPECT_TRUE(owned->pinOwned());
    EXPECT_EQ(owned->inputNode(Pin::Texture), noise);

    // The copy replaces its own original.
    EXPECT_EQ(material->copyFrom(Pin::Diffuse, owned)->inputNode(Pin::Texture), noise);
    // The node was both the source of the copy and the one it replaced, so it had to live until
    // its link to noise was taken over.
    EXPECT_FALSE(isAlive(owned));
}

TEST_F(EngineGraphText, TextGivesBackTheSameGraph)
{
    buildScene();
    const std::string text = root->exportToString();
    ApiRootNodeGraph* copy = ApiRootNodeGraph::create();
    ASSERT_TRUE(import(copy, text));
    EXPECT_EQ(dump(copy), dump(root));
    // Equal text from the copy shows that a round trip changes neither the order nor the spelling.
    EXPECT_EQ(copy->exportToString(), text);
    // The option list isn't set on the copy by the test; it has to come back with the shader's
    // code.
    EXPECT_EQ(named(copy, "shader")->pinInfo("m").enumInfo.entries.at(1).label, "B");
    // The two points appear as one flat list. JSON has no numbers for NaN and infinity, so they
    // are written as strings, and 1e-45 is enough to give back the smallest float.
    EXPECT_THAT(text, HasSubstr(R"("value":[0.1,-0.0,3.4028235e+38,"nan","-inf",1e-45])"));
}

TEST_F(EngineGraphText, APackageCarriesItsVersionAndMovesWithItsFolder)
{
    // The version given here is stored in the package and must come out of the import below.
    ApiRootNodeGraph* graph = ApiRootNodeGraph::create(8010401);
    std::filesystem::create_directory(folder() + "/old");
    // A file below the package's folder has to follow when the folder is renamed.
    make(Type::ImageTexture, "near", graph)->set(Attr::FileName, (folder() + "/old/maps/a.png").c_str(), false);
    // This path also starts with the characters "/old" but lies in another folder. Comparing bare
    // text without a separator would move it by mistake.
    make(Type::ImageTexture, "far", graph)->set(Attr::FileName, (folder() + "/older/b.png").c_str(), false);
    // An empty file name must stay empty and not turn into the path of the folder.
    make(Type::ImageTexture, "none", graph);
    ASSERT_TRUE(graph->exportToFile((folder() + "/old/look.vpak").c_str()));
    EXPECT_FALSE(graph->exportToFile((folder() + "/missing/look.vpak").c_str()));
    std::filesystem::rename(folder() + "/old", folder() + "/new");

    std::uint32_t version = 0;
    ASSERT_TRUE(root->import((folder() + "/new/look.vpak").c_str(), version));
    EXPECT_EQ(version, 8010401u);
    EXPECT_EQ(named(root, "near")->getString(Attr::FileName), folder() + "/new/maps/a.png");
    EXPECT_EQ(named(root, "far")->getString(Attr::FileName), folder() + "/older/b.png");
    EXPECT_EQ(named(root, "none")->getString(Attr::FileName), "");
    EXPECT_FALSE(root->import(folder().c_str(), version));
}

TEST_F(EngineGraphText, UnsoundTextIsRefusedWhole)
{
    // A parser that calls itself for each of the 50,000 levels without a limit would run out of
    // stack.
    std::string deep;
    for (int i = 0; i < 50'000; ++i)
        deep += R"({"graphType":1,"items":[)";
    for (int i = 0; i < 50'000; ++i)
        deep += "]}";
    // Pairs items with a part of the reason for their refusal. Link 7 names a key that no item
    // has, and the node with key 1 linked to 1 feeds itself. The count of 16000000 comes without
    // any pins in the text, so it can't be believed as it stands.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"nodeType":9999})", "node type is unknown"},
        {R"({"nodeType":1.5})", "no integer"},
        {R"({"nodeType":1,"key":1},{"nodeType":1,"key":1})", "one key"},
        {R"({"nodeType":6,"attributes":[{"id":185,"value":[1,2]}]})", "wrong number"},
        {R"({"nodeType":31,"attributes":[{"id":185,"times":[1,0],"value":[1,2]}]})", "ascend"},
        {R"({"nodeType":3,"attributes":[{"id":113,"value":[16000000]}]})", "pins are missing"},
        {R"({"nodeType":5,"pins":[{"id":59,"link":7}]})", "no node"},
        {R"({"nodeType":5,"key":1,"pins":[{"id":59,"link":1}]})", "cycle"},
        {R"({"nodeType":5,"pins":[{"id":59,"node":{"nodeType":6}}]})", "does not suit"},
        {R"({"nodeType":5,"pins":[{"id":59,"node":{"nodeType":1}},{"id":59,"node":{"nodeType":1}}]})", "twice"},
        {deep, "too deeply"},
    };
    takeLog();
    for (const auto& [items, reason] : cases) {
        // A sound node stands before the bad items, so a reader that adds nodes as it goes would
        // leave it behind. The count of 0 below shows that a refusal leaves nothing.
        EXPECT_FALSE(import(root, R"({"format":"vantor-graph","version":1,"items":[{"nodeType":1},)" + items + "]}"));
        // Exactly one line is logged per refusal, and taking it clears the log for the next case.
        EXPECT_THAT(takeLog(), testing::ElementsAre(HasSubstr(reason)));
        EXPECT_EQ(liveItemCount(), 0u);
    }
}

TEST_F(EngineGraphText, GarbledTextIsRefusedOrGivesASoundGraph)
{
    buildScene();
    const std::string text = root->exportToString();
    std::vector<std::size_t> digits;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::isdigit(text[i]))
            digits.push_back(i);

    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::minstd_rand random(1);
    int accepted = 0;
    for (int round = 0; round < 200; ++round) {
        // Changed digits keep the syntax, so they reach the checks behind the parser.
        std::string garbled = text;
        // Each round starts from the intact text, so the stored positions still fit. The new digit
        // may equal the old one.
        garbled[digits[random() % digits.size()]] = static_cast<char>('0' + random() % 10);
        // Every tenth round also cuts out up to 39 characters, which mostly breaks the syntax. The
        // start is always inside the text, and erase stops at its end.
        if (round % 10 == 0)
            garbled.erase(random() % text.size(), random() % 40);
        root->clear();
        if (import(root, garbled)) {
            ++accepted;
            ApiRootNodeGraph* again = ApiRootNodeGraph::create();
            // A graph that was accepted must be sound enough for its own export to be accepted
            // too.
            EXPECT_TRUE(import(again, root->exportToString()));
            // This graph must go before the next round, where a refused import expects no live
            // items.
            again->destroy();
        } else {
            EXPECT_EQ(liveItemCount(), 0u);
        }
    }
    // Both outcomes must occur, or one branch of the loop would have checked nothing.
    EXPECT_THAT(accepted, testing::AllOf(testing::Gt(0), testing::Lt(200)));
}
