// Interactive renders, from Maya's render actions to the Render View's pixels.
#include "support/ReachedScene.h"
#include "support/RenderingFixture.h"

#include <control/Progress.h>
#include <control/RenderControl.h>
#include <control/RenderView.h>
#include <vantor/ApiRenderEngine.h>

#include <cmath>
#include <iomanip>
#include <sstream>

using namespace host::control;
using namespace testing;
using Vantor::ApiRenderEngine;

namespace {

class Ipr : public RenderingFixture {
protected:
    void SetUp() override
    {
        RenderingFixture::SetUp();
        addCube("cube", "1 0 0");
    }

    /// What only the running render, once it has taken in the edits, or only a fresh start of it shows. The render
    /// goes on from the fresh start.
    static std::string differencesFromAFreshStart()
    {
        finishedPicture();
        const ReachedScene live = reachedScene(*ApiRenderEngine::getRenderTargetNode());
        mel("stopIprRendering renderView");
        startIpr();
        return differences(live, reachedScene(*ApiRenderEngine::getRenderTargetNode()));
    }

    struct Region {
        Region() { ApiRenderEngine::getRenderRegion(active, min, max, feather); }

        bool active = false;
        Vantor::Vec2<unsigned> min, max;
        unsigned feather = 0;
    };
};

TEST_F(Ipr, ShowsTheSceneAndFollowsEdits)
{
    // The cube's face, at a distance of 8, covers 4 pixels to each side of the centre.
    Picture picture = startIpr();
    ASSERT_EQ(picture.width, 32u);
    ASSERT_EQ(picture.height, 24u);
    EXPECT_EQ(picture.hueAt(12, 8), "red");
    EXPECT_EQ(picture.hueAt(19, 15), "red");
    EXPECT_EQ(picture.hueAt(11, 12), "grey");
    EXPECT_EQ(picture.hueAt(16, 16), "grey");
    EXPECT_EQ(melInt("isRunningIpr"), 1);
    EXPECT_THAT(takeProgressTexts(), Contains("Scene translated. Rendering..."));
    EXPECT_EQ(runningComputations(), 0);

    mel("vantor -tcp cubeMaterial.Diffuse 0 0 1");
    EXPECT_EQ(finishedPicture().centreHue(), "blue");

    mel("setAttr cube.translateY 4");
    picture = finishedPicture();
    EXPECT_EQ(picture.centreHue(), "grey");
    EXPECT_EQ(picture.hueAt(16, 20), "blue");

    mel("setAttr shot.translate 4 4 10");
    picture = finishedPicture();
    EXPECT_EQ(picture.hueAt(16, 20), "grey");
    EXPECT_EQ(picture.hueAt(8, 12), "blue");

    mel("stopIprRendering renderView");
    EXPECT_EQ(melInt("isRunningIpr"), 0);
    EXPECT_FALSE(renderView().rendering);
    EXPECT_EQ(ApiRenderEngine::getRenderTargetNode(), nullptr);
    EXPECT_THAT(imageFiles(), IsEmpty());
}

TEST_F(Ipr, FollowsTheTimeAndTakesInWhatChangedWhileItWasStopped)
{
    mel("setKeyframe -t 1 -v 0 cube.tx; setKeyframe -t 3 -v 4 cube.tx; currentTime 1");
    EXPECT_EQ(startIpr().centreHue(), "red");
    mel("currentTime 3");
    EXPECT_EQ(finishedPicture().hueAt(24, 12), "red");
    // Back at the frame that it started at, it shows that frame again.
    mel("currentTime 1");
    EXPECT_EQ(finishedPicture().centreHue(), "red");

    mel("stopIprRendering renderView; currentTime 1; vantor -tcp cubeMaterial.Diffuse 0 1 0");
    addCube("other", "0 0 1", -5);
    const Picture picture = startIpr();
    EXPECT_EQ(picture.centreHue(), "green");
    EXPECT_EQ(picture.hueAt(6, 12), "blue");
}

// Maya may stand between two frames, and outside the time slider's range. The render shows the cube where Maya has it
// then, whether the engine holds that time alone or whole frames around it, and whether the render starts there or
// follows Maya there. Keyed at an even pace, the cube stands where Maya has it also between the whole frames that the
// engine blends.
TEST_F(Ipr, BetweenTwoFramesShowsWhatMayaShows)
{
    // The cube's face begins in column 14 at frame 1.5, in column 15 at frame 1.75, and in column 16 at frame 2.
    mel("setKeyframe -t 1 -v 0 -itt linear -ott linear cube.tx; setKeyframe -t 5 -v 8 -itt linear -ott linear cube.tx");
    const auto faceBegins = [](const Picture& picture, unsigned column) {
        return picture.hueAt(column - 1, 12) == "grey" && picture.hueAt(column, 12) == "red";
    };
    const struct {
        int framesToPreCache;
        std::string playback = "-min 1 -max 120";
    } cases[] = {{0}, {4}, {0, "-min 0 -max 1"}, {300, "-min 0 -max 1"}, {4, "-min 2 -max 5"}};
    for (const auto& [framesToPreCache, playback] : cases) {
        SCOPED_TRACE(std::to_string(framesToPreCache) + " frames to pre-cache, " + playback);
        mel("playbackOptions " + playback + "; setAttr vantorSettings.framesToPreCache " +
            std::to_string(framesToPreCache) + "; currentTime 1.5");
        EXPECT_TRUE(faceBegins(startIpr(), 14)) << "started there";
        mel("currentTime 1.75");
        EXPECT_TRUE(faceBegins(finishedPicture(), 15)) << "followed Maya on";
        mel("currentTime 1");
        mel("currentTime 1.5");
        EXPECT_TRUE(faceBegins(finishedPicture(), 14)) << "followed Maya back there";
        mel("stopIprRendering renderView");
    }
}

/// Keys the cube to move from x = -6 at frame 0 to 6 at frame 5 and back to -6 at frame 14, by tangents of a type such
/// as "auto", which Maya gives keys that a user sets, and which ease in and out, or "linear", an even pace that turns
/// at the key at frame 5.
static std::string keyCube(const std::string& tangents)
{
    const std::string type = " -itt " + tangents + " -ott " + tangents;
    return "setKeyframe -t 0 -v -6" + type + " cube.tx; setKeyframe -t 5 -v 6" + type +
           " cube.tx; setKeyframe -t 14 -v -6" + type + " cube.tx;";
}

// A time between the engine's samples shows the cube elsewhere than Maya has it where its keys ease or turn. Followed
// to a whole frame, or to any time without pre-cached frames, the render shows what a fresh start there shows without
// them, whatever time the frames that the engine holds were loaded at, a fraction of a frame too: with the shutter
// open before, around or after the frame, with several samples a frame, and at the whole frames beside the ends of a
// time slider's range that end at a fraction of a frame.
TEST_F(Ipr, AStepShowsWhatAFreshStartWithoutPreCachedFramesShows)
{
    constexpr int kAfter = 0, kBefore = 1, kSymmetric = 2;
    const struct {
        int shutter, alignment, samples, framesToPreCache;
        double from, to;
        std::string playback = "-min 1 -max 120", tangents = "auto";
    } cases[] = {
        {50, kAfter, 1, 0, 1.5, 1.75},
        {50, kAfter, 1, 0, 1.5, 1.75, "-min 1 -max 2"}, // the shutter open past the range's end
        {0, kAfter, 3, 0, 1, 1.5},
        {0, kAfter, 1, 4, 20, 2, "-min 1.5 -max 10.5"},
        {0, kAfter, 1, 4, 20, 10, "-min 1.5 -max 10.5"},
        // Whole frames from frames loaded at a fraction of a frame.
        {0, kAfter, 1, 4, 3.5, 4},
        {0, kAfter, 1, 4, 3.5, 5},
        {0, kAfter, 1, 4, 3.5, 2},
        {0, kAfter, 1, 4, 3.5, 5, "-min 1 -max 120", "linear"},
        {0, kAfter, 1, 1, 0.5, 1},
        {0, kAfter, 1, 3, 8.5, 9},
        {0, kAfter, 1, 300, 0.5, 1, "-min 1 -max 10"},
        {0, kAfter, 1, 300, -2.5, 5, "-min 1 -max 10", "linear"},
        {0, kAfter, 3, 4, 3.25, 4},
        {0, kAfter, 3, 1, 4.5, 5},
        {50, kAfter, 1, 4, 3.5, 4},
        {50, kBefore, 1, 4, 3.5, 5},
        {150, kSymmetric, 1, 4, 3.5, 4},
        {50, kAfter, 3, 300, 0.5, 2, "-min 1 -max 10"},
        {0, kAfter, 1, 4, 1.5, 2, "-min 1.5 -max 9.5"},
        {0, kAfter, 1, 4, 9.5, 9, "-min 1.5 -max 9.5"},
        {0, kAfter, 1, 5, 5.5, 7, "-min 1.5 -max 9.5"},
        // A shutter open for a whole frame from a time between two whole frames reaches over the next one.
        {100, kAfter, 1, 0, 4.5, 5, "-min 1 -max 120", "linear"},
    };
    for (const auto& [shutter, alignment, samples, framesToPreCache, from, to, playback, tangents] : cases) {
        SCOPED_TRACE("shutter " + std::to_string(shutter) + "%, alignment " + std::to_string(alignment) + ", " +
                     std::to_string(samples) + " samples, " + std::to_string(framesToPreCache) +
                     " frames to pre-cache, " + playback + ", " + tangents + " keys, from " + std::to_string(from) +
                     " to " + std::to_string(to));
        mel(keyCube(tangents) + "playbackOptions " + playback + "; setAttr vantorSettings.vntShutterPercent " +
            std::to_string(shutter) + "; setAttr vantorSettings.vntMBdir " + std::to_string(alignment) +
            "; setAttr vantorSettings.MBsamples " + std::to_string(samples) +
            "; setAttr vantorSettings.framesToPreCache " + std::to_string(framesToPreCache) + "; currentTime " +
            std::to_string(from));
        startIpr();
        mel("currentTime " + std::to_string(to));
        const Picture followed = finishedPicture();
        mel("stopIprRendering renderView; setAttr vantorSettings.framesToPreCache 0");
        EXPECT_TRUE(startIpr().pixels == followed.pixels);
        mel("stopIprRendering renderView");
    }
}

// With pre-cached frames a time between two whole frames shows the cube as a blend of the two, wherever the frames were
// loaded: where it would stand if it went from one to the other at an even pace. Without them it stands where Maya has
// it. Maya has the cube at 4.752 at frame 4, at 5.664 at frame 4.5 and at 6 at frame 5, and the blend at 5.376.
TEST_F(Ipr, BetweenWholeFramesShowsABlendOfThemWithPreCachedFramesAndTheTimeItselfWithout)
{
    mel(keyCube("auto"));
    const struct {
        int framesToPreCache;
        double from, to;
        std::string playback = "-min 1 -max 120";
    } cases[] = {
        {0, 4, 4.5},
        {0, 3.75, 4.5},
        {4, 4, 4.5},
        {4, 3.75, 4.5},
        {1, 4.5, 4.5},
        {300, 9.25, 4.5},
        {3, 8.5, 0.5},
        {4, 20, 1.5, "-min 1.5 -max 10.5"},
        {4, 20, 10.5, "-min 1.5 -max 10.5"},
    };
    const auto renderStill = [](double x) {
        std::ostringstream still;
        still << std::setprecision(17) << "delete cube_translateX; setAttr cube.tx " << x
              << "; setAttr vantorSettings.framesToPreCache 0";
        mel(still.str());
        const Picture picture = startIpr();
        mel("stopIprRendering renderView;" + keyCube("auto"));
        return picture;
    };
    for (const auto& [framesToPreCache, from, to, playback] : cases) {
        SCOPED_TRACE(std::to_string(framesToPreCache) + " frames to pre-cache, " + playback + ", from " +
                     std::to_string(from) + " to " + std::to_string(to));
        mel("playbackOptions " + playback + "; setAttr vantorSettings.framesToPreCache " +
            std::to_string(framesToPreCache) + "; currentTime " + std::to_string(from));
        startIpr();
        mel("currentTime " + std::to_string(to));
        const Picture followed = finishedPicture();
        mel("stopIprRendering renderView");

        const auto at = [](double frame) { return melNumber("getAttr -t " + std::to_string(frame) + " cube.tx"); };
        const double below = std::floor(to);
        const double blend = at(below) + (at(below + 1) - at(below)) * (to - below);
        const Picture exact = renderStill(at(to));
        if (framesToPreCache == 0) {
            EXPECT_TRUE(followed.pixels == exact.pixels);
        } else {
            EXPECT_TRUE(followed.pixels == renderStill(blend).pixels) << "the blend at " << blend;
            EXPECT_FALSE(followed.pixels == exact.pixels);
        }
    }
}

// Which member of a virtual set an object gets is chosen when the object is translated, from a seed of its own. Of
// weights 1 and 2147483647 the heavier is the pick of all but a few seeds in 2^32.
TEST_F(Ipr, AnObjectShowsTheMemberOfItsVirtualSetThatAFreshStartPicks)
{
    mel("shadingNode -asShader vantorDiffuseMaterial -name blue; vantor -tcp blue.Diffuse 0 0 1;"
        "shadingNode -asShader vantorDiffuseMaterial -name green; vantor -tcp green.Diffuse 0 1 0;"
        "connectAttr cubeMaterial.vMat blue.vMat");
    startIpr();
    const struct {
        const char* edit;
        const char* hue; // none where the seed decides
    } edits[] = {
        {"setAttr blue.vMw 2147483647", "red"},
        {"setAttr cubeMaterial.virtualMaterialType 2", "blue"},
        {"connectAttr blue.vMat green.vMat; setAttr blue.vMw 1; setAttr green.vMw 2147483647", "green"},
        {"setAttr cubeMaterial.virtualMaterialType 1", "green"},
        {"setAttr green.vMw 1", nullptr},
        {"disconnectAttr cubeMaterial.vMat blue.vMat", "red"},
    };
    for (const auto& [edit, hue] : edits) {
        SCOPED_TRACE(edit);
        mel(edit);
        if (hue) {
            EXPECT_EQ(finishedPicture().centreHue(), hue);
        }
        EXPECT_EQ(differencesFromAFreshStart(), "");
    }
}

// Two materials can take each other into their sets, and the objects of both follow an edit of either.
TEST_F(Ipr, MaterialsThatTakeEachOtherIntoTheirVirtualSetsShareThem)
{
    addCube("other", "0 0 1", -5);
    mel("setAttr cubeMaterial.virtualMaterialType 2; setAttr otherMaterial.virtualMaterialType 2");
    startIpr();
    const struct {
        const char* edit;
        const char* cube;
        const char* other;
    } edits[] = {
        {"connectAttr cubeMaterial.vMat otherMaterial.vMat; connectAttr otherMaterial.vMat cubeMaterial.vMat;"
         "setAttr otherMaterial.vMw 2147483647",
         "blue", "blue"},
        {"setAttr otherMaterial.vMw 1; setAttr cubeMaterial.vMw 2147483647", "red", "red"},
        {"disconnectAttr otherMaterial.vMat cubeMaterial.vMat", "red", "blue"},
    };
    for (const auto& [edit, cube, other] : edits) {
        SCOPED_TRACE(edit);
        mel(edit);
        const Picture picture = finishedPicture();
        EXPECT_EQ(picture.centreHue(), cube);
        EXPECT_EQ(picture.hueAt(8, 12), other);
        EXPECT_EQ(differencesFromAFreshStart(), "");
    }
}

TEST_F(Ipr, ASecondStartChangesNothingAndAReloadStartsOver)
{
    melError("refreshIprImage");
    startIpr();
    const auto level = ApiRenderEngine::getCurrentChangeLevel();
    mel("vantor -ipr renderView 8 8 persp");
    EXPECT_EQ(ApiRenderEngine::getCurrentChangeLevel(), level);

    mel("refreshIprImage");
    EXPECT_GT(ApiRenderEngine::getCurrentChangeLevel(), level);
    EXPECT_EQ(finishedPicture().centreHue(), "red");
    EXPECT_EQ(renderView().starts, 1);
}

TEST_F(Ipr, RendersOnlyTheSelectionAlsoOfWhatIsMadeMeanwhile)
{
    mel("setAttr vantorSettings.RenderSelectedOnly 1; select -r cube");
    pumpIdle(); // so that the cube is no longer news when the render starts
    startIpr();
    addCube("late", "0 1 0", 5);
    addCube("other", "0 0 1", -5);
    addCube("child", "0 0 1");
    mel("parent child cube; setAttr child.translateY 4; select -r cube");
    Picture picture = finishedPicture();
    EXPECT_EQ(picture.centreHue(), "red");
    EXPECT_EQ(picture.hueAt(24, 12), "grey") << "made during the render and not selected";
    EXPECT_EQ(picture.hueAt(8, 12), "grey");
    EXPECT_EQ(picture.hueAt(16, 20), "blue") << "made below the selection";
    const ReachedScene live = reachedScene(*ApiRenderEngine::getRenderTargetNode());
    EXPECT_THAT(reachedPaths(*ApiRenderEngine::getRenderTargetNode()),
                ElementsAre("cube/child/childShape", "cube/cubeShape"));

    mel("vantor -ipd");
    finishedPicture();
    EXPECT_EQ(differences(live, reachedScene(*ApiRenderEngine::getRenderTargetNode())), "");

    mel("select -r cube late; vantor -ipd");
    picture = finishedPicture();
    EXPECT_EQ(picture.hueAt(24, 12), "green");
    EXPECT_EQ(picture.hueAt(8, 12), "grey");
}

TEST_F(Ipr, WhilePausedSwallowsRenderRequests)
{
    startIpr();
    for (const auto& [state, isPaused] :
         {std::pair{1, true}, {5, true}, {0, false}, {-1, true}, {-1, false}, {1, true}}) {
        mel("vantor -ipp renderView " + std::to_string(state));
        EXPECT_EQ(ApiRenderEngine::isRenderingPaused(), isPaused) << state;
    }
    renderFrame();
    EXPECT_EQ(melInt("isRunningIpr"), 1);
    EXPECT_THAT(imageFiles(), IsEmpty());

    // The pause does not outlast its session.
    mel("stopIprRendering renderView");
    EXPECT_EQ(renderFrame().centreHue(), "red");
}

TEST_F(Ipr, ChangesToAnotherCameraByItsTransformsName)
{
    mel("duplicate -name aside shot; setAttr aside.translateX 4");
    melError("vantor -scc aside");
    startIpr();

    mel("vantor -scc nothing");
    melError("vantor -scc cube");
    EXPECT_THAT(takeErrors(), ElementsAre("Vantor: No camera named \"cube\" found"));
    EXPECT_EQ(finishedPicture().centreHue(), "red");

    mel("vantor -scc aside");
    const Picture picture = finishedPicture();
    EXPECT_EQ(picture.centreHue(), "grey");
    EXPECT_EQ(picture.hueAt(8, 12), "red");
    EXPECT_EQ(renderView().camera, melString("listRelatives -shapes aside"));
}

TEST_F(Ipr, AMarqueeBecomesTheRenderRegionAndOutlastsTheRender)
{
    mel("setAttr vantorSettings.SceneSpecificSettings 1; setAttr vantorSettings.pickFocusMode 2");
    startIpr();
    drawMarquee({{.left = 4, .right = 15, .bottom = 2, .top = 20}});
    mel("refreshIprImage");
    finishedPicture();
    const Region region;
    EXPECT_TRUE(region.active);
    EXPECT_EQ(region.min, (Vantor::Vec2<unsigned>{4, 3}));
    EXPECT_EQ(region.max, (Vantor::Vec2<unsigned>{15, 21}));

    const auto marquee = renderView().marquee;
    mel("stopIprRendering renderView");
    pumpIdle();
    EXPECT_EQ(renderView().marquee, marquee);
    startIpr();
    EXPECT_EQ(renderView().marquee, marquee);

    drawMarquee({{.left = 0, .right = 31, .bottom = 0, .top = 23}});
    mel("refreshIprImage");
    finishedPicture();
    EXPECT_FALSE(Region().active);
}

TEST_F(Ipr, AMarqueePicksTheFocusInSceneUnits)
{
    mel("setAttr vantorSettings.SceneSpecificSettings 1; setAttr vantorSettings.pickFocusMode 1; setAttr vantorSettings.ScaleFactor 0.5; setAttr cube.translateY 4");
    startIpr();
    drawMarquee({{.left = 14, .right = 18, .bottom = 2, .top = 6}});
    mel("refreshIprImage");
    finishedPicture();
    EXPECT_EQ(melInt("getAttr shot.vntAutoFocus"), 1) << "Nothing is under this marquee";

    drawMarquee({{.left = 14, .right = 18, .bottom = 18, .top = 22}});
    mel("refreshIprImage");
    finishedPicture();
    EXPECT_EQ(melInt("getAttr shot.vntAutoFocus"), 0);
    EXPECT_NEAR(melNumber("getAttr shot.vntFocalDepth"), 8, 1e-3);
    EXPECT_FALSE(Region().active);
}

/// A render that is far from finished, and has an image waiting for idle time. The fixture checks what is left.
class MidRender : public Ipr, public WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        Ipr::SetUp();
        mel("file -rename scene.ma; file -save -type mayaAscii");
        mel("setAttr kernel.MaxSamples 100000; startIprRendering renderView shot");
        ASSERT_TRUE(pumpIdleUntil([] { return renderView().updates > 0; }));
        ASSERT_TRUE(waitForIdleWork());
        mel("pauseIprRendering renderView " + std::to_string(GetParam()));
    }

    void expectStopped()
    {
        pumpIdle();
        EXPECT_EQ(ApiRenderEngine::getRenderTargetNode(), nullptr);
        EXPECT_EQ(melInt("vantor -qir"), 0);
        EXPECT_FALSE(renderView().rendering);
        EXPECT_EQ(runningComputations(), 0);
    }
};

TEST_P(MidRender, ItCanBeStartedAgainWithOrWithoutAStop)
{
    mel("startIprRendering renderView shot; stopIprRendering renderView; startIprRendering renderView shot");
    mel("setAttr kernel.MaxSamples 4");
    EXPECT_EQ(finishedPicture().centreHue(), "red");
    EXPECT_EQ(renderView().starts, 2);
}

TEST_P(MidRender, ANewSceneStopsIt)
{
    mel("file -force -new");
    expectStopped();
    mel(sceneScript());
    addCube("cube", "0 1 0");
    EXPECT_EQ(startIpr().centreHue(), "green");
}

TEST_P(MidRender, OpeningASceneStopsIt)
{
    mel("file -force -open `file -query -sceneName`");
    expectStopped();
    EXPECT_EQ(startIpr().centreHue(), "red");
}

TEST_P(MidRender, DeletingItsCameraStopsIt)
{
    mel("delete kernel cube");
    pumpIdle();
    EXPECT_EQ(melInt("vantor -qir"), 1);
    mel("delete shot");
    expectStopped();
}

TEST_P(MidRender, UnloadingStopsIt)
{
    unloadPlugin();
    pumpIdle();
    EXPECT_FALSE(renderView().rendering);
    EXPECT_EQ(runningComputations(), 0);
}

TEST_P(MidRender, ExitingStopsIt)
{
    stop();
    EXPECT_EQ(engine::control::itemsLeftAtExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ipr, MidRender, Bool(), [](const auto& info) { return info.param ? "Paused" : "Running"; });

} // namespace
