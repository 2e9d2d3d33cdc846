/*
 * Checks both directions of pin mirroring: createDynInputs turns the pins of an engine node or
 * graph into Maya attributes, and setOutNodePinFromDynamicPlug carries an attribute's value or
 * link back to its pin. Most tests put OSL source on one shared shader, mirror it through
 * `compile`, change attributes with MEL and push them back through `send`. Attributes whose pins
 * have gone are removed only at idle time, so tests call pumpIdle before they look at what
 * remains. A plain `true` from `send` does not prove that the pin changed, which is why the pins
 * are read back separately.
 */
#include "nodes/base/DynamicPins.h"

#include "nodes/base/Plugs.h"
#include "settings/NodeVantorSettings.h"
#include "support/LinkedPluginFixture.h"

#include <maya/MFnNumericAttribute.h>
#include <vantor/ApiProjectManager.h>

namespace {

using namespace Vantor;
using namespace testing;
using host::control::pumpIdle;

// An engine shader whose pins are mirrored on the plug-in node "n".
class DynamicPins : public LinkedPluginFixture {
protected:
    void SetUp() override
    {
        LinkedPluginFixture::SetUp();
        mel("createNode vantorChecksTexture -n n");
        graph = ApiNodeGraph::create(GraphType::Standard, ApiProjectManager::rootNodeGraph());
        shader = ApiNode::create(Type::OslTexture, graph);

        // Two frames with one sample each make a keyed attribute yield two values, one for frame 1
        // and one for frame 2.
        auto& settings = NodeVantorSettings::m_Settings;
        settings.spanStartFrame = 1;
        settings.spanEndFrame = 2;
        settings.defaultSamplesPerFrame = 1;
        settings.timeSampling.times = {0, 1};
    }

    void TearDown() override
    {
        // The graph goes while the fixture is still up. It also holds the shader, so a test that
        // destroys the graph itself must leave a live one in `graph` for this call.
        graph->destroy();
        LinkedPluginFixture::TearDown();
    }

    // Replaces the shader's whole parameter list and mirrors the result on `node`. It returns
    // false as soon as one parameter gets no attribute, even if the others did. Removal of stale
    // attributes is still pending when it returns.
    bool compile(const std::string& parameters, const std::string& node = "n")
    {
        shader->set(Attr::OslCode, ("shader test(" + parameters + ") {}").c_str());
        EXPECT_EQ(shader->getString(Attr::OslCompileMessage), "");
        return Utils::createDynInputs(shader, nodeNamed(node), MObject::kNullObj);
    }

    // Passes the plug together with whatever feeds it, so connected and unconnected inputs take
    // the same route as far as the test is concerned.
    bool send(const std::string& attribute)
    {
        const MPlug plug = plugNamed("n." + attribute);
        return Utils::setOutNodePinFromDynamicPlug(shader, nodeNamed("n"), plug, Plugs::source(plug));
    }

    // Filters by category, so attributes added by hand stay out of the list. The children of
    // compounds stay out too: twelve parameters, some of them vectors, list as exactly twelve
    // names.
    static Strings pinAttributes(const std::string& node = "n")
    {
        return melStrings("listAttr -category vantorDynamic " + node);
    }

    ApiNodeGraph* graph = nullptr;
    ApiNode* shader = nullptr;
};

TEST_F(DynamicPins, EachKindOfParameterGetsItsAttribute)
{
    // The type is what `getAttr -type` prints, and `initial` is the default that the attribute
    // must take from the declaration. Rows without numbers skip the value check.
    const struct {
        std::string name, declaration, type;
        Numbers initial;
    } cases[] = {
        {"on1", "int on1 = 1 [[string widget = \"boolean\"]]", "bool", {1}},
        {"f1", "float f1 = 0.5 [[float min = -2, float max = 3, string label = \"Size\"]]", "float", {0.5}},
        {"f2", "float f2[2] = {1, 2}", "float2", {1, 2}},
        {"f3", "vector f3 = vector(1, 2, 3)", "float3", {1, 2, 3}},
        {"rgb", "color rgb = color(1, 0.5, 0) [[string widget = \"color\"]]", "float3", {1, 0.5, 0}},
        {"i1", "int i1 = 4", "long", {4}},
        {"i2", "int i2[2] = {5, 6}", "long2", {5, 6}},
        {"i3", "int i3[3] = {7, 8, 9}", "long3", {7, 8, 9}},
        {"mode", "int mode = -2 [[string widget = \"mapper\", string options = \"A:3|B:-2\"]]", "enum", {-2}},
        {"path", "string path = \"\" [[string widget = \"filename\"]]", "string"},
        {"tex", "color tex = 0", "vantorTextureData"},
        {"xf", "matrix xf = 1", "vantorTransformData"},
    };
    // The output parameter must not become an attribute, which the size check below would reveal.
    // Standing first, it also lets each row be appended with a leading comma.
    std::string parameters = "output color result = 0";
    for (const auto& row : cases)
        parameters += ", " + row.declaration;
    ASSERT_TRUE(compile(parameters));
    const MObject before = plugNamed("n.tex").attribute();
    // Compiling an unchanged list again must keep the existing attributes rather than rebuild
    // them, since rebuilding would lose values and connections. The attribute object taken before
    // is compared with the one found afterwards.
    ASSERT_TRUE(compile(parameters));
    pumpIdle();

    EXPECT_EQ(pinAttributes().size(), std::size(cases));
    EXPECT_TRUE(plugNamed("n.tex").attribute() == before);
    for (const auto& row : cases) {
        EXPECT_EQ(melString("getAttr -type n." + row.name), row.type);
        if (!row.initial.empty()) {
            // For `mode` this expects -2, the value written after the colon in the option "B:-2",
            // not the option's position 1.
            EXPECT_EQ(melNumbers("getAttr n." + row.name), row.initial) << row.name;
        }
        // Nothing has been edited or connected yet, so this shows that each kind can be sent
        // straight from its default state.
        EXPECT_TRUE(send(row.name)) << row.name;
    }
    EXPECT_THAT(melNumbers("attributeQuery -n n -range f1"), ElementsAre(-2, 3));
    EXPECT_EQ(melString("attributeName -nice n.f1"), "Size");
    EXPECT_TRUE(MFnAttribute(plugNamed("n.rgb").attribute()).isUsedAsColor());
    EXPECT_TRUE(MFnAttribute(plugNamed("n.path").attribute()).isUsedAsFilename());
}

TEST_F(DynamicPins, SendsSamplesEnumsAndTexts)
{
    ASSERT_TRUE(compile("float size = 0, int cells[3] = {0, 0, 0}, string word = \"\","
                        "int mode = 3 [[string widget = \"mapper\", string options = \"A:3|B:-2\"]]"));
    // The keys fall on the two frames of the sampling window, so `size` is 5 at the first sample
    // and 7 at the second.
    mel("setKeyframe -t 1 -v 5 n.size; setKeyframe -t 2 -v 7 n.size; setAttr n.cells 1 2 3; setAttr n.mode -2;"
        "setAttr -type \"string\" n.word hello");
    for (const char* attribute : {"size", "cells", "word", "mode"})
        EXPECT_TRUE(send(attribute));

    // An animated float does not sit on the pin itself: sending links a node whose value array
    // holds one vector per sample, with the number in x.
    EXPECT_THAT(shader->inputNode("size")->getElements<Vec3<float>>(Attr::Value),
                ElementsAre(Field(&Vec3<float>::x, 5), Field(&Vec3<float>::x, 7)));
    EXPECT_EQ(shader->getPinInt3("cells"), (Vec3<int>{1, 2, 3}));
    EXPECT_EQ(shader->getPinString("word"), "hello");
    EXPECT_EQ(shader->getPinInt("mode"), -2);
}

// A connection alone is not enough for a link: the source must publish an engine node of the sort
// that the pin takes. Otherwise the send still succeeds but leaves the pin unlinked.
TEST_F(DynamicPins, LinksOnlyWhatASourceOfTheRightSortPublishes)
{
    ASSERT_TRUE(compile("color tex = 0, matrix xf = 1, closure color surface = 0"));
    mel("createNode vantorMarbleTexture -n marble; connectAttr marble.outTex n.tex");
    EXPECT_TRUE(send("tex"));
    EXPECT_EQ(shader->inputNode("tex"), &engineNode("marble"));
    mel("disconnectAttr marble.outTex n.tex");
    // Sending after the disconnection must clear the link made earlier, or the shader would go on
    // reading the marble.
    EXPECT_TRUE(send("tex"));
    EXPECT_EQ(shader->inputNode("tex"), nullptr);

    // Inputs connected onward: from a Maya node, and from texture nodes that publish neither transform nor material.
    mel("createNode transform -n foreign; createNode vantorChecksTexture -n other");
    // Mirroring works on a plain Maya transform as well, which gives `foreign` a `tex` attribute
    // to connect from although it has no engine node behind it.
    ASSERT_TRUE(Utils::createDynInputs(shader, nodeNamed("foreign"), {}));
    ASSERT_TRUE(Utils::createDynInputs(shader, nodeNamed("other"), {}));
    mel("connectAttr foreign.tex n.tex; connectAttr other.xf n.xf; connectAttr other.surface n.surface");
    for (const char* attribute : {"tex", "xf", "surface"}) {
        EXPECT_TRUE(send(attribute));
        EXPECT_EQ(shader->inputNode(attribute), nullptr) << attribute;
    }
}

TEST_F(DynamicPins, ATextureInputThatNothingFeedsSendsItsConstant)
{
    ASSERT_TRUE(compile("color tex = color(1, 0, 0)"));
    EXPECT_TRUE(send("tex"));
    // With neither a connection nor a constant set on the attribute, no node is made and the pin
    // stays unlinked.
    EXPECT_EQ(shader->inputNode("tex"), nullptr);

    // Once a constant is set, sending creates a float texture node for it and links that to the
    // pin, so the value 0.5 is read back through the link.
    mel("vantor -tfp n.tex 0.5");
    EXPECT_TRUE(send("tex"));
    ASSERT_NE(shader->inputNode("tex"), nullptr);
    EXPECT_EQ(shader->inputNode("tex")->type(), Type::FloatTexture);
    EXPECT_EQ(shader->getPinFloat("tex"), 0.5f);

    // Also while it feeds another node's input onward.
    mel("createNode vantorChecksTexture -n other; vantor -tcp n.tex 0.25 0.5 0.75");
    ASSERT_TRUE(Utils::createDynInputs(shader, nodeNamed("other"), {}));
    // Here `n.tex` is the source of a connection, not its destination. Its own constant must still
    // be sent, in a node that the pin owns.
    mel("connectAttr n.tex other.tex");
    EXPECT_TRUE(send("tex"));
    EXPECT_TRUE(shader->inputNode("tex")->pinOwned());
    EXPECT_EQ(shader->getPinFloat3("tex"), (Vec3<float>{0.25, 0.5, 0.75}));

    // Through the input linker of a graph.
    ApiNode* linker = ApiNode::create(static_cast<NodeType>(int{Type::InputLinkerBase} + int{PinType::Texture}), graph);
    // The linker's node type is the base type plus the number of the pin type. Its name decides
    // the name of the attribute, here `tint`.
    linker->setName("tint");
    shader->connectTo("tex", linker);
    ASSERT_TRUE(Utils::createDynInputs(graph, nodeNamed("other"), {}));
    mel("vantor -tcp other.tint 0 0.5 1");
    // The value is set on the graph, yet it is read at the shader's `tex` pin, because the linker
    // connected there passes it on.
    EXPECT_TRUE(Utils::setOutNodePinFromDynamicPlug(graph, nodeNamed("other"), plugNamed("other.tint"), {}));
    EXPECT_EQ(shader->getPinFloat3("tex"), (Vec3<float>{0, 0.5, 1}));
}

// `kept` stays a float, so the user's 5 survives the new default of 2. `changed` turns from color
// to float, so it is made anew and starts at 3. `gone` has no pin any more and goes at idle time,
// while `mine` was never a pin and stays.
TEST_F(DynamicPins, RecompilingKeepsWhatFitsAndReplacesTheRest)
{
    ASSERT_TRUE(compile("float kept = 1, color changed = 0, color gone = 0 [[string widget = \"color\"]]"));
    mel("setAttr n.kept 5; addAttr -ln mine n");
    // A second compile before idle time decides what the pending clean-up keeps.
    ASSERT_TRUE(compile("float kept = 2, float changed = 3, int added = 0"));
    // Removal is deferred, so the attribute without a pin is still listed until idle time.
    EXPECT_THAT(pinAttributes(), Contains("gone"));
    pumpIdle();
    EXPECT_THAT(melStrings("listAttr -userDefined n"), UnorderedElementsAre("kept", "changed", "added", "mine"));
    EXPECT_EQ(melNumber("getAttr n.kept"), 5);
    EXPECT_EQ(melNumber("getAttr n.changed"), 3);
}

// A pending clean-up must be tied to the node itself and not to its name. Here the node is deleted
// and another takes the name `n` before the clean-up runs.
TEST_F(DynamicPins, CleanUpTouchesOnlyThePlugInNodeThatAskedForIt)
{
    mel("createNode vantorChecksTexture -n other; createNode camera -n cam");
    ASSERT_TRUE(compile("float theirs = 0", "other"));
    pumpIdle();
    // The empty parameter list leaves a clean-up pending for the first `n`.
    ASSERT_TRUE(compile(""));
    mel("delete n; rename other n");
    pumpIdle();
    // `n` is now the renamed node, and its attribute must have survived the clean-up meant for its
    // predecessor.
    EXPECT_THAT(pinAttributes(), ElementsAre("theirs"));

    // A camera gets attributes like any other node, but it is no plug-in node, so its stale ones
    // are not removed even after idle time.
    ASSERT_TRUE(compile("float stale = 0", "cam"));
    ASSERT_TRUE(compile("", "cam"));
    pumpIdle();
    EXPECT_THAT(pinAttributes("cam"), ElementsAre("stale"));
}

TEST_F(DynamicPins, UnloadWithdrawsAPendingCleanUp)
{
    ASSERT_TRUE(compile("float size = 0"));
    // The compile above left a clean-up waiting. No callback may outlive the plug-in's code, so
    // unloading has to leave the list empty without any idle time in between.
    graph->destroy();
    unloadPlugin();
    EXPECT_THAT(host::control::liveCallbacks(), IsEmpty());
    restartWithPlugin();
    // TearDown destroys `graph`, so it needs a live one again. `shader` is not renewed and must
    // not be used from here on.
    graph = ApiNodeGraph::create(GraphType::Standard, ApiProjectManager::rootNodeGraph());
}

TEST_F(DynamicPins, NeverRemovesAnAttributeThatItDidNotMake)
{
    mel("addAttr -ln mine -at \"float\" n");
    // The cases are a clash of the same kind, a clash of another kind, an array too long for an
    // attribute, and a clash with an attribute that the node type itself defines. Each is followed
    // by `later`, which must be made regardless.
    for (const char* parameters :
         {"float mine = 0", "color mine = 0", "float mine[4] = {0, 0, 0, 0}", "matrix Transform = 1"})
        EXPECT_FALSE(compile(std::string(parameters) + ", float later = 0"));
    const std::string exists = "Vantor: Attribute \"mine\" already exists in \"n\" node";
    // The array reports its size and not the clash, although `mine` exists then too.
    EXPECT_THAT(takeErrors(), ElementsAre(exists, exists,
                                          "Vantor: Unexpected dimentions count (4) for attribute \"mine\" (node \"n\")",
                                          "Vantor: Attribute \"Transform\" already exists in \"n\" node"));
    // A clash spares the parameters after it, and the clean-up spares the attribute that clashed.
    pumpIdle();
    EXPECT_THAT(melStrings("listAttr -userDefined n"), ElementsAre("mine", "later"));
}

// An attribute that the user made before the shader took its name is not the pin's, and may not even hold its kind.
TEST_F(DynamicPins, AnAttributeOfTheUsersThatAPinIsNamedLikeSendsNothingOfAnotherKind)
{
    mel("addAttr -ln word -dt \"string\" n; setAttr -type \"string\" n.word \"hi\"");
    mel("addAttr -ln other -at \"float\" n; setAttr n.other 7.6");
    // Both names are taken, so the compile fails, but the shader has its pins all the same and
    // they hold their defaults 1 and 2.
    EXPECT_FALSE(compile("float word = 1, int other = 2"));
    takeErrors();
    for (const char* attribute : {"word", "other"})
        EXPECT_TRUE(send(attribute)) << attribute;
    // Neither pin takes the user's value: the text cannot become a float, and 7.6 is not cut down
    // to an integer. Both sends still report success.
    EXPECT_EQ(shader->getPinFloat("word"), 1.0f);
    EXPECT_EQ(shader->getPinInt("other"), 2);
}

TEST_F(DynamicPins, ReportsWhatItCannotMakeOrSend)
{
    ASSERT_TRUE(compile("float odd = 0, float lost = 0"));
    // Changes the pins without mirroring them, so the node keeps the attributes `odd` and `lost`
    // while the shader has no `lost` pin and an `odd` of a type that no attribute can hold.
    shader->set(Attr::OslCode, "shader test() {}");
    shader->addDynamicPinForLoading(PinType::Camera, "odd");

    // An attribute that belongs to the node type is passed over as a success, while `lost`, which
    // has no pin, fails without a message.
    EXPECT_TRUE(send("Transform"));
    EXPECT_FALSE(send("lost"));
    EXPECT_FALSE(send("odd"));
    EXPECT_FALSE(
        Utils::setOutNodePinFromDynamicPlug(static_cast<ApiNode*>(nullptr), nodeNamed("n"), plugNamed("n.odd"), {}));
    EXPECT_FALSE(Utils::createDynInputs(shader, nodeNamed("n"), {}));
    // No idle time has passed, so `odd` was removed at once because its pin changed type, whereas
    // `lost` merely waits for the clean-up.
    EXPECT_THAT(pinAttributes(), ElementsAre("lost"));
    host::control::injectFault({"removeAttribute"});
    // Turning `lost` into an integer needs the old float attribute removed first, so the injected
    // failure makes the whole call fail.
    EXPECT_FALSE(compile("int lost = 0"));
    EXPECT_THAT(takeErrors(),
                ElementsAre("Vantor: Error compiling dynamic attribute \"odd\": wrong pin type (node \"n\")",
                            "Vantor: No output data in \"n\" node (compliling dynamic attribute \"odd\")",
                            "Vantor: Unexpected pin type (8) for attribute \"odd\" (node \"n\")",
                            "Vantor: Error removing dynamic attribute \"lost\" (node \"n\")"));
}

TEST_F(DynamicPins, APinThatNoAttributeCanHoldLeavesTheOthersTheirs)
{
    ASSERT_TRUE(compile("float stale = 0"));
    // The refused parameter stands between two good ones, to show that both are made and that the
    // clean-up of `stale` still happens.
    EXPECT_FALSE(compile("float before = 0, float spline[4] = {0, 0.3, 0.7, 1}, int after = 2"));
    EXPECT_THAT(takeErrors(),
                ElementsAre("Vantor: Unexpected dimentions count (4) for attribute \"spline\" (node \"n\")"));
    pumpIdle();
    EXPECT_THAT(pinAttributes(), ElementsAre("before", "after"));
    EXPECT_EQ(melInt("getAttr n.after"), 2);
}

TEST_F(DynamicPins, AGraphsInputLinkersCountAsPins)
{
    shader->set(Attr::OslCode, "shader test(int count = 4) {}");
    ApiNode* linker = ApiNode::create(static_cast<NodeType>(int{Type::InputLinkerBase} + int{PinType::Int}), graph);
    linker->setName("Cell count");
    // While the linker feeds nothing, its pin cannot be mirrored and the call fails. Connecting it
    // to `count` is what makes the next call succeed.
    EXPECT_FALSE(Utils::createDynInputs(graph, nodeNamed("n"), {}));

    shader->connectTo("count", linker);
    ASSERT_TRUE(Utils::createDynInputs(graph, nodeNamed("n"), {}));
    // A space is not allowed in an attribute name, so it becomes an underscore, while the nice
    // name keeps the original text.
    EXPECT_EQ(melString("attributeName -nice n.Cell_count"), "Cell count");
    // The initial 4 is the default of the shader parameter behind the linker.
    EXPECT_EQ(melInt("getAttr n.Cell_count"), 4);
    mel("setAttr n.Cell_count 9");
    EXPECT_TRUE(Utils::setOutNodePinFromDynamicPlug(graph, nodeNamed("n"), plugNamed("n.Cell_count"), {}));
    // Sending must set the value on the linker and leave it connected. Putting 9 straight on the
    // shader's pin would cut the graph's input off.
    EXPECT_EQ(shader->inputNode("count"), linker);
    EXPECT_EQ(shader->getPinInt("count"), 9);

    // A text starts as the one that the linker's pin holds by default.
    shader->set(Attr::OslCode, "shader test(int count = 4, string wrap = \"periodic\") {}");
    ApiNode* text = ApiNode::create(static_cast<NodeType>(int{Type::InputLinkerBase} + int{PinType::String}), graph);
    text->setName("Wrap mode");
    shader->connectTo("wrap", text);
    ASSERT_TRUE(Utils::createDynInputs(graph, nodeNamed("n"), {}));
    EXPECT_EQ(melString("getAttr n.Wrap_mode"), "periodic");
    // Sending the untouched default must leave the same text on the pin.
    EXPECT_TRUE(Utils::setOutNodePinFromDynamicPlug(graph, nodeNamed("n"), plugNamed("n.Wrap_mode"), {}));
    EXPECT_EQ(shader->getPinString("wrap"), "periodic");
}

} // namespace
