// What the `vantor` command never asks of the session: viewport renders, and updates of a running one.
#include "render/RenderManager.h"

#include "support/LinkedPluginFixture.h"
#include "support/RenderingFixture.h"

#include <control/RenderView.h>
#include <control/Ui.h>
#include <maya/MFnRenderLayer.h>
#include <maya/MTime.h>
#include <vantor/ApiProjectManager.h>
#include <vantor/ApiRenderEngine.h>

using namespace host::control;
using namespace testing;
using Mode = RenderManager::RenderMode;

namespace {

// Calls RenderManager directly on a scene with one cube. The base fixture must be set up before
// the scene is built, since the scene script needs the loaded plug-in.
class RenderSession : public LinkedPluginFixture, protected RenderingSteps {
protected:
    void SetUp() override
    {
        LinkedPluginFixture::SetUp();
        mel(sceneScript() + cubeScript("cube", "1 0 0"));
    }

    // Passes on whether the session accepted the render. Calling it again while a render runs is
    // how the tests reach an update or a refusal.
    static bool start(Mode::Mode mode, const std::string& camera = "shotShape", int width = 32, int height = 24)
    {
        return RenderManager::startFrameRender(MFnRenderLayer::currentLayer(), nodeNamed(camera), MTime(1.0), width,
                                               height, mode);
    }
};

TEST_F(RenderSession, AViewportGivesWayToOtherRendersAndNeverInterruptsThem)
{
    // Puts the renderer into one panel, the one expected to be refreshed when the viewport render
    // has to give way.
    mel("modelEditor -edit -rendererOverrideName VantorRender modelPanel4");
    ASSERT_TRUE(start(Mode::Viewport));
    EXPECT_EQ(renderView().starts, 0);
    // Both commands have to fail here: a viewport render does not count as a running IPR for them.
    melError("vantor -ie");
    melError("vantor -ipp renderView 1");
    EXPECT_THAT(takeViewRefreshes(), IsEmpty());

    startIpr();
    EXPECT_THAT(takeViewRefreshes(), ElementsAre("modelPanel4"));
    const auto level = Vantor::ApiRenderEngine::getCurrentChangeLevel();
    // Another camera and size would give the engine something to change if the start got through.
    // The unchanged level below shows that it was refused before touching anything.
    EXPECT_FALSE(start(Mode::Viewport, "perspShape", 8, 8));
    EXPECT_TRUE(RenderManager::isIprActive());
    EXPECT_EQ(Vantor::ApiRenderEngine::getCurrentChangeLevel(), level);
}

TEST_F(RenderSession, AStartInTheRunningModeUpdatesItInPlace)
{
    // A Maya camera looks along its negative z axis, so from z = -10 this one faces away from the
    // origin and sees no cube.
    mel("createNode transform -name aside; createNode camera -name asideShape -parent aside; setAttr aside.tz -10");
    ASSERT_TRUE(start(Mode::Ipr));
    ASSERT_TRUE(start(Mode::Ipr));
    EXPECT_EQ(finishedPicture().centreHue(), "red");
    ASSERT_TRUE(start(Mode::Ipr, "asideShape"));
    EXPECT_EQ(finishedPicture().centreHue(), "grey");
    // Three starts, but the Render View was started once: the later two updated the running
    // render.
    EXPECT_EQ(renderView().starts, 1);

    // A viewport start is refused while IPR runs, so IPR has to end first.
    RenderManager::stopRender(false);
    ASSERT_TRUE(start(Mode::Viewport));
    ASSERT_TRUE(start(Mode::Viewport, "shotShape", 16, 12));
    pumpIdle();
    Vantor::RenderResultStatistics result;
    Vantor::ApiRenderEngine::getRenderResultStatistics(result);
    EXPECT_EQ(result.size, (Vantor::Vec2<unsigned>{16, 12}));
}

// The session's own renders keep a fraction; a caller may ask for a whole frame. An engine without animation keeps its
// time.
TEST_F(RenderSession, TheCurrentFrameIsRoundedOnlyWhenAsked)
{
    Vantor::ApiRootNodeGraph* graph = Vantor::ApiProjectManager::rootNodeGraph();
    // A begin that is not before the end means the engine has no animation, which is the case in
    // which its time must stay put.
    ASSERT_GE(graph->animationTimeSpan().begin, graph->animationTimeSpan().end);
    const float time = graph->time();
    RenderManager::setCurrentFrame(12.4, true);
    EXPECT_EQ(RenderManager::m_dCurrentFrame, 12);
    // A half goes up. Rounding to the even neighbour would give 12 here.
    RenderManager::setCurrentFrame(12.5, true);
    EXPECT_EQ(RenderManager::m_dCurrentFrame, 13);
    RenderManager::setCurrentFrame(12.4, false);
    EXPECT_EQ(RenderManager::m_dCurrentFrame, 12.4);
    EXPECT_EQ(graph->time(), time);
}

// One side of zero is enough to refuse the render, even with a valid height, and the session must
// not be left marked as rendering.
TEST_F(RenderSession, AnEmptyImageEndsItWithoutAMessage)
{
    EXPECT_FALSE(start(Mode::Frame, "shotShape", 0, 24));
    EXPECT_FALSE(RenderManager::isRendering());
}

} // namespace
