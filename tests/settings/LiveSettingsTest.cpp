// What a running render makes of the settings and of the nodes that feed its target.
#include "support/RenderingFixture.h"

#include <vantor/ApiNode.h>

using namespace Vantor;

namespace {

// Edits a scene while an IPR render runs and judges the change by the colour or brightness at the
// centre of the picture. Each test builds its nodes first, calls startIpr() once and then makes
// its edits through after(), which waits for the finished picture. The edits build on each other,
// so their order matters.
class LiveSettings : public RenderingFixture {
protected:
    static Picture after(const std::string& edit)
    {
        mel(edit);
        return finishedPicture();
    }

    static float brightnessAfter(const std::string& edit) { return after(edit).centre()[0]; }
};

TEST_F(LiveSettings, ACamerasOwnImagerWinsWhileItIsConnected)
{
    // With a linear response the picture shows the light of 0.5, times the exposure.
    mel("createNode vantorImager -n shared; createNode vantorImager -n own;"
        "setAttr shared.vntResponse 400; setAttr own.vntResponse 400; setAttr own.vntExposure 0.5;"
        "connectAttr shared.outImager vantorSettings.Imager; connectAttr own.outImager perspShape.vntImager");
    // The imager named own hangs on another camera here, so its exposure of 0.5 does not count; it
    // would give 0.25.
    EXPECT_NEAR(startIpr().centre()[0], 0.5, 0.02);
    EXPECT_NEAR(brightnessAfter("connectAttr own.outImager shotShape.vntImager"), 0.25, 0.02);
    EXPECT_EQ(engineNode("Scene target").inputNode(Pin::Kernel), &engineNode("kernel"));
    EXPECT_NEAR(brightnessAfter("setAttr own.vntExposure 1.5"), 0.75, 0.02);
    // The shared exposure changes nothing yet, but it is in force as soon as the camera's own
    // imager goes: 0.5 * 0.2 = 0.1 in the next check.
    EXPECT_NEAR(brightnessAfter("setAttr shared.vntExposure 0.2"), 0.75, 0.02);
    EXPECT_NEAR(brightnessAfter("disconnectAttr own.outImager shotShape.vntImager"), 0.1, 0.02);
    EXPECT_NEAR(brightnessAfter("setAttr shared.vntExposure 0.8"), 0.4, 0.02);
}

TEST_F(LiveSettings, TheRenderFollowsTheTimeAndReloadsOnlyOutsideTheSpan)
{
    // The cube covers the centre at frames 1 and 10 and has moved 7 units away at frame 2, where
    // the grey behind it shows.
    addCube("cube", "1 0 0");
    mel("playbackOptions -min 1 -max 20; currentTime 1; setKeyframe -t 1 -v 0 cube.tx; setKeyframe -t 2 -v 7 cube.tx;"
        "setKeyframe -t 10 -v 0 cube.tx");
    EXPECT_EQ(startIpr().centreHue(), "red");
    EXPECT_EQ(after("currentTime 2").centreHue(), "grey");
    EXPECT_EQ(after("setAttr vantorSettings.framesToPreCache 4").centreHue(), "grey");

    engine::control::takeCounters();
    EXPECT_EQ(after("currentTime 1").centreHue(), "red");
    // Frame 1 is already in the span loaded at frame 2, so going back must send no array data.
    EXPECT_EQ(engine::control::takeCounters().arrayBytes, 0u);
    EXPECT_EQ(after("currentTime 2").centreHue(), "grey");
    EXPECT_EQ(after("currentTime 10").centreHue(), "red");
}

TEST_F(LiveSettings, ThePreviewPassAndTheLayerChooseWhatIsShown)
{
    addCube("cube", "1 0 0");
    mel("createNode vantorPasses -n passes; connectAttr passes.outPasses vantorSettings.Passes");
    EXPECT_EQ(startIpr().centreHue(), "red");
    EXPECT_EQ(after("setAttr passes.PCurRenderPass 38").centreHue(), "blue"); // the normal points along Z
    EXPECT_EQ(after("delete passes").centreHue(), "red");

    // The layer takes the cube out of the picture, and Invert brings it back.
    EXPECT_NE(after("createNode vantorRenderLayer -n layer; setAttr layer.LayerId 2; setAttr layer.Mode 1;"
                    "connectAttr layer.outLayer vantorSettings.RenderLayer")
                  .centreHue(),
              "red");
    EXPECT_EQ(after("setAttr layer.Invert 1").centreHue(), "red");
}

TEST_F(LiveSettings, OnlyThePassesNodeInUseChoosesThePreviewPass)
{
    addCube("cube", "1 0 0");
    mel("createNode vantorPasses -n beauty; createNode vantorPasses -n normals; setAttr normals.PCurRenderPass 38;"
        "connectAttr beauty.outPasses vantorSettings.Passes");
    EXPECT_EQ(startIpr().centreHue(), "red");
    // A passes node on the rendered camera goes before the one on the settings, and unplugging it
    // brings the settings' choice back.
    EXPECT_EQ(after("connectAttr normals.outPasses shotShape.vntPasses").centreHue(), "blue");
    EXPECT_EQ(after("disconnectAttr normals.outPasses shotShape.vntPasses").centreHue(), "red");
    EXPECT_EQ(after("connectAttr -force normals.outPasses vantorSettings.Passes").centreHue(), "blue");
    // The node named beauty is no longer connected, so evaluating it must not bring its own
    // preview pass back.
    EXPECT_EQ(after("setAttr beauty.PEmitEn 1; dgeval beauty.outPasses; setAttr cube.tx 1").centreHue(), "blue");
}

} // namespace
