/*
 * Draws a viewport's frame from the engine's latest image. Maya calls setup() first, which accepts
 * the view, starts or updates the render and uploads its pixels; the operation iterator then walks
 * the array, from the background with a film gate and from the depth pass without one. New images
 * arrive through imageReadyNotifyCallback(), whose redraw leads back into setup(). A timer stops
 * the render once no view uses the override. The instance and the timer are static, so init() and
 * uninit() must enclose their use.
 */
#include "render/ViewportRenderOverride.h"

#include "render/RenderManager.h"
#include "render/RenderStatistics.h"
#include "render/ViewportFit.h"

#include <maya/MAnimControl.h>
#include <maya/MFnRenderLayer.h>
#include <maya/MTextureManager.h>
#include <maya/MTimerMessage.h>

using namespace MHWRender;

namespace {

constexpr float kWatchdogSeconds = 5;

} // namespace

bool ViewportRenderOverride::init()
{
    MRenderer* renderer = MRenderer::theRenderer(true);
    if (!renderer)
        return false;
    m_pOverrideInstance = std::make_unique<ViewportRenderOverride>();
    return !renderer->registerOverride(m_pOverrideInstance.get()).error();
}

bool ViewportRenderOverride::uninit()
{
    m_TimerCallbackId.remove();
    MRenderer* renderer = MRenderer::theRenderer(true);
    // Moved to a local, the instance stays alive through deregisterOverride() and dies on return,
    // while callbacks already find null.
    const std::unique_ptr<ViewportRenderOverride> instance = std::move(m_pOverrideInstance);
    return renderer && (!instance || renderer->deregisterOverride(instance.get()));
}

std::vector<M3dView> ViewportRenderOverride::views()
{
    std::vector<M3dView> users;
    for (unsigned index = 0; index < M3dView::numberOf3dViews(); ++index) {
        if (M3dView view; M3dView::get3dView(index, view) && view.renderOverrideName() == m_szName)
            users.push_back(view);
    }
    return users;
}

bool ViewportRenderOverride::imageReadyNotifyCallback()
{
    return m_pOverrideInstance && m_pOverrideInstance->m_View.refresh(true, true, false);
}

void ViewportRenderOverride::timerFunction(float, float, void*)
{
    if (!views().empty())
        return;
    // setup() makes a new timer when a view picks the override again.
    m_TimerCallbackId.remove();
    if (RenderManager::isViewportActive())
        RenderManager::stopRender(false);
}

MStatus ViewportRenderOverride::setup(const MString& panelName)
{
    if (!setupAsCurrentView(panelName))
        return MS::kFailure;
    if (!m_TimerCallbackId)
        m_TimerCallbackId = MTimerMessage::addTimerCallback(kWatchdogSeconds, timerFunction);
    // The timer comes first, so no render starts here without one to stop it.
    return m_TimerCallbackId && updateColorTexture() ? MS::kSuccess : MS::kFailure;
}

bool ViewportRenderOverride::setupAsCurrentView(const MString& panelName)
{
    const std::vector<M3dView> users = views();
    M3dView view;
    if (panelName.length() == 0 || users.empty() || !M3dView::getM3dViewFromModelPanel(panelName, view) ||
        view.widget() != users.front().widget())
        return false;
    m_View = view;
    return true;
}

bool ViewportRenderOverride::updateColorTexture()
{
    // A render of another kind keeps the engine, and the viewport goes without.
    const bool isEngineTaken =
        RenderManager::m_RenderMode != RenderManager::RenderMode::None && !RenderManager::isViewportActive();
    if (!hasTextureManager() || isEngineTaken)
        return false;
    MDagPath cameraPath;
    // Without a camera the last texture stays in use and setup() succeeds.
    if (!m_View.getCamera(cameraPath))
        return true;
    const MObject camera = cameraPath.node();
    if (!startRender(camera))
        return false;

    RenderStatistics stats;
    PreviewPixels pixels = RenderManager::getCharRenderBuffer(stats);
    if (pixels.empty())
        return false;
    // Must precede upload(), which takes the pixels as they are by then.
    if (stats.hasAlpha)
        m_ImagePlane.mergeWithImage(camera, pixels.data(), stats);
    upload(pixels, stats.width, stats.height);

    const bool showsStatistics = NodeVantorSettings::m_Settings.rendInfoShowInMayaViewport;
    m_Hud.setLines(showsStatistics ? RenderManager::getStatisticsText(stats) : std::vector<MString>());
    return m_pTexture != nullptr;
}

bool ViewportRenderOverride::startRender(const MObject& camera)
{
    unsigned width = 0, height = 0;
    if (!MRenderer::theRenderer(true)->outputTargetSize(width, height))
        return false;
    std::optional<ViewportFit> fit = ViewportFit::of(camera, {static_cast<int>(width), static_cast<int>(height)});
    if (!fit)
        return false;
    fit->reduceTo(NodeVantorSettings::m_Settings.viewportRenderSize);

    MStatus status;
    const MObject layer = MFnRenderLayer::currentLayer(&status);
    if (!status || !RenderManager::startFrameRender(layer, camera, MAnimControl::currentTime(), fit->x.pixels,
                                                    fit->y.pixels, RenderManager::RenderMode::Viewport))
        return false;

    // Set after the start has succeeded, so a failed frame leaves the former layout. The iterator
    // reads the mode later in the same frame.
    m_bFilmGateMode = fit->isGate;
    m_DepthPass.setFilmGateMode(m_bFilmGateMode);
    m_ImageBlit.setFitRectangle({fit->x.offset, fit->y.offset, fit->x.scale, fit->y.scale});
    return true;
}

void ViewportRenderOverride::upload(const PreviewPixels& pixels, unsigned width, unsigned height)
{
    MTextureDescription description;
    if (m_pTexture)
        m_pTexture->textureDescription(description);
    // A texture of the same size is overwritten in place, so the quad's pointer to it stays good.
    if (m_pTexture && description.fWidth == width && description.fHeight == height) {
        m_pTexture->update(pixels.data(), false);
        return;
    }
    m_pTexture.reset();
    m_pTexture = acquireTexture("", width, height, pixels, false);
    // Even a null result must be passed on, as the quad would otherwise keep a pointer to the
    // released texture.
    m_ImageBlit.setTexture(m_pTexture.get());
}

bool ViewportRenderOverride::startOperationIterator()
{
    m_iCurrentOperation = firstOperation();
    return true;
}

MRenderOperation* ViewportRenderOverride::renderOperation()
{
    const bool isInRange = m_iCurrentOperation >= firstOperation() && m_iCurrentOperation < std::ssize(m_aOperations);
    return isInRange ? m_aOperations[m_iCurrentOperation] : nullptr;
}

bool ViewportRenderOverride::nextRenderOperation()
{
    // From 5 this steps to 6, past the last operation, where renderOperation() gives null.
    return ++m_iCurrentOperation < std::ssize(m_aOperations);
}

MStatus ViewportRenderOverride::cleanup()
{
    // Lies below both possible starts, so renderOperation() gives null between frames.
    m_iCurrentOperation = -1;
    return MS::kSuccess;
}
