/*
 * Reads the camera's view in different render modes and checks when the viewport's own setting to
 * ignore pan and zoom takes effect. It counts only in viewport mode, and only once the panel is
 * drawn by this renderer.
 */
#include "render/RenderManager.h"
#include "support/LinkedPluginFixture.h"
#include "translators/camera/CameraPlugs.h"
#include "translators/camera/CameraView.h"

namespace {

using CameraInViewport = LinkedPluginFixture;

TEST_F(CameraInViewport, DoesNotPanWhereTheRenderingEditorIgnoresIt)
{
    mel("setAttr persp.cameraAperture 2 1; setAttr persp.horizontalPan 0.5; setAttr persp.panZoomEnabled 1;"
        "setAttr persp.renderPanZoom 1; modelEditor -edit -ignorePanZoom 1 modelPanel4");
    CameraPlugs plugs;
    ASSERT_TRUE(plugs.bind(MFnDependencyNode(nodeNamed("perspShape"))));
    const auto shiftIn = [&](RenderManager::RenderMode::Mode mode) {
        RenderManager::m_RenderMode = mode;
        const float shift = readCameraView(plugs, {}, MDGContext::fsNormal).value().lensShift.x;
        // The mode is static, so it is put back for whatever runs next.
        RenderManager::m_RenderMode = RenderManager::RenderMode::None;
        return shift;
    };

    // Half an inch of pan on a film 2 inches wide.
    EXPECT_EQ(shiftIn(RenderManager::RenderMode::Viewport), 0.25f);
    mel("modelEditor -edit -rendererOverrideName VantorRender modelPanel4");
    EXPECT_EQ(shiftIn(RenderManager::RenderMode::Viewport), 0);
    EXPECT_EQ(shiftIn(RenderManager::RenderMode::Ipr), 0.25f);
}

} // namespace
