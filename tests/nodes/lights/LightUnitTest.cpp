/*
 * These tests build one light in a Maya scene with MEL and read back the engine nodes it produces.
 * create puts a light called bulb under a transform called lamp, and after runs a script and
 * recomputes bulb.outLight, so an edit and its result fit in one expression. From the returned
 * node, input walks along numbered pins to the nodes behind it. Scene state carries over from one
 * call of after to the next within a test.
 */
#include "nodes/lights/NodeLight.h"
#include "support/TranslationFixture.h"

#include <vantor/ApiNode.h>

using namespace Vantor;
using testing::ElementsAre;
using Float3 = Vec3<float>;

namespace {

class Light : public TranslationFixture {
protected:
    static void create(const std::string& type, const std::string& script = "")
    {
        mel("createNode transform -n lamp; createNode " + type + " -n bulb -p lamp;" + script);
    }
    static ApiNode* after(const std::string& script)
    {
        mel(script);
        return &computed("bulb.outLight");
    }
    // The empty script changes nothing and serves to recompute the light before its array is read.
    static std::vector<Float3> directions() { return elements<Float3>(input(after(""), 231), 185); }
};

TEST_F(Light, TakesTheShapeThatItsAttributesCallFor)
{
    create("vantorLight", "setAttr bulb.Size 3 5 7; createNode vantorDiffuseMaterial -n glow");
    // The radius is half of the first Size component: 3 / 2 = 1.5.
    EXPECT_EQ(after("")->getPinFloat(Pin::Radius), 1.5f);
    EXPECT_EQ(input(after("setAttr bulb.Geometry 1"), 243)->getPinFloat3(Pin::Rotation), (Float3{0, 180, 0}));
    // The steps build on each other, so their order matters. The mixed-case ending "a.IeS" must
    // count like a lower-case one. That file is still set when the material is connected, and the
    // change from 149 back to 148 shows that the material wins over it.
    const std::pair<const char*, int> steps[] = {
        {"setAttr bulb.File -type string \"a.png\"", 148},
        {"setAttr bulb.File -type string \"a.IeS\"", 149},
        {"connectAttr glow.outMaterial bulb.emitterMaterial", 148},
        {"disconnectAttr glow.outMaterial bulb.emitterMaterial; setAttr bulb.Geometry 2", 152},
        {"setAttr bulb.On 0", 1},
        {"setAttr bulb.On 1", 152},
    };
    for (const auto& [script, type] : steps)
        EXPECT_EQ(after(script)->type(), type) << script;
    EXPECT_EQ(input(after(""), 243)->getPinFloat3(Pin::Rotation), (Float3{90, 0, 0}));
}

TEST_F(Light, LeavesADisconnectedMaterialAlone)
{
    create("vantorLight", "createNode vantorDiffuseMaterial -n glow; createNode vantorChecksTexture -n bumps;"
                          "connectAttr bumps.outTex glow.Normal; connectAttr glow.outMaterial bulb.emitterMaterial");
    // The pointer is kept across the disconnection below, so the light must neither destroy nor
    // alter this node.
    const ApiNode* glow = input(after(""), 100);
    const std::string before = engine::control::dump(glow);
    // With the material gone, the light falls back to a node of its own on the same pin, one that
    // the pin owns.
    EXPECT_TRUE(input(after("disconnectAttr glow.outMaterial bulb.emitterMaterial"), 100)->pinOwned());
    EXPECT_EQ(engine::control::dump(glow), before);
}

TEST_F(Light, SendsAndArchivesItsFileInTheProject)
{
    // The path is relative, and the expected names below show it resolved against the project
    // folder, both for the engine and for archiving.
    create("vantorLight", "setAttr bulb.File -type string \"ies/a.ies\"");
    ApiNode* image = input(input(input(after(""), 100), 41), 37);
    EXPECT_EQ(image->type(), 36);
    EXPECT_EQ(image->getString(Attr::FileName), tempPath("project/ies/a.ies"));
    EXPECT_EQ(input(image, 141)->getPinInt(Pin::CoordinateSpace), 3);
    // Reload is cleared by hand so that the next edit can be watched: if changing Power sent the
    // file again with a reload, the flag would be set once more.
    image->set(Attr::Reload, false);
    after("setAttr bulb.Power 3");
    EXPECT_FALSE(image->getBool(Attr::Reload));

    const NodeLight& light = *NodeVantorBase::of<NodeLight>(nodeNamed("bulb"));
    EXPECT_EQ(light.getFilesToArchive(false, false, true)[0].asChar(), tempPath("project/ies/a.ies"));
    EXPECT_THAT(melStrings("filePathEditor -q -listRegisteredTypes"), testing::Contains("vantorLight.File"));
    // An emptied file name swaps the image node for one of another type, in the same place.
    EXPECT_EQ(input(input(input(after("setAttr bulb.File -type string \"\""), 100), 41), 37)->type(), 31);
}

TEST_F(Light, FailsWhenAnyOfItsEngineNodesCannotBeMade)
{
    // One node type at a time is made to fail, with a geometry and a file set so that the light
    // needs them all. The second compute on the same data block must succeed, so a failed attempt
    // may leave nothing behind that blocks the next one.
    for (const int type : {152, 29, 65, 17, 58, 31, 53, 36, 77, 67}) {
        create("vantorLight", "setAttr bulb.Geometry 2; setAttr bulb.File -type string \"a.ies\"");
        NodeLight& light = *NodeVantorBase::of<NodeLight>(nodeNamed("bulb"));
        // Calling compute directly with this data block gives the test its status, which an
        // evaluation through MEL would not return.
        MDataBlock data = light.forceCache();
        engine::control::setFailures({.nodeCreation = {static_cast<NodeType>(type)}});
        EXPECT_FALSE(light.compute(plugNamed("bulb.outLight"), data)) << type;
        engine::control::setFailures({});
        EXPECT_TRUE(light.compute(plugNamed("bulb.outLight"), data)) << type;
        // Deleting the transform takes bulb with it and frees both names for the next round.
        mel("delete lamp");
    }
}

TEST_F(Light, IsNamedLikeAShapeAndKeepsItsOutputToItself)
{
    mel("createNode vantorLight; createNode vantorToonPointLight; addAttr -ln taker -at message vantorLight1");
    EXPECT_THAT(melStrings("listRelatives vantorLight1"), ElementsAre("vantorLightShape1"));
    EXPECT_THAT(melStrings("listRelatives vantorToonPointLight1"), ElementsAre("vantorToonPointLightShape1"));
    melError("connectAttr vantorLightShape1.outLight vantorLight1.taker");
}

TEST_F(Light, ToonDirectionFollowsTheTransform)
{
    create("vantorToonDirectionalLight");
    EXPECT_THAT(directions(), ElementsAre(Float3{0, 0, 1}));
    // Turning by 90 degrees about Y takes +Z to +X, and the scale stays in the result: (0, 0, 1)
    // becomes (2, 0, 0).
    mel("setAttr lamp.ry 90; setAttr lamp.scale 2 2 2");
    EXPECT_FLOAT_EQ(directions().at(0).x, 2);

    // Linear keys from 1 at frame 1 to 5 at frame 5 make the Z scale equal to the frame number, so
    // each length read below is the time of its sample.
    mel("setKeyframe -t 1 -v 1 -itt linear -ott linear lamp.sz; setKeyframe -t 5 -v 5 -itt linear -ott linear lamp.sz");
    SettingsValues& settings = NodeVantorSettings::m_Settings;
    settings.defaultSamplesPerFrame = 2;
    settings.spanStartFrame = 1;
    settings.spanEndFrame = 3;
    // Two samples a frame over frames 1 to 3 give six times, from 1 to 3.5 in steps of 0.5. The
    // sampling is derived from the fields set above, so this call has to follow them.
    NodeVantorSettings::fillSettingsSampling();
    // The settings were written directly into the static structure, which Maya does not notice, so
    // the output has to be marked dirty by hand.
    mel("dgdirty bulb.outLight");
    std::vector<float> lengths;
    for (const Float3& direction : directions())
        lengths.push_back(direction.x);
    EXPECT_THAT(lengths, testing::Pointwise(testing::FloatEq(), {1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f}));

    // A sample that cannot be read names its frame, written out in full however far on.
    settings.spanStartFrame = settings.spanEndFrame = 20000000000;
    NodeVantorSettings::fillSettingsSampling();
    host::control::injectFault({.call = "MPlug::getValue", .detail = "worldMatrix"});
    mel("dgdirty bulb.outLight");
    // Called for the error it raises; the directions themselves are dropped.
    directions();
    EXPECT_THAT(takeErrors(), ElementsAre(R"(Vantor: Error getting transformation matrix of object: "bulb" )"
                                          "(frame: 20000000000): (kFailure): Unexpected Internal Failure"));
}

} // namespace
