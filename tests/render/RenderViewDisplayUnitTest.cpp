// What the Render View shows and saves while a frame is on its way.
#include "render/RenderBuffer.h"
#include "render/RenderManager.h"
#include "support/LinkedPluginFixture.h"
#include "support/RenderingFixture.h"

#include <control/RenderControl.h>
#include <control/RenderView.h>
#include <maya/MTime.h>

using namespace testing;
namespace control = host::control;

namespace {

// Drives the notify callback by hand after a render has delivered, to see what a further call
// shows, reports or saves.
class RenderViewDisplay : public LinkedPluginFixture, protected RenderingSteps {
protected:
    void SetUp() override
    {
        LinkedPluginFixture::SetUp();
        mel(sceneScript());
    }
};

TEST_F(RenderViewDisplay, IprCaptionsItsImagesReportsItsTimeOnceAndSavesNothing)
{
    mel(cubeScript("cube", "1 0 0") + "setAttr vantorSettings.Verbose 1");
    EXPECT_EQ(startIpr().centreHue(), "red");
    EXPECT_THAT(control::renderView().caption, AllOf(StartsWith(" Samples: 4/4 Time: "), HasSubstr("sec\n Memory: ")));

    // A second notification for the finished picture must not report the time again, hence exactly
    // one message below.
    RenderManager::imageReadyNotifyCallback();
    EXPECT_THAT(takeInfos(), Contains(StartsWith("Vantor: 4 sample(s) rendered in ")).Times(1));
    EXPECT_THAT(filesBelow(tempPath("project")), IsEmpty());

    // MRenderView calls fail from the first one on. Two errors are expected because refresh() is
    // still tried after updatePixels() has failed.
    control::injectFault({.call = "MRenderView::", .skip = 0, .times = -1});
    RenderManager::imageReadyNotifyCallback();
    control::clearFaults();
    EXPECT_THAT(takeErrors(), ElementsAre("Vantor: Render-View, error occured in updatePixels().",
                                          "Vantor: Render-View, error occured in refresh()."));
}

TEST_F(RenderViewDisplay, ASingleFrameSavesABackupEachIntervalAfterTheLast)
{
    // A backup is due once 100 samples have been added since the last one, counted from zero at
    // the start.
    mel("setAttr vantorSettings.SceneSpecificSettings 1; setAttr vantorSettings.ImSaveInt 100");
    ASSERT_TRUE(RenderManager::startFrameRender(nodeNamed("defaultRenderLayer"), nodeNamed("shotShape"),
                                                MTime(1, MTime::uiUnit()), 32, 24, RenderManager::RenderMode::Frame));
    // The engine has to be done before headers are made up below, or a real image could replace
    // them. The session still counts as rendering until a notification shows the full sample
    // count.
    ASSERT_TRUE(engine::control::waitForRender());
    // 99 is one short of the first backup and 130 makes it. The next is due at 130 + 100 = 230, so
    // 229 is too early and 250 saves. That moves the limit to 350, so 349 saves nothing, and 350
    // ends the frame with the final image instead of a backup.
    for (const unsigned samples : {99, 130, 229, 250, 349, 350}) {
        EXPECT_TRUE(RenderManager::isRendering());
        RenderManager::m_RenderBuffer.setHeader({.samples = samples, .maxSamples = 350});
        RenderManager::imageReadyNotifyCallback();
    }
    EXPECT_FALSE(RenderManager::isRendering());
    EXPECT_THAT(filesBelow(tempPath("project/images")),
                ElementsAre("render_backups/backup_130smp_untitled.png", "render_backups/backup_250smp_untitled.png",
                            "untitled.png"));
}

TEST_F(RenderViewDisplay, AFrameIsSavedAsShownAndAlsoWhenThePassOnShowIsNotRendered)
{
    // The cube is moved off centre so that a file written upside down would differ from the
    // picture shown.
    mel(cubeScript("cube", "1 0 0") + "setAttr cube.translateY 4");
    const Picture shown = renderFrame();
    EXPECT_EQ(shown.hueAt(16, 20), "red");
    const std::string file = tempPath("project/images/untitled.png");
    EXPECT_TRUE(readPicture(file).pixels == shown.pixels);

    // Without this, the check at the end could read the file of the first render.
    std::remove(file.c_str());
    mel("createNode vantorPasses -name passes; connectAttr passes.outPasses vantorSettings.Passes");
    // Selects a pass for display that this scene does not render. The saved file must then still
    // hold the red cube.
    mel("setAttr passes.PCurRenderPass 3");
    renderFrame();
    EXPECT_EQ(readPicture(file).hueAt(16, 20), "red");
}

} // namespace
