// Tells the engine what to render: the target, its size, the time and the kind of images to deliver.
#include "core/Mel.h"
#include "core/Report.h"
#include "render/RenderBuffer.h"
#include "render/RenderManager.h"
#include "render/RenderProgress.h"
#include "translators/base/TranslatorBase.h"
#include "translators/camera/TranslatorCamera.h"

#include <maya/MTime.h>
#include <vantor/ApiNodeGraph.h>
#include <vantor/ApiProjectManager.h>
#include <vantor/ApiRenderEngine.h>

#include <algorithm>
#include <cmath>

using namespace Vantor;

namespace {

ApiNode* sceneTarget()
{
    return NodeVantorBase::getOutNode(NodeVantorSettings::mainInstance());
}

// The null result lets setRenderSize() return this call directly, and its callers take null as a
// failure that was already reported.
ApiNode* abortWith(const char* message)
{
    RenderManager::abortRender();
    reportError(message);
    return nullptr;
}

// Formats of eight bits get LDR images whatever the tonemap setting says. A PNG counts as deep
// unless imgPixelResolution is 2. With a setting other than 1 or 2, a deep PNG gets Hdr, while an
// EXR gets HdrLinear.
TonemapType tonemapFor(int imageFormat)
{
    enum { Tiff16 = 4, Maya16 = 10, Sgi16 = 13, Png = 32, Exr = 40 };
    constexpr int eightBits = 2;
    const SettingsValues& settings = NodeVantorSettings::m_Settings;

    const bool isDeep = imageFormat == Tiff16 || imageFormat == Maya16 || imageFormat == Sgi16 || imageFormat == Exr ||
                        (imageFormat == Png && settings.imgPixelResolution != eightBits);
    if (!isDeep)
        return Tonemap::Ldr;
    switch (settings.hdrTonemapMode) {
    case 1: return Tonemap::Hdr;
    case 2: return Tonemap::HdrAces;
    default: return imageFormat == Png ? Tonemap::Hdr : Tonemap::HdrLinear;
    }
}

} // namespace

bool RenderManager::isRenderTargetSet()
{
    const ApiNode* attached = ApiRenderEngine::getRenderTargetNode();
    // Without the test for null, a detached engine and a scene without a target would compare as
    // equal and count as set.
    return attached && attached == sceneTarget();
}

bool RenderManager::setRenderTarget(ApiNode* target)
{
    // Callers pass null to mean the scene's own target, not to detach the current one.
    if (!target)
        target = sceneTarget();
    if (m_bMayaBatchMode) {
        ApiRenderEngine::setAsyncUpdateCallback(nullptr, nullptr);
        return ApiRenderEngine::setRenderTargetNode(target);
    }

    // The update callback is installed before the target is attached, so that an update which
    // comes at once still ends the progress bar. targetAttached() relies on the computation that
    // this call has made.
    RenderProgress::beginEvaluation();
    const bool attached = ApiRenderEngine::setRenderTargetNode(target);
    RenderProgress::targetAttached();
    return attached;
}

ApiNode* RenderManager::setRenderSize(int width, int height)
{
    ApiNode* target = sceneTarget();
    if (!target)
        return abortWith("Vantor: Error getting render target");
    // A size below 1 is no error here: the target is returned and the film keeps its resolution. A
    // size equal to the last one needs no work either.
    if (width < 1 || height < 1 || (width == m_iRenderWidth && height == m_iRenderHeight))
        return target;

    ApiNode* film = target->inputNode(Pin::FilmSettings, false);
    // A film node of another type can't take the resolution, so an internal one replaces it.
    if (!film || film->type() != Type::FilmSettings)
        film = target->createInternal(Pin::FilmSettings, Type::FilmSettings, true, true);
    if (!film)
        return abortWith("Vantor: Error setting render resolution");

    const Vec2<int> size{width, height};
    if (film->getPinInt2(Pin::Resolution) != size) {
        film->setPinValue(Pin::Resolution, size, true);
        // It belongs to the user interface, which a batch render does not load.
        if (melProcedureExists("vantorReloadAllCamMappedImageTextures"))
            runMel("vantorReloadAllCamMappedImageTextures()");
        else
            TranslatorCamera::refreshCamMappedImageTextures();
    }
    // Remembered only after the film has taken the size. After a failure above, the old values
    // remain and the next call tries again.
    m_iRenderWidth = width;
    m_iRenderHeight = height;
    return target;
}

RenderManager::Size RenderManager::getRenderSizeFromSettings()
{
    const auto read = [](const char* name, int& value) {
        const MPlug plug = TranslatorBase::m_RenderResolutionSettings.findPlug(name);
        return !plug.isNull() && plug.getValue(value);
    };
    Size size;
    if (read("width", size.width) && read("height", size.height))
        return size;
    // Makes sure that a failed read never looks like a usable size: a width of 1920 with an
    // unreadable height gives 0 by 0, which startSession() refuses.
    return {std::min(size.width, 0), 0};
}

bool RenderManager::setCurrentFrame(double frame, bool round)
{
    // Halves go up, also below zero: 2.5 becomes 3 and -2.5 becomes -2.
    m_dCurrentFrame = round ? std::floor(frame + 0.5) : frame;
    refreshCurrentFrame();
    return true;
}

void RenderManager::refreshCurrentFrame()
{
    ApiRootNodeGraph* graph = ApiProjectManager::rootNodeGraph();
    const ApiTimeSpan span = graph->animationTimeSpan();
    const auto seconds = static_cast<float>(MTime(m_dCurrentFrame, MTime::uiUnit()).as(MTime::kSeconds));
    // The engine's time stays within its animation span, while m_dCurrentFrame keeps the frame as
    // asked. At 24 frames per second, frame 48 is 2 seconds, but a span from 0 to 1.5 sends 1.5.
    // An empty span leaves the engine's time alone.
    if (span.begin < span.end)
        graph->updateTime(std::clamp(seconds, span.begin, span.end), false);
}

void RenderManager::startImageCallback()
{
    // A viewport gets LDR images whatever the file format is. For the other modes m_iImageFormat
    // must be chosen by now.
    ApiRenderEngine::setAsyncTonemapType(isViewportActive() ? Tonemap::Ldr : tonemapFor(m_iImageFormat));
    m_RenderBuffer.prepareForImages(isViewportActive());
    // Batch mode has no idle time in which to look at images, so waitForBatchRenderFinishes() fetches them.
    if (!m_bMayaBatchMode)
        ApiRenderEngine::setOnNewImageCallback(RenderBuffer::imageReadyCallback, &m_RenderBuffer);
}
