#include "GraphFixture.h"

#include <fstream>

using namespace Vantor;
using namespace engine::control;

namespace {

class EngineOsl : public GraphFixture {
protected:
    void SetUp() override
    {
        GraphFixture::SetUp();
        node = make(Type::OslTexture);
    }

    bool compile(const char* code) const
    {
        node->set(Attr::OslCode, code, false);
        node->evaluate();
        return node->getInt(Attr::OslCompileState) == OslCompileState::Succeeded;
    }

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
    EXPECT_THAT(pinNames(), ElementsAre("gain", "count", "on", "mode", "tint", "flat", "axis", "pair", "map", "place"));

    const ApiNodePinInfo gain = node->pinInfo("gain");
    EXPECT_EQ(gain.label, "The \"gain\"");
    EXPECT_EQ(gain.floatInfo.minValue, -2);
    EXPECT_EQ(gain.floatInfo.maxValue, 4);
    EXPECT_EQ(node->getPinFloat("gain"), -0.15f);
    EXPECT_EQ(node->getPinInt("count"), 16);
    EXPECT_EQ(node->pinInfo("count").intInfo.maxValue, std::numeric_limits<int>::max());
    EXPECT_TRUE(node->getPinBool("on"));
    EXPECT_EQ(node->pinInfo("mode").enumInfo.entries.at(1).value, 7);
    EXPECT_EQ(node->pinType("tint"), PinType::Texture);
    EXPECT_EQ(node->getPinFloat3("tint"), (Vec3<float>{1, 0.5, 0}));
    EXPECT_TRUE(node->pinInfo("flat").floatInfo.isColor);
    EXPECT_EQ(node->getPinFloat3("flat"), (Vec3<float>{0.25, 0.25, 0.25}));
    EXPECT_EQ(node->getPinFloat3("axis"), (Vec3<float>{0, 0, 3}));
    EXPECT_EQ(node->pinInfo("pair").floatInfo.dimCount, 2);
    EXPECT_TRUE(node->pinInfo("map").stringInfo.isFile);
    EXPECT_EQ(node->getPinString("map"), "a.png");
    EXPECT_EQ(node->pinType("place"), PinType::Transform);
}

TEST_F(EngineOsl, ARecompileKeepsThePinsThatStay)
{
    ASSERT_TRUE(compile("shader s(float kept = 1, float retyped = 1, color dropped = 1) {}"));
    node->setPinValue("kept", 5.0f);
    node->setPinValue("retyped", 5.0f);
    node->connectTo("dropped", make(Type::NoiseTexture));
    ASSERT_TRUE(compile("shader s(int retyped = 2, float kept = 3) {}"));
    EXPECT_THAT(pinNames(), ElementsAre("retyped", "kept"));
    EXPECT_EQ(node->getPinFloat("kept"), 5);
    EXPECT_EQ(node->getPinInt("retyped"), 2);
    EXPECT_TRUE(compile(""));
    EXPECT_EQ(node->dynPinCount(), 0u);
}

TEST_F(EngineOsl, AFailedCompileSaysWhyAndKeepsThePins)
{
    ASSERT_TRUE(compile("shader s(float old = 1) {}"));
    const std::pair<const char*, const char*> cases[] = {
        {"nonsense", "expected a shader"},
        {"shader s(\nfloat a) {}", "line 2: error: expected '='"},
        {"shader s(float a = ) {}", "expected a value"},
        {"shader s(float a = 1 float b = 2) {}", "expected ','"},
        {"shader s(float a = 1 [[ float min ]]) {}", "expected '='"},
        {"shader s(real a = 1) {}", "unknown type 'real'"},
        {"shader s(int a = 1, output int a = 1) {}", "declared twice"},
        {"shader s(color a[2] = {1, 2}) {}", "arrays"},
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
        EXPECT_THAT(pinNames(), ElementsAre("old"));
    }
}

TEST_F(EngineOsl, AFileWinsOverTheCodeAndIsReadAgainOnlyOnReload)
{
    const std::string path = folder() + "/shader.osl";
    compile("shader s(int fromCode = 0) {}");
    node->set(Attr::FileName, path.c_str());
    EXPECT_EQ(node->getInt(Attr::OslCompileState), OslCompileState::Failed);

    for (const std::string name : {"first", "second"}) {
        std::ofstream(path) << "shader s(int " << name << " = 0) {}";
        takeCounters();
        node->evaluate();
        EXPECT_EQ(takeCounters().shaderCompiles, 0u);
        node->set(Attr::Reload, true);
        EXPECT_THAT(pinNames(), ElementsAre(name));
    }
    node->set(Attr::FileName, "");
    EXPECT_THAT(pinNames(), ElementsAre("fromCode"));
}
