// Stopping, pausing and reloading the render session.
#include "render/RenderManager.h"

#include "core/Mel.h"
#include "core/Plugin.h"
#include "render/ImagePlane.h"
#include "render/RenderProgress.h"
#include "render/RenderTiming.h"
#include "render/ViewportRenderOverride.h"
#include "translators/base/TranslatorBase.h"
#include "translators/hair/TranslatorOrnatrix.h"

#include <maya/MNodeMessage.h>
#include <vantor/ApiMode.h>
#include <vantor/ApiRenderEngine.h>

using Vantor::ApiRenderEngine;

namespace {

Callback g_CameraRemovalCallbackID;

// Ends the session while the camera still exists, since the session refers to it until then.
void cameraRemovalCallback(MObject&, void*)
{
    RenderManager::stopRender(false);
}

} // namespace

bool RenderManager::init()
{
    m_bMayaBatchMode = isBatchMode();
    return true;
}

bool RenderManager::uninit()
{
    // Stopping calls the engine, which needs a started API. The cameras and pixels are the
    // plug-in's own and go in either case.
    if (Vantor::apiMode_Shared_isStarted())
        stopRender(false);
    m_aCamsToRender.clear();
    m_RenderBuffer.clear();
    m_ImagePlane.clear();
    return true;
}

bool RenderManager::stopRender(bool keepViewports)
{
    endSession(keepViewports);
    endBatchLayers();
    return true;
}

bool RenderManager::abortRender(bool keepViewports)
{
    // The flag is set after the stop, and marks this end as a failure as opposed to a plain
    // stopRender(). The constant false lets a caller return the call itself.
    stopRender(keepViewports);
    m_bAborted = true;
    return false;
}

void RenderManager::endSession(bool keepViewports)
{
    // catchQuiet keeps an error in that command from reaching the user or breaking off the rest of
    // the clean-up.
    if (TranslatorOrnatrix::m_bInitialized)
        runMel("catchQuiet(`OxSetIsRendering(false)`)");
    // The engine loses its target and its callback first, before the state that they work with is
    // reset.
    ApiRenderEngine::setRenderTargetNode(nullptr);
    ApiRenderEngine::setOnNewImageCallback(nullptr, nullptr);
    RenderProgress::end();
    m_CamToRender = MObject::kNullObj;
    g_CameraRemovalCallbackID.remove();
    m_iRenderWidth = m_iRenderHeight = 0;
    endRenderView();

    // The exchange yields the old mode, so ending a session that is already over redraws nothing.
    // An image event still pending finds None and returns at once.
    const bool wasActive = m_RenderMode.exchange(RenderMode::None) != RenderMode::None;
    m_cBatchModeLock = false;
    if (wasActive && !keepViewports)
        refreshViewports();
}

void RenderManager::useCamera(const MObject& camera)
{
    m_CamToRender = camera;
    g_CameraRemovalCallbackID = MNodeMessage::addNodePreRemovalCallback(camera, cameraRemovalCallback);
    bool dirty = true;
    TranslatorBase::setNodeDirty(camera, dirty);
}

bool RenderManager::pauseRender(bool pause)
{
    // Acts only on a change, so asking twice for the same state does not reach the engine twice.
    if (pause && !isPaused())
        ApiRenderEngine::pauseRendering();
    else if (!pause && isPaused())
        ApiRenderEngine::continueRendering();
    return true;
}

bool RenderManager::isPaused()
{
    return ApiRenderEngine::isRenderingPaused();
}

bool RenderManager::reloadSceneIfRendering()
{
    if (!isRendering())
        return true;

    // The target is detached so that the engine does not render a scene that is half loaded. It is
    // put back only if there was one, and also after a failed load, whose result is still
    // returned.
    const bool wasAttached = isRenderTargetSet();
    if (wasAttached)
        ApiRenderEngine::setRenderTargetNode(nullptr);
    RenderTiming::restart();
    const bool loaded = TranslatorBase::loadScene(m_CamToRender);
    // The engine's time stands still while it holds a single frame, and the load may have given it more.
    refreshCurrentFrame();
    if (wasAttached)
        setRenderTarget(nullptr);
    return loaded;
}

void RenderManager::refreshViewports()
{
    for (M3dView& view : ViewportRenderOverride::views())
        view.refresh(true, false, false);
}
