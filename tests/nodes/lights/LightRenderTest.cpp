/*
 * Renders a wall lit by light nodes and compares pixels with the brightness that physics predicts,
 * or the engine's scene with a freshly loaded one. The fixture sets up a dark scene, addLight puts
 * a lamp in front of the wall, and startIpr begins the interactive render. From then on after()
 * applies a script and waits for the finished picture, so it needs a running render. radiance()
 * turns a pixel back into linear light and expected() gives the value to hold it against.
 */
#include "support/ReachedScene.h"
#include "support/RenderingFixture.h"

#include <vantor/ApiNode.h>
#include <vantor/ApiRenderEngine.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

/// A wall of albedo 0.5 in the plane z = 0, in the dark.
class LightRender : public RenderingFixture {
protected:
    void SetUp() override
    {
        RenderingFixture::SetUp();
        addCube("wall", "0.5 0.5 0.5");
        // Moving the cube back by 2 puts its front at z = 0, so the lamp's tz is its distance from
        // the wall. The faint sky replaces the environment; otherwise the checks for black could
        // fail.
        mel("setAttr wall.scale 10 10 1; setAttr wall.tz -2; setAttr kernel.MaxSamples 32;"
            "createNode vantorSunSky -n night; setAttr night.Power 0.001;"
            "connectAttr -f night.outEnv vantorSettings.Environment");
    }

    /// 100 white watts at a distance of 4.
    static void addLight(int geometry)
    {
        mel("createNode transform -n lamp; setAttr lamp.tz 4; createNode vantorLight -n bulb -p lamp;"
            "setAttr bulb.ColorType 1; setAttr bulb.Geometry " +
            std::to_string(geometry));
    }

    static Picture after(const std::string& script)
    {
        mel(script);
        return finishedPicture();
    }

    static double radiance(const Picture& picture, unsigned x = 16)
    {
        const double shown = picture.at(x, 12)[1];
        // Undoes the sRGB curve, since ratios of light make sense in linear values only: a shown
        // 0.5 is about 0.214. One channel is enough for white light on a grey wall.
        return shown < 0.04045 ? shown / 12.92 : std::pow((shown + 0.055) / 1.055, 2.4);
    }

    /// Of the wall in a pixel of the middle row, under a point of that intensity toward it.
    static double expected(double intensity, double distance, unsigned x = 16)
    {
        // The squared distance to the lamp, averaged over the pixel. A unit of the wall is 1.6
        // pixels; 0.25 is the half pixel between row 12 and the middle, squared, and 1/6 is the
        // spread within a pixel, 1/12 for each axis. For x = 16 and a distance of 4 this is 16 +
        // 0.26.
        const double squared = distance * distance + (std::pow(x - 15.5, 2) + 0.25 + 1.0 / 6) / (1.6 * 1.6);
        // Albedo / pi times intensity x cos / r squared. The cosine at the wall is distance / r,
        // which makes the divisor r cubed.
        return 0.5 / kPi * intensity * distance / std::pow(squared, 1.5);
    }
};

TEST_F(LightRender, PlaneFallsOffWithDistanceAndAngle)
{
    addLight(1);
    const Picture near = startIpr();
    // A flat diffuse emitter of power P has an intensity of P / pi along its normal.
    EXPECT_NEAR(radiance(near) / expected(100 / kPi, 4), 0.99, 0.04);
    // Off the axis the emitter's own cosine counts too: pixel 22 is 6.5 / 1.6 = 4.06 to the side,
    // about 45 degrees. expected() knows only the cosine at the wall, so this one goes into the
    // intensity.
    EXPECT_NEAR(radiance(near, 22) / expected(100 / kPi * std::cos(std::atan2(6.5 / 1.6, 4)), 4, 22), 1, 0.06);
    EXPECT_NEAR(radiance(after("setAttr lamp.tz 8")) / expected(100 / kPi, 8), 1, 0.04);
    // The plane shines from one side, so turned round it leaves the wall dark.
    EXPECT_EQ(after("setAttr lamp.ry 180").centreHue(), "black");
}

TEST_F(LightRender, TakesTheColourOfItsTemperature)
{
    addLight(1);
    mel("setAttr bulb.ColorType 0; setAttr bulb.Temperature 1800");
    EXPECT_EQ(startIpr().centreHue(), "red");
    const Picture::Pixel cold = after("setAttr bulb.Temperature 12000").centre();
    EXPECT_GT(cold[2], 1.15 * cold[0]);
    EXPECT_EQ(after("setAttr bulb.ColorType 1; setAttr bulb.Color 0 1 0").centreHue(), "green");
}

TEST_F(LightRender, FollowsItsWholeLifeDuringIpr)
{
    // The render starts before the light exists, so creating it is an update as well.
    EXPECT_EQ(startIpr().centreHue(), "black");
    addLight(0);
    // A sphere spreads its power over 4 pi. The result is noisier than that of the plane, hence
    // more samples and a wide tolerance.
    EXPECT_NEAR(radiance(after("setAttr kernel.MaxSamples 256")) / expected(100 / (4 * kPi), 4), 1, 0.2);

    // The cone is 4 wide at the wall, and holds all the power.
    const Picture spot = after("setAttr bulb.Geometry 2; setAttr bulb.coneWidth 1; setAttr bulb.Power 20;"
                               "setAttr kernel.MaxSamples 8");
    // The lit circle has a radius of 2 at a distance of 4, so the squared sine of its half angle
    // is 4 / (4 + 16) = 0.2. Pixel 20 is 4.5 / 1.6 = 2.8 from the middle and lies outside.
    EXPECT_NEAR(radiance(spot) / expected(20 / (kPi * 0.2), 4), 0.99, 0.06);
    EXPECT_EQ(spot.hueAt(20, 12), "black");

    EXPECT_EQ(after("setAttr bulb.On 0").centreHue(), "black");
    EXPECT_EQ(after("setAttr bulb.On 1").centreHue(), "grey");
    EXPECT_EQ(after("setAttr bulb.Power 30; delete lamp").centreHue(), "black"); // with an update pending
}

TEST_F(LightRender, LiveEditsLeaveTheSceneThatAFreshLoadGives)
{
    // Each row is one session. Its strings are applied one by one with a finished picture between
    // them, while commands within a string reach the renderer together; moving a command to
    // another string changes what is tested.
    const Strings runs[] = {
        {"duplicate -n twin lamp", "setAttr twin.tx 2", "rename bulb flame", "rename flame bulb"},
        {"instance -n twin lamp", "setAttr bulb.Geometry 2", "setAttr bulb.On 0; setAttr bulb.On 1"},
        {"instance -n twin lamp", "delete twin"},
        {"instance -n twin lamp", "createNode vantorLight -n spare -p lamp"},
        {"createNode vantorLight -n spare -p lamp; instance -n twin lamp", "delete spare"},
        {"group -em -n rig; setAttr rig.ty 1", "parent lamp rig; parent -r sun rig", "setAttr rig.rx 30"},
        {"setAttr lamp.visibility 0", "setAttr bulb.Geometry 0"},
        {"setAttr bulb.On 0", "setAttr bulb.Power 7", "setAttr bulb.On 1", "setAttr bulb.Power 8"},
        {"createNode vantorDiffuseMaterial -n glow; connectAttr glow.outMaterial bulb.emitterMaterial", "delete glow"},
        {"createNode vantorNoiseTexture -n mask; connectAttr mask.outTex bulb.OpacityTexture", "delete mask"},
        {"setAttr -type \"string\" bulb.File \"a.IES\"", "setAttr -type \"string\" bulb.File \"\"",
         "setAttr bulb.SizeX 2"},
        {"setAttr toon.LightDirType 1", "setAttr sun.ry 40", "setAttr toon.LightDirType 0"},
        {"group -em -n rig; setAttr rig.rx 30", "parent -r sun rig"},
        {"setKeyframe -t 1 -v 0 sun.ry; setKeyframe -t 5 -v 90 sun.ry", "currentTime 3"},
        {"setKeyframe -t 1 -v 1 bulb.Power; setKeyframe -t 5 -v 9 bulb.Power", "currentTime 3"},
        {"createNode vantorScaleTransform -n bake; connectAttr bake.outTransform bulb.vntBakGrTransform",
         "disconnectAttr bake.outTransform bulb.vntBakGrTransform", "delete bake; setAttr bulb.Power 5"},
        {"createRenderLayer -n unlit -makeCurrent wall shot; vantor -ipreload", "setAttr bulb.Power 5"},
        {"delete bulb; delete toon"},
    };
    const auto rendered = [] { return reachedScene(*Vantor::ApiRenderEngine::getRenderTargetNode()); };
    addLight(1);
    // One sample is enough, because the scenes are compared and not the pictures.
    mel("createNode transform -n sun; createNode vantorToonDirectionalLight -n toon -p sun;"
        "setAttr kernel.MaxSamples 1; file -exportAll start.ma");
    for (const Strings& edits : runs) {
        // Each run starts from the saved file, so edits of the run before can't leak into it.
        mel("file -f -o start.ma");
        startIpr();
        for (const std::string& edit : edits)
            after(edit);
        // Taken before the edited file is opened, which replaces the scene and the live state with
        // it.
        const ReachedScene live = rendered();
        mel("file -exportAll edited.ma; file -f -o edited.ma");
        startIpr();
        EXPECT_EQ(differences(live, rendered()), "") << testing::PrintToString(edits);
    }
}

TEST_F(LightRender, ShinesWithEitherEmissionOfAMaterial)
{
    addLight(1);
    // The black body node is connected to nothing at first, so the first picture shows the texture
    // emission alone.
    mel("createNode vantorDiffuseMaterial -n glow; connectAttr glow.outMaterial bulb.emitterMaterial;"
        "createNode vantorTextureEmission -n white; connectAttr white.outEmission glow.Emission;"
        "createNode vantorBlackBodyEmission -n ember; setAttr ember.Temperature 1800; setAttr ember.Power 1000");
    EXPECT_NEAR(radiance(startIpr(), 18) / expected(25 / kPi * 0.93, 4, 18), 1, 0.06);
    EXPECT_EQ(after("connectAttr -f ember.outEmission glow.Emission").hueAt(18, 12), "red");
}

TEST_F(LightRender, TurnsAToonLightAtOnce)
{
    mel("createNode transform -n lamp; createNode vantorToonDirectionalLight -n bulb -p lamp");
    startIpr();
    mel("setAttr lamp.ry 90");
    // The engine node is read right after the edit, without waiting for a picture, so the new
    // direction must be there when the command returns. The vector points to where the light comes
    // from: +Z, turned by 90 degrees about Y, is +X.
    EXPECT_FLOAT_EQ(engineNode("bulb").getPinFloat3(Vantor::Pin::SunDirection).x, 1);
}

TEST_F(LightRender, ExampleSceneIsLit)
{
    // The folder macro is joined to the strings around it at compile time, so it has to be a
    // string literal. A small frame and few samples will do, as the test asks just for some light
    // in the middle.
    mel("file -f -o \"" TEST_SOURCE_FOLDER "/../examples/lights.ma\"; setAttr kernel.MaxSamples 4;"
        "setAttr defaultResolution.width 32; setAttr defaultResolution.height 18");
    EXPECT_NE(renderFrame().centreHue(), "black");
}

} // namespace
