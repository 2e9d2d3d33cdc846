/*
 * Compiles shader sources in an OslTexture node and checks the pins that their parameters turn
 * into. Source goes in through compile, which evaluates the node and reports the state, and
 * pinNames then lists the pins that came from the shader. The tests cover types, defaults and
 * metadata of parameters, forms of declaration without a pin, pins kept over a recompile, error
 * messages, and source read from a file.
 */
#include "GraphFixture.h"

#include <fstream>

using namespace Vantor;
using namespace engine::control;

namespace {

class EngineOsl : public GraphFixture {
protected:
    // The base class must run first, because make needs the running engine and its root graph.
    void SetUp() override
    {
        GraphFixture::SetUp();
        node = make(Type::OslTexture);
    }

    // Evaluates the node after setting the code, so the state read here belongs to this code. The
    // message and the pins can be read from the node afterwards.
    bool compile(const char* code) const
    {
        node->set(Attr::OslCode, code, false);
        node->evaluate();
        return node->getInt(Attr::OslCompileState) == OslCompileState::Succeeded;
    }

    // Leaves out pins with a fixed id and keeps the order of the rest, so the tests can compare it
    // with the order of the parameters.
    std::vector<std::string> pinNames() const
    {
        std::vector<std::string> names;
        for (std::uint32_t index = 0; index < node->pinCount(); ++index)
            if (node->pinIdIx(index) == Pin::Dynamic)
                names.push_back(node->pinNameIx(index));
        return names;
    }

    ApiNode* node = nullptr;
};

} // namespace

using testing::ElementsAre;

TEST_F(EngineOsl, InputParametersBecomePins)
{
    // The lines before the real shader are decoys: an unbalanced macro continued over a line end,
    // a shader in a comment, and a function with a parameter called surface. The parentheses and
    // commas inside strings and comments must not end a list either.
    ASSERT_TRUE(compile(R"osl(
        #define UNBALANCED ( \
            shader wrong(
        /* shader no(float x = 1) {} */
        float helper(float surface) { return surface; } // )
        shader Everything [[ string help = "a, b)" ]] (
            float gain = -1.5e-1 [[ float min = -2, float max = 4, string label = "The \"gain\"" ]],
            int count = 0x10,
            int on = 1 [[ string widget = "checkBox" ]],
            int mode = 7 [[ string widget = "mapper", string options = "Low:2|High:7" ]],
            color tint = color("rgb", 1, .5, 0),
            color flat = 0.25 [[ string widget = "color" ]],
            vector axis = vector(0, max(1, 2), 3),
            float pair[2] = {1, 2},
            string map = "a.png" [[ string widget = "filename" ]],
            matrix place = 1,
            output float tMax = 1.0/0.0,
        ) { tMax = gain; })osl"))
        << node->getString(Attr::OslCompileMessage);
    // tMax is an output and gets no pin.
    EXPECT_THAT(pinNames(), ElementsAre("gain", "count", "on", "mode", "tint", "flat", "axis", "pair", "map", "place"));

    const ApiNodePinInfo gain = node->pinInfo("gain");
    EXPECT_EQ(gain.label, "The \"gain\"");
    EXPECT_EQ(gain.floatInfo.minValue, -2);
    EXPECT_EQ(gain.floatInfo.maxValue, 4);
    EXPECT_EQ(node->getPinFloat("gain"), -0.15f);
    EXPECT_EQ(node->getPinInt("count"), 16);
    // The parameter sets no maximum, so the full range of int applies.
    EXPECT_EQ(node->pinInfo("count").intInfo.maxValue, std::numeric_limits<int>::max());
    // The checkBox widget turns an int parameter into a bool pin.
    EXPECT_TRUE(node->getPinBool("on"));
    EXPECT_EQ(node->pinInfo("mode").enumInfo.entries.at(1).value, 7);
    EXPECT_EQ(node->pinType("tint"), PinType::Texture);
    EXPECT_EQ(node->getPinFloat3("tint"), (Vec3<float>{1, 0.5, 0}));
    EXPECT_TRUE(node->pinInfo("flat").floatInfo.isColor);
    // A single number as the default of a colour fills all three components.
    EXPECT_EQ(node->getPinFloat3("flat"), (Vec3<float>{0.25, 0.25, 0.25}));
    // The call max(1, 2) isn't worked out, so that component reads 0, while the plain numbers 0
    // and 3 beside it are kept.
    EXPECT_EQ(node->getPinFloat3("axis"), (Vec3<float>{0, 0, 3}));
    // An array of two floats becomes one pin with two dimensions.
    EXPECT_EQ(node->pinInfo("pair").floatInfo.dimCount, 2);
    EXPECT_EQ(node->getPinFloat2("pair"), (Vec2<float>{1, 2}));
    EXPECT_TRUE(node->pinInfo("map").stringInfo.isFile);
    EXPECT_EQ(node->getPinString("map"), "a.png");
    EXPECT_EQ(node->pinType("place"), PinType::Transform);
}

TEST_F(EngineOsl, TakesEveryFormOfDeclaration)
{
    using Names = std::vector<std::string>;
    const struct {
        const char* code;
        // Parameters in pinless compile but get no pin, and the log names each of them.
        Names pins, pinless;
    } cases[] = {
        {"shader m(float a = 1) [[ string author = \"x\" ]] { }", {"a"}, {}},
        {R"osl(
            #include "stdosl.h"
            #define SCALE 2
            struct pair { float x, y; };
            struct ray_t { point origin; vector direction; };
            float lengthOf(pair p) { return hypot(p.x, p.y); }
            vector twist(vector v, float volume) { return rotate(v, volume, point(0), point(0, 0, 1)); }
            shader s(pair p = {1, 2}, float k = 1, output pair q = {0, 0}, ray_t rays[2] = {{0, 0}, {0, 0}})
            {
                q.x = lengthOf(p) * k * SCALE;
            })osl",
         {"k"},
         {"p", "rays"}},
        {"surface plastic(float Kd = 0.8, color Cs = 1) { Ci = Kd * Cs * diffuse(N); }", {"Kd", "Cs"}, {}},
        {"displacement bumpy(float amplitude = 0.1) { P += amplitude * N; N = calculatenormal(P); }",
         {"amplitude"},
         {}},
        {"volume fog(float density = 1) { Ci = density * holdout(); }", {"density"}, {}},
        {R"osl(
            shader tagged
                [[ string help = "Turns {u, v} into \"stripes\" \\ and }]] such", int version[2] = {1, 0} ]]
            (
                float width = 0.5 [[ string help = "a ) or a ]] in text", float min = 0, float max = 1 ]],
                int steps = 4 [[ string label = "Steps", string keywords[] = {"count", "steps"} ]],
                output color Cout = 0 [[ string help = "" ]],
                output float Fout[2] = {0, 0}
            )
            [[ string category = "pattern", float range[2] = {-1, 1} ]]
            {
                Cout = color(width * steps);
            })osl",
         {"width", "steps"},
         {}},
        {R"osl(
            shader arrays(
                float weights[3] = {0.25, 0.5, 0.25},
                float unsized[] = {1, 2},
                int counts[] = {7},
                color ramp[2] = {color(0), color(1)},
                string names[] = {"a", "b"})
            {
            })osl",
         {"weights", "unsized", "counts"},
         {"ramp", "names"}},
        {R"osl(
            shader expressions(
                float angle = M_PI / 2,
                float s = u,
                float t = v,
                float scale = 2 * (1 + 1),
                color grey = color(0.25),
                point origin = point(1, 2, 3),
                vector axis = normalize(vector(1, 0, 0)),
                float far = 1.0 / 0.0,
                string tag = concat("a", "b"))
            {
            })osl",
         {"angle", "s", "t", "scale", "grey", "origin", "axis", "far", "tag"},
         {}},
        {"shader layered(closure color base = 0, closure color coats[2] = {0, 0}, output closure color result = 0) { }",
         {"base"},
         {"coats"}},
    };
    for (const auto& [code, pins, pinless] : cases) {
        SCOPED_TRACE(code);
        takeLog();
        EXPECT_TRUE(compile(code)) << node->getString(Attr::OslCompileMessage);
        EXPECT_EQ(pinNames(), pins);
        // Builds one matcher for each parameter without a pin, in order, with the name in quotes.
        // An empty list demands that nothing was logged.
        std::vector<testing::Matcher<std::string>> named;
        for (const std::string& name : pinless)
            named.push_back(testing::HasSubstr("'" + name + "'"));
        EXPECT_THAT(takeLog(), testing::ElementsAreArray(named));
    }

    // The node still holds the last case of the loop, so this pin comes from the shader layered. A
    // single closure becomes a material pin.
    EXPECT_EQ(node->pinType("base"), PinType::Material);
    // Index 6 is the shader arrays. Cases added before it or before expressions would shift both
    // indices used here.
    ASSERT_TRUE(compile(cases[6].code));
    // The declaration gives no size, so the two values in the braces set it.
    EXPECT_EQ(node->pinInfo("unsized").floatInfo.dimCount, 2);
    EXPECT_EQ(node->getPinInt("counts"), 7);
    ASSERT_TRUE(compile(cases[7].code));
    EXPECT_EQ(node->getPinFloat3("grey"), (Vec3<float>{0.25, 0.25, 0.25}));
    EXPECT_EQ(node->getPinFloat3("origin"), (Vec3<float>{1, 2, 3}));
}

TEST_F(EngineOsl, ARecompileKeepsThePinsThatStay)
{
    ASSERT_TRUE(compile("shader s(float kept = 1, float retyped = 1, color dropped = 1) {}"));
    node->setPinValue("kept", 5.0f);
    node->setPinValue("retyped", 5.0f);
    node->connectTo("dropped", make(Type::NoiseTexture));
    // Swaps the two parameters, changes the type of one and leaves out the linked one.
    ASSERT_TRUE(compile("shader s(int retyped = 2, float kept = 3) {}"));
    EXPECT_THAT(pinNames(), ElementsAre("retyped", "kept"));
    // The name and type are the same as before, so the value 5 set by hand wins over the new
    // default 3.
    EXPECT_EQ(node->getPinFloat("kept"), 5);
    // The old 5 was a float. With the new type the pin starts from the default of the new code.
    EXPECT_EQ(node->getPinInt("retyped"), 2);
    EXPECT_TRUE(compile("shader s() {}"));
    EXPECT_EQ(node->dynPinCount(), 0u);
}

TEST_F(EngineOsl, AFailedCompileSaysWhyAndKeepsThePins)
{
    ASSERT_TRUE(compile("shader s(float old = 1) {}"));
    const std::pair<const char*, const char*> cases[] = {
        {"nonsense", "expected a shader"},
        {"", "line 1: error: expected a shader before the end"},
        {"// shader s(float a = 1) {}\n/* none */\n#include \"x.h\"\n",
         "line 4: error: expected a shader before the end"},
        {"float x = 1;", "line 1: error: expected a shader before the end"},
        {"struct pair { float x, y; };\nfloat twice(float x) { return 2 * x; }", "expected a shader before the end"},
        {"shader s(\nfloat a) {}", "line 2: error: expected '='"},
        {"shader s(float a = ) {}", "expected a value"},
        {"shader s(float a = 1 float b = 2) {}", "expected ','"},
        {"shader s(float a = 1 [[ float min ]]) {}", "expected '='"},
        {"shader s(real a = 1) {}", "unknown type 'real'"},
        {"shader s(int a = 1, output int a = 1) {}", "declared twice"},
        {"shader s(real a[2] = {1, 2}) {}", "unknown type 'real'"},
        {"shader s(pair a = {1, 2}) {}", "unknown type 'pair'"},
        {"shader s()", "expected '{'"},
        {"shader s() { x = 1 }", "expected ';'"},
        {"shader s() { x = (1; }", "unexpected '}'"},
        {"shader s() {", "never closed"},
        {"shader s(string a = \"x) {}", "string does not end"},
        {"/* shader s() {}", "comment does not end"},
    };
    for (const auto& [code, message] : cases) {
        EXPECT_FALSE(compile(code)) << code;
        EXPECT_THAT(node->getString(Attr::OslCompileMessage), testing::HasSubstr(message));
        // The pins of the last good compile stay, as a failed one leaves them alone. The cases
        // share one node, so this must hold after each failure.
        EXPECT_THAT(pinNames(), ElementsAre("old"));
    }
}

TEST_F(EngineOsl, AFileWinsOverTheCodeAndIsReadAgainOnlyOnReload)
{
    const std::string path = folder() + "/shader.osl";
    compile("shader s(int fromCode = 0) {}");
    node->set(Attr::FileName, path.c_str());
    // The file doesn't exist yet. The state is Failed although the code is sound, so a set file
    // name takes precedence.
    EXPECT_EQ(node->getInt(Attr::OslCompileState), OslCompileState::Failed);

    for (const std::string name : {"first", "second"}) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the engine reads it.
        std::ofstream(path) << "shader s(int " << name << " = 0) {}";
        // Resets the counters, so the check below sees just the compiles of the evaluate call.
        takeCounters();
        node->evaluate();
        EXPECT_EQ(takeCounters().shaderCompiles, 0u);
        // The changed file is picked up here, and the pins follow without another evaluate.
        node->set(Attr::Reload, true);
        EXPECT_THAT(pinNames(), ElementsAre(name));
    }
    node->set(Attr::FileName, "");
    // The code was kept while the file was in use, so clearing the file name brings its pin back.
    EXPECT_THAT(pinNames(), ElementsAre("fromCode"));
}
