/*
 * Follows OSL source into Maya attributes and on to engine pins. Once the code is set, it is
 * compiled, the shader's parameters are mirrored as user-defined attributes, and their values or
 * links are sent to the engine's shader node. Parts of this wait for idle time, so the tests pump
 * idle after an edit and before they look at either side. Recompiles, failed compiles and saved
 * scenes must not cost the user's values, so several tests repeat one check after such a step.
 */
#include "support/RenderingFixture.h"

#include <vantor/ApiNode.h>

#include <functional>

using namespace Vantor;
using host::control::pumpIdle;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

// Both parameters become attributes. The default gain of 2 differs from the values that the tests
// set later, so a lost edit shows.
constexpr const char* kShader = "shader s(float gain = 2, color tint = 1, output color c = 0) { c = tint * gain; }";

class OslNodes : public PluginFixture {
protected:
    // The code is pasted into a MEL string, so quotes and line breaks in it must arrive escaped
    // for MEL, on top of the escaping that C++ needs.
    static void setCode(const std::string& code, const std::string& node = "osl")
    {
        mel("setAttr -type \"string\" " + node + ".oslCode \"" + code + "\"");
    }

    static Strings parameters() { return melStrings("listAttr -userDefined osl"); }

    void expectCompileError(const std::string& word)
    {
        // Exactly one error is accepted, so a compile that reports the same failure twice does not
        // pass.
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("Vantor: Failed to compile OSL " + word + " node:\n")));
    }
};

TEST_F(OslNodes, ParametersSurviveARecompileABrokenCompileAndAReopen)
{
    mel("createNode vantorOslTexture -n osl; createNode vantorChecksTexture -n checks");
    setCode(kShader);
    pumpIdle();
    EXPECT_EQ(melNumber("getAttr osl.gain"), 2);
    mel("setAttr osl.gain 5; connectAttr checks.outTex osl.tint");
    pumpIdle();
    const auto expectSent = [] {
        EXPECT_EQ(engineNode("osl").getPinFloat("gain"), 5);
        EXPECT_EQ(engineNode("osl").inputNode("tint"), &engineNode("checks"));
    };
    expectSent();

    // The new code reorders the parameters and changes their defaults. Attributes are matched by
    // name: gain and tint keep their order, the 5 and the link, and extra is added at the end.
    setCode("shader s(int extra = 1, color tint = 0, float gain = 3, output color c = 0) {}");
    pumpIdle();
    EXPECT_THAT(parameters(), ElementsAre("gain", "tint", "extra"));
    expectSent();

    setCode("shader s(float");
    pumpIdle();
    expectCompileError("texture");
    const std::string scene = '"' + tempPath("scene.ma") + '"';
    mel("file -rename " + scene + "; file -save -type mayaAscii; file -f -o " + scene);
    // The reopened scene still holds the broken code. Two computes of it may report the error just
    // once.
    for (int compute = 0; compute < 2; ++compute) {
        mel("dgdirty osl.outTex; dgeval osl.outTex");
        pumpIdle();
    }
    expectCompileError("texture");

    // With good code again extra disappears, and gain and tint still have what the user gave them
    // before the failure.
    setCode(kShader);
    pumpIdle();
    EXPECT_THAT(parameters(), ElementsAre("gain", "tint"));
    expectSent();
}

TEST_F(OslNodes, AParameterNamedLikeOneOfTheNodesOwnAttributesLeavesTheOthersTheirs)
{
    // Each clashes with the short name of the node's output.
    const struct {
        std::string type, clash;
    } nodes[] = {{"vantorOslTexture", "t"}, {"vantorOslProjection", "p"}, {"vantorOslGeometry", "g"}};
    for (const auto& [type, clash] : nodes) {
        SCOPED_TRACE(type);
        mel("createNode " + type + " -n osl");
        // gone is dropped by the next shader, so attributes are removed as well as added when the
        // clash occurs.
        setCode("shader st(float gone = 0, output color Cout = 0) {}");
        pumpIdle();
        // The clashing parameter stands second, so blur and wrap show that those behind it are
        // still mirrored and sent, while its own pin keeps the shader's 0.
        setCode("shader st(float s = 0, float " + clash +
                " = 0, float blur = 0, string wrap = \\\"periodic\\\", output color Cout = 0) {}");
        pumpIdle();
        EXPECT_THAT(parameters(), ElementsAre("s", "blur", "wrap"));

        // Every compute mirrors the parameters again, and so reports the clash again.
        mel("setAttr osl.blur 0.5; setAttr -type \"string\" osl.wrap clamp");
        pumpIdle();
        const ApiNode& shader = engineNode("osl");
        EXPECT_EQ(shader.getPinFloat("blur"), 0.5f);
        EXPECT_EQ(shader.getPinString("wrap"), "clamp");
        EXPECT_EQ(shader.getPinFloat(clash.c_str()), 0.f);
        EXPECT_THAT(takeErrors(),
                    AllOf(Not(IsEmpty()), Each("Vantor: Attribute \"" + clash + "\" already exists in \"osl\" node")));
        mel("delete osl");
    }
}

TEST_F(OslNodes, AStructureParameterGetsNoAttributeAndTheOthersDo)
{
    mel("createNode vantorOslTexture -n osl");
    // p is a structure, which is passed over without failing the compile, and k behind it is still
    // mirrored.
    setCode("struct pair { float x, y; };\\n"
            "shader s(pair p = {1, 2}, float k = 1) [[ string author = \\\"x\\\" ]] { }");
    pumpIdle();
    EXPECT_THAT(parameters(), ElementsAre("k"));
    EXPECT_EQ(engineNode("osl").getInt(Attr::OslCompileState), OslCompileState::Succeeded);
}

TEST_F(OslNodes, AFileWinsOverTheCodeAndIsCompiledAgainOnlyOnRequest)
{
    writeFile("project/a.osl", "shader s(float first = 1, output point uvw = 0) {}");
    mel("createNode vantorOslProjection -n osl; setAttr -type \"string\" osl.File \"a.osl\"");
    setCode("shader s(float typed = 1, output point uvw = 0) {}");
    pumpIdle();
    // The file changes on disk, but the edit of a parameter must not compile it again: first stays
    // until ReloadFile is set, which is then reset to 0.
    writeFile("project/a.osl", "shader s(float second = 1, output point uvw = 0) {}");
    mel("setAttr osl.first 2");
    pumpIdle();
    EXPECT_THAT(parameters(), ElementsAre("first"));
    mel("setAttr osl.ReloadFile 1");
    pumpIdle();
    EXPECT_THAT(parameters(), ElementsAre("second"));
    EXPECT_EQ(melInt("getAttr osl.ReloadFile"), 0);

    mel("setAttr -type \"string\" osl.File \"missing.osl\"");
    pumpIdle();
    expectCompileError("projection");
    // An empty file name hands over to the code that was set all along.
    mel("setAttr -type \"string\" osl.File \"\"");
    pumpIdle();
    EXPECT_THAT(parameters(), ElementsAre("typed"));
}

TEST_F(OslNodes, NoEditOfAParameterIsLost)
{
    for (const bool batch : {false, true}) {
        restartWithPlugin(batch);
        for (const std::string node : {"a", "b"}) {
            setCode(kShader, melString("createNode vantorOslTexture -n " + node));
            computed(node + ".outTex");
        }
        pumpIdle();
        // Both edits are waiting when a is deleted. The pending work must pass over a and still
        // deliver the 4 to b, in interactive and in batch mode.
        mel("setAttr a.gain 3; setAttr b.gain 4; delete a");
        pumpIdle();
        EXPECT_EQ(computed("b.outTex").getPinFloat("gain"), 4);
    }
}

TEST_F(OslNodes, AStringParameterStartsWithTheShadersTextAndKeepsTheUsersThroughARecompileAndAReopen)
{
    mel("createNode vantorOslTexture -n osl");
    const std::string strings = "string wrap = \\\"periodic\\\", string space = \\\"linear\\\", "
                                "string label = \\\"bark\\\", string none = \\\"\\\"";
    setCode("shader s(" + strings + ", output color c = 0) {}");
    pumpIdle();
    const auto expectTexts = [](const Strings& texts) {
        const ApiNode& shader = engineNode("osl");
        const char* names[] = {"wrap", "space", "label", "none"};
        for (std::size_t i = 0; i < std::size(names); ++i) {
            // The attribute and the engine's pin must agree, so both are compared; the texts come
            // in the order of names.
            EXPECT_EQ(melString(std::string("getAttr osl.") + names[i]), texts[i]) << names[i];
            EXPECT_EQ(shader.getPinString(names[i]), texts[i]) << names[i];
        }
    };
    expectTexts({"periodic", "linear", "bark", ""});

    // The user's texts, an empty one among them, outlast a recompile and the shader's own texts.
    mel("setAttr -type \"string\" osl.space sRGB; setAttr -type \"string\" osl.label \"\"");
    pumpIdle();
    // gain pushes the four strings one place back, so a match by position would fail. The empty
    // label is the user's choice and must not turn back into "bark".
    setCode("shader s(float gain = 1, " + strings + ", output color c = 0) {}");
    pumpIdle();
    expectTexts({"periodic", "sRGB", "", ""});

    const std::string scene = '"' + tempPath("strings.ma") + '"';
    mel("file -rename " + scene + "; file -save -type mayaAscii; file -f -new; file -f -o " + scene);
    computed("osl.outTex");
    pumpIdle();
    expectTexts({"periodic", "sRGB", "", ""});
}

TEST_F(OslNodes, AnUnconnectedColourInputOfEachKindSendsTheUsersConstant)
{
    const std::string kinds[][2] = {
        {"vantorOslTexture", "outTex"}, {"vantorOslProjection", "outProj"}, {"vantorOslGeometry", "outGeo"}};
    const std::string shader = "shader s(color Cs = color(1, 0, 0), float k = 1, output color c = 0) { c = Cs * k; }";
    const auto colour = [] {
        const Vec3<float> rgb = engineNode("osl").getPinFloat3("Cs");
        return std::vector<float>{rgb.x, rgb.y, rgb.z};
    };
    for (const auto& [type, output] : kinds) {
        SCOPED_TRACE(type);
        mel("createNode " + type + " -n osl; createNode vantorChecksTexture -n checks");
        setCode(shader);
        pumpIdle();
        // Until the user gives one, the shader's own colour stands.
        EXPECT_THAT(colour(), ElementsAre(1, 0, 0));
        // No node is on the pin yet; the colour comes from the shader's default.
        EXPECT_EQ(engineNode("osl").inputNode("Cs"), nullptr);

        // The command stores a constant on the input. An edit of k and a recompile follow, and the
        // constant must outlast both.
        mel("vantor -tcp osl.Cs 0.25 0.5 0.75");
        pumpIdle();
        EXPECT_THAT(colour(), ElementsAre(0.25, 0.5, 0.75));
        mel("setAttr osl.k 2");
        pumpIdle();
        setCode("shader s(color Cs = color(1, 0, 0), float k = 1, float extra = 0, output color c = 0) {}");
        pumpIdle();
        EXPECT_THAT(colour(), ElementsAre(0.25, 0.5, 0.75));
        // The constant sits in a node that the pin itself owns, unlike a connected texture such as
        // checks.
        EXPECT_TRUE(engineNode("osl").inputNode("Cs")->pinOwned());

        // As in Maya, a broken link leaves in the input what came along it last, which holds no constant.
        mel("connectAttr checks.outTex osl.Cs");
        pumpIdle();
        EXPECT_EQ(engineNode("osl").inputNode("Cs"), &engineNode("checks"));
        mel("disconnectAttr checks.outTex osl.Cs; delete checks");
        pumpIdle();
        EXPECT_THAT(colour(), ElementsAre(1, 0, 0));
        mel("vantor -tcp osl.Cs 0.25 0.5 0.75");
        pumpIdle();
        EXPECT_THAT(colour(), ElementsAre(0.25, 0.5, 0.75));

        const std::string scene = '"' + tempPath("colour.ma") + '"';
        mel("file -rename " + scene + "; file -save -type mayaAscii; file -f -new; file -f -o " + scene);
        computed("osl." + output);
        pumpIdle();
        EXPECT_THAT(colour(), ElementsAre(0.25, 0.5, 0.75));
        EXPECT_THAT(melNumbers("vantor -gpc osl.Cs"), ElementsAre(0.25, 0.5, 0.75));
        mel("file -f -new");
    }
}

TEST_F(OslNodes, AnArrayParameterOfEachKindStartsWithAllOfTheShadersNumbersAndKeepsTheUsers)
{
    // Holds what differs between the kinds: the node with the parameters, the attribute with the
    // source, the outputs that its shader declares, and the way to get its engine node up to date.
    struct Kind {
        std::string type, holder, code, outputs;
        std::function<ApiNode&()> evaluate;
    };
    const auto texture = [](const std::string& type, const std::string& output) {
        return Kind{type, "osl", "osl.oslCode", "output color c = 0", [output]() -> ApiNode& {
                        // Idle time lies between the two computes, so parameters mirrored then are
                        // already in the node that is returned.
                        computed("osl." + output);
                        pumpIdle();
                        return computed("osl." + output);
                    }};
    };
    const Kind kinds[] = {
        texture("vantorOslTexture", "outTex"),
        texture("vantorOslProjection", "outProj"),
        texture("vantorOslGeometry", "outGeo"),
        {"camera", "shotShape", "shotShape.vntOslCode", "output point pos = 0, output vector dir = 0",
         []() -> ApiNode& {
             // The camera's shader is reached by rendering a frame and reading the node on the
             // render target's Camera pin.
             RenderingSteps::renderFrame();
             return *engineNode("Scene target").inputNode(Pin::Camera);
         }},
    };
    // No number repeats within an array, so a component that is sent twice or in the wrong place
    // shows up.
    const std::string arrays =
        "float fa[2] = {5, 6}, int ia[2] = {7, 8}, float fb[3] = {1, 2, 3}, int ib[3] = {4, 5, 6}";
    const auto expectArrays = [](const Kind& kind, const Numbers& fa) {
        const ApiNode& shader = kind.evaluate();
        const std::string at = "getAttr " + kind.holder + ".";
        EXPECT_EQ(melNumbers(at + "fa"), fa);
        EXPECT_THAT(melNumbers(at + "ia"), ElementsAre(7, 8));
        EXPECT_THAT(melNumbers(at + "fb"), ElementsAre(1, 2, 3));
        EXPECT_THAT(melNumbers(at + "ib"), ElementsAre(4, 5, 6));
        const Vec2<float> sentFa = shader.getPinFloat2("fa");
        EXPECT_EQ((Numbers{sentFa.x, sentFa.y}), fa);
        EXPECT_EQ(shader.getPinInt2("ia"), (Vec2<int>{7, 8}));
        EXPECT_EQ(shader.getPinFloat3("fb"), (Vec3<float>{1, 2, 3}));
        EXPECT_EQ(shader.getPinInt3("ib"), (Vec3<int>{4, 5, 6}));
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.type);
        if (kind.type == "camera")
            mel(RenderingSteps::sceneScript() + "setAttr shot.vntCamType 3");
        else
            mel("createNode " + kind.type + " -n osl");
        mel("setAttr -type \"string\" " + kind.code + " \"shader s(" + arrays + ", " + kind.outputs + ") {}\"");
        expectArrays(kind, {5, 6});

        // The user's pair, and the shader's own in the parameter that the user left alone, outlast a recompile.
        mel("setAttr " + kind.holder + ".fa 0.25 -3");
        mel("setAttr -type \"string\" " + kind.code + " \"shader s(float gain = 1, " + arrays + ", " + kind.outputs +
            ") {}\"");
        expectArrays(kind, {0.25, -3});

        const std::string scene = '"' + tempPath("arrays.ma") + '"';
        mel("file -rename " + scene + "; file -save -type mayaAscii; file -f -new; file -f -o " + scene);
        expectArrays(kind, {0.25, -3});
        mel("file -f -new");
    }
}

TEST_F(OslNodes, AnArrayParameterOfAnOlderSceneKeepsTheNumbersThatTheSceneHolds)
{
    // As scenes were saved while a pair took the first of the shader's numbers twice.
    const std::string scene = writeFile("older.ma", R"(//Maya ASCII 2017 scene
requires maya "2017";
requires "vantor" "1.0.0";
createNode vantorOslTexture -n "osl";
	addAttr -sn "ia" -ln "ia" -k true -nn "ia" -ct "vantorDynamic" -at "long2" -nc 2;
	addAttr -sn "ia0" -ln "ia0" -k true -dv 7 -min -2147483648 -max 2147483647 -smn -1000 -smx 1000 -at "long" -p "ia";
	addAttr -sn "ia1" -ln "ia1" -k true -dv 7 -min -2147483648 -max 2147483647 -smn -1000 -smx 1000 -at "long" -p "ia";
	setAttr ".oslc" -type "string" "shader s(int ia[2] = {7, 8}, output color c = 0) {}";
)");
    mel("file -f -o \"" + scene + "\"");
    computed("osl.outTex");
    pumpIdle();
    // Both components in the scene default to 7, with no stored value beside that, while the
    // shader says {7, 8}. The attribute that exists already must win, which gives 7, 7 and not the
    // shader's pair.
    EXPECT_THAT(melNumbers("getAttr osl.ia"), ElementsAre(7, 7));
    EXPECT_EQ(computed("osl.outTex").getPinInt2("ia"), (Vec2<int>{7, 7}));
}

TEST_F(OslNodes, TheCommandStoresWhatTheEnginesEditorLeft)
{
    mel("createNode vantorOslTexture -n osl");
    // Before the first compute there is no engine node to read from, so the command fails; the
    // same command passes once the output is computed.
    melError("vantor -vpx osl \"\"");
    EXPECT_THAT(takeErrors(), testing::Contains("Vantor: No texture output node found (node \"osl\")."));
    computed("osl.outTex");
    mel("vantor -vpx osl \"\"");

    // Writes the code straight to the engine node, past oslCode, as an edit in the engine's editor
    // would. The command copies it back to Maya, and the parameters follow at idle time.
    engineNode("osl").set(Attr::OslCode, kShader);
    mel("vantor -vpx osl \"\"");
    pumpIdle();
    EXPECT_EQ(melString("getAttr osl.oslCode"), kShader);
    EXPECT_THAT(parameters(), ElementsAre("gain", "tint"));

    // Refused are a file name for a node that works from its code, a node that is not OSL, one
    // that does not exist, and a camera for which no engine node is found.
    for (const std::string refused : {"osl \"a.osl\"", "lambert1 \"\"", "nothing \"\"", "perspShape \"\""})
        melError("vantor -vpx " + refused);
    EXPECT_THAT(takeErrors(), testing::Contains("Vantor: No camera node found (node \"perspShape\")."));
}

} // namespace
