/*
 * Draws frames of a viewport that uses the plug-in's renderer and examines both the list of
 * operations for a frame and the picture bound to the shader of its blit. Edits to the scene,
 * camera, settings and time are made between frames, and the next picture must show them. Other
 * tests make calls fail or take the renderer away from the panel, then ask target whether the
 * engine still has something to render for.
 */
#include "support/ViewportFixture.h"

#include <maya/MImage.h>

namespace control = host::control;
using namespace testing;
using Vantor::ApiRenderEngine;

namespace {

class ViewportRender : public ViewportFixture {
protected:
    // Keeps the order of the operations, which the tests also rely on when they pick one by its
    // index.
    static Strings namesOf(const PanelFrame& frame)
    {
        Strings names;
        for (const control::RenderOperation& operation : frame.operations)
            names.push_back(operation.name);
        return names;
    }

    static bool hasWatchdog()
    {
        return std::ranges::count(control::liveCallbacks(), "MTimerMessage::addTimerCallback");
    }
};

TEST_F(ViewportRender, WithoutAGateTheRenderFillsTheViewport)
{
    addCube("cube", "1 0 0", 5);
    // Without a gate the overscan of 1.3 is not kept: drawing sets the camera back to 1, as
    // checked below.
    mel("setAttr cube.translateY 4; setAttr shot.overscan 1.3");
    const PanelFrame frame = finishedFrame();
    ASSERT_THAT(namesOf(frame), ElementsAre("vntDepthRenderOverride", "vntImageBlitOverride",
                                            "vntNonShadedRenderOverride", "vntHudRenderOverride", "standardPresent"));
    EXPECT_EQ(melNumber("getAttr shot.overscan"), 1);

    // The numbers expected below follow the order of this tuple, ending with whether the pass has
    // a shader of its own.
    const auto passOf = [](const control::RenderOperation& pass) {
        return std::tuple(pass.clearMask, pass.sceneFilter, pass.displayMode, pass.lightMode, pass.shader.has_value());
    };
    EXPECT_THAT(passOf(frame.operations[0]), FieldsAre(2, 6, 2, 2, true));
    EXPECT_THAT(passOf(frame.operations[2]), FieldsAre(0, 9, 2, 0, false));
    EXPECT_EQ(blitOf(frame).clearMask, 1u);
    EXPECT_THAT(blitOf(frame).rectangle, ElementsAre(0, 0, 1, 1));

    // At 2 pixels a unit the cube's front covers columns 22 to 29 and rows 16 to 23, counted from
    // the bottom. The grey pixels mirror the red one, row 5 = 23 - 18 and column 7 = 31 - 24, so a
    // picture flipped either way fails.
    Picture picture = mapOf(blitOf(frame).shader);
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(32u, 24u));
    EXPECT_EQ(picture.hueAt(24, 18), "red");
    EXPECT_EQ(picture.hueAt(24, 5), "grey");
    EXPECT_EQ(picture.hueAt(7, 18), "grey");

    mel("vantor -tcp \"cubeMaterial.Diffuse\" 0 0 1");
    EXPECT_EQ(viewportPicture().hueAt(24, 18), "blue");

    // Half of 32 x 24. The texture of the former size must be released, which leaves one alive.
    mel("setAttr vantorSettings.VpRenderSize 50");
    picture = viewportPicture();
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(16u, 12u));
    EXPECT_THAT(control::liveTextures(), SizeIs(1));
}

TEST_F(ViewportRender, AGateHoldsTheRenderAndMayaDrawsAroundIt)
{
    addCube("cube", "1 0 0", 5);
    mel("control -edit -width 80 -height 40 modelPanel4; setAttr shot.displayFilmGate 1; setAttr shot.overscan 2");
    const PanelFrame frame = finishedFrame();
    // One more than without a gate: Maya's background comes first and moves the others up by one
    // index.
    ASSERT_THAT(frame.operations, SizeIs(6));
    EXPECT_EQ(frame.operations[0].name, "standardBackground");
    EXPECT_EQ(frame.operations[1].clearMask, 0u);
    EXPECT_FALSE(frame.operations[1].shader);
    // Offsets come first, then sizes, as fractions of the viewport. The picture is centred: (80 -
    // 41) / 2 = 19.5 and (40 - 32) / 2 = 4.
    EXPECT_THAT(blitOf(frame).rectangle, Pointwise(FloatEq(), {19.5f / 80, 4.0f / 40, 41.0f / 80, 32.0f / 40}));

    // The gate spans the camera's 90 degrees, so the cube's front reaches from 3/8 to 7/8 of the right half.
    const Picture picture = mapOf(blitOf(frame).shader);
    // The right half starts at 20.5, so the cube spans 20.5 + 20.5 x 3/8 = 28.2 to 20.5 + 20.5 x
    // 7/8 = 38.4. Column 37 lies inside it, 23 and 40 on either side.
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(41u, 32u));
    EXPECT_EQ(picture.hueAt(37, 16), "red");
    EXPECT_EQ(picture.hueAt(40, 16), "grey");
    EXPECT_EQ(picture.hueAt(23, 16), "grey");
}

TEST_F(ViewportRender, ConvergesThoughEveryImageRedrawsTheViewport)
{
    addCube("cube", "1 0 0");
    mel("setAttr kernel.MaxSamples 64; setAttr vantorSettings.RiShowInVp 1; setAttr vantorSettings.RiShowSamples 1");
    draw();
    control::pumpIdle();
    // Read only after the first draw and the idle work that follows, so that loading the scene is
    // not counted as a change.
    const std::uint64_t level = ApiRenderEngine::getCurrentChangeLevel();

    PanelFrame frame = draw();
    // Draws only when a refresh was asked for. The sample count is read from the last frame drawn,
    // so the wait ends only if finished images reach the viewport.
    const auto isFinished = [&] {
        if (!control::takeViewRefreshes().empty())
            frame = draw();
        return !frame.hud.shapes.empty() && frame.hud.shapes[0].text.starts_with(" Samples: 64/64");
    };
    ASSERT_TRUE(control::pumpIdleUntil(isFinished));
    // Showing an image must not count as a change to the scene, however many redraws it took.
    EXPECT_EQ(ApiRenderEngine::getCurrentChangeLevel(), level);

    ASSERT_THAT(frame.hud.shapes, SizeIs(Ge(2)));
    EXPECT_EQ(frame.hud.shapes[0].points[0], MPoint(50, 20));
    EXPECT_EQ(frame.hud.shapes[1].points[0], MPoint(50, 36));
    EXPECT_THAT(frame.hud.callsOf("text")[0].numbers, ElementsAre(0, 34, 16, 0, 0, 0, 0.35f));
    mel("setAttr vantorSettings.RiShowInVp 0");
    EXPECT_THAT(draw().hud.shapes, IsEmpty());

    // At 2 pixels a unit this shifts the cube by 60 pixels, far beyond the 16 between the centre
    // and the edge.
    mel("setAttr shot.translateX 30");
    EXPECT_EQ(viewportPicture().centreHue(), "grey");
}

TEST_F(ViewportRender, TheImagePlaneShowsWhereTheRenderIsTransparent)
{
    const unsigned char green[] = {0, 200, 0, 255};
    MImage plate;
    plate.setPixels(green, 1, 1);
    plate.writeToFile(tempPath("plate.png").c_str(), "png");
    addCube("cube", "1 0 0");
    mel("createNode imagePlane -name backdrop; connectAttr backdrop.message shotShape.imagePlane[0];"
        "setAttr backdrop.fit 4; setAttr kernel.AlphaChannel 1;"
        "setAttr -type \"string\" backdrop.imageName \"" +
        tempPath("plate.png") + "\"");
    // The cube covers columns 12 to 19, so column 4 shows the single green pixel of the plate
    // stretched behind it.
    const Picture picture = viewportPicture();
    EXPECT_EQ(picture.centreHue(), "red");
    EXPECT_EQ(picture.hueAt(4, 12), "green");
}

TEST_F(ViewportRender, WhatCannotBeShownFailsTheFrameAndTheNextTriesAgain)
{
    mel("modelEditor -edit -rendererOverrideName VantorRender modelPanel1");
    EXPECT_FALSE(control::drawPanel("modelPanel1").ok) << "Only the first viewport renders";
    // The second panel gives up the renderer before the camera is tried, so that the next failure
    // has only one cause.
    mel("modelEditor -edit -rendererOverrideName \"\" modelPanel1; setAttr shot.vntCamType 3");
    EXPECT_FALSE(draw().ok) << "An OSL camera";
    EXPECT_EQ(target(), "none");

    mel("setAttr shot.vntCamType 0");
    // This fault has to last until clearFaults, since waiting for a finished frame can take
    // several draws.
    control::injectFault({.call = "acquireTexture", .times = -1});
    EXPECT_FALSE(finishedFrame().ok);
    control::clearFaults();
    // This one strikes once. The blit is left without a shader, and the next picture succeeds
    // though no fault is cleared.
    control::injectFault({"MShaderInstance::setParameter"});
    EXPECT_FALSE(blitOf(draw()).shader);
    EXPECT_EQ(viewportPicture().width, 32u);
}

TEST_F(ViewportRender, TheWatchdogEndsARenderThatNoViewportShows)
{
    finishedFrame();
    // While the panel still uses the renderer, the timer must leave the render alone.
    control::fireTimers();
    EXPECT_NE(target(), "none");

    mel("modelEditor -edit -rendererOverrideName \"\" modelPanel4");
    // Once no panel uses the renderer, the next tick ends the render and removes the timer itself.
    control::fireTimers();
    EXPECT_EQ(target(), "none");
    EXPECT_FALSE(hasWatchdog());

    // It leaves other renders alone, and does not outlive the plug-in.
    mel("modelEditor -edit -rendererOverrideName VantorRender modelPanel4");
    draw();
    // The interactive render now owns the engine, so a tick that finds no viewport must not end
    // it.
    startIpr();
    mel("modelEditor -edit -rendererOverrideName \"\" modelPanel4");
    control::fireTimers();
    EXPECT_NE(target(), "none");
    mel("modelEditor -edit -rendererOverrideName VantorRender modelPanel4");
    draw();
    // Drawing starts the timer again. Without this check, its absence after unloading would prove
    // nothing.
    EXPECT_TRUE(hasWatchdog());
    unloadPlugin();
    EXPECT_FALSE(hasWatchdog());
}

// Maya's time may stand between two frames outside the time slider's range. The render shows the cube where Maya has
// it then, not where it is at the range's nearer end.
TEST_F(ViewportRender, FollowsTheTimeOutsideThePlaybackRange)
{
    // The cube moves a third of a unit a frame, and its face, at 2 pixels a unit, begins in column 16 at frame 12.5 and
    // in column 6 at frame -2.5.
    addCube("cube", "1 0 0");
    // The keys rise by 10 units in 30 frames. At frame 12.5 the centre is at -5.5 + 22.5 / 3 = 2
    // and the left face, 2 units before it, at 0, which is column 16. Held at frame 10, the face
    // would begin near column 14.3.
    mel("playbackOptions -min 1 -max 10; setKeyframe -t -10 -v -5.5 -itt linear -ott linear cube.tx;"
        "setKeyframe -t 20 -v 4.5 -itt linear -ott linear cube.tx");
    // Testing both sides of the edge catches a shift of one pixel in either direction.
    const auto faceBegins = [](const Picture& picture, unsigned column) {
        return picture.hueAt(column - 1, 12) == "grey" && picture.hueAt(column, 12) == "red";
    };
    for (const std::string preCached : {"0", "4", "300"}) {
        SCOPED_TRACE(preCached + " frames to pre-cache");
        mel("setAttr vantorSettings.framesToPreCache " + preCached + "; currentTime 12.5");
        EXPECT_TRUE(faceBegins(viewportPicture(), 16)) << "above the range";
        mel("currentTime -2.5");
        EXPECT_TRUE(faceBegins(viewportPicture(), 6)) << "below it";
    }
}

// A cube keyed as a user keys it eases in and out, so that only a whole frame that the engine holds shows it where Maya
// has it. Reached from a time between whole frames, inside the time slider's range or outside it, a whole frame shows
// what it shows without pre-cached frames.
TEST_F(ViewportRender, AWholeFrameShowsWhatItShowsWithoutPreCachedFrames)
{
    addCube("cube", "1 0 0");
    mel("setKeyframe -t 0 -v -6 cube.tx; setKeyframe -t 5 -v 6 cube.tx; setKeyframe -t 14 -v -6 cube.tx");
    // Each row goes from one time to a whole frame. With the range 1.5 to 9.5, four frames loaded
    // at 9.5 are 6 to 10, so frame 9 is among them.
    const struct {
        int framesToPreCache;
        double from, to;
        std::string playback = "-min 1 -max 10";
        int shutter = 0;
    } cases[] = {
        {4, 0.5, 1},
        {300, 0.5, 1},
        {1, 3.5, 4},
        {3, 3.25, 4},
        {4, 1.5, 2, "-min 1.5 -max 9.5"},
        {4, 9.5, 9, "-min 1.5 -max 9.5"},
        {300, 12.5, 12},
        {300, -2.5, 0},
        {4, 3.5, 4, "-min 1 -max 10", 50},
    };
    for (const auto& [framesToPreCache, from, to, playback, shutter] : cases) {
        SCOPED_TRACE(std::to_string(framesToPreCache) + " frames to pre-cache, " + playback + ", shutter " +
                     std::to_string(shutter) + "%, from " + std::to_string(from) + " to " + std::to_string(to));
        // The frames are loaded at the time at which they are asked for.
        mel("playbackOptions " + playback + "; setAttr vantorSettings.vntShutterPercent " + std::to_string(shutter) +
            "; currentTime " + std::to_string(from) + "; setAttr vantorSettings.framesToPreCache " +
            std::to_string(framesToPreCache));
        // The picture is not needed, but drawing it makes the engine load its frames around the
        // starting time. Without it they would be loaded at the time reached.
        viewportPicture();
        mel("currentTime " + std::to_string(to));
        const Picture reached = viewportPicture();
        // With no frames held, the engine renders this same time by itself, which gives the
        // picture to compare with.
        mel("setAttr vantorSettings.framesToPreCache 0");
        EXPECT_TRUE(viewportPicture().pixels == reached.pixels);
    }
}

TEST_F(ViewportRender, GoesOnInANewScene)
{
    addCube("cube", "1 0 0");
    draw();
    mel("file -force -new");
    mel(sceneScript());
    addCube("cube", "0 1 0");
    // The new scene has a new camera, so the panel is pointed at it again. The green cube cannot
    // be mistaken for the old red one.
    mel("modelEditor -edit -camera shot modelPanel4");
    EXPECT_EQ(viewportPicture().centreHue(), "green");
}

} // namespace
