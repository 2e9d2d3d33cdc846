// Drives an output render. Maya has no idle time meanwhile, so the engine is polled for its images.
#include "core/Report.h"
#include "render/RenderBuffer.h"
#include "render/RenderManager.h"
#include "render/RenderProgress.h"

#include <vantor/ApiMainWindow.h>
#include <vantor/ApiRenderEngine.h>

#include <thread>

using namespace Vantor;
using namespace std::chrono_literals;

namespace {

RenderResultStatistics currentStatistics()
{
    RenderResultStatistics statistics;
    ApiRenderEngine::getRenderResultStatistics(statistics);
    return statistics;
}

// A result below the engine's change level still shows the scene as it was before the latest
// change.
bool isCurrent(const RenderResultStatistics& statistics)
{
    return statistics.changeLevel >= ApiRenderEngine::getCurrentChangeLevel();
}

/// The Render View gets an image each second, but neither a finished frame nor an interrupt has to wait for that.
void sleepUntilNextImage()
{
    // At most 200 naps of 5 ms make up the second. The naps are counted, not the clock, so the
    // real wait can be somewhat longer.
    constexpr auto interval = 1000ms, nap = 5ms;
    for (auto slept = 0ms; slept < interval; slept += nap) {
        std::this_thread::sleep_for(nap);
        if (currentStatistics().state == RenderState::Finished || RenderProgress::isInterruptRequested())
            return;
    }
}

ImageHeader headerOf(const RenderResultStatistics& statistics)
{
    return {.samples = statistics.samples,
            .maxSamples = statistics.maxSamples,
            .renderTime = static_cast<float>(statistics.renderTime),
            .samplesPerSecond = 1,
            .width = static_cast<unsigned>(RenderManager::m_iRenderWidth),
            .height = static_cast<unsigned>(RenderManager::m_iRenderHeight),
            .isHdr = statistics.isHdr,
            .hasAlpha = statistics.hasAlpha,
            .premultipliedAlpha = statistics.premultipliedAlpha,
            .skipImagePlane = statistics.skipImagePlane};
}

} // namespace

// Runs until m_cBatchModeLock is released, and delivers each new result through
// imageReadyNotifyCallback(). An interrupt or a stopped engine leaves the loop early.
bool RenderManager::waitForBatchRenderFinishes()
{
    constexpr int dispatchMilliseconds = 500;
    const TonemapType tonemap = ApiRenderEngine::asyncTonemapType();
    unsigned lastSamples = 0;
    // Cleared first, so that the result at the end speaks only of an abort during this wait.
    m_bAborted = false;

    while (m_cBatchModeLock) {
        // Repeated in each round because the computation may have been ended meanwhile, and
        // without one no interrupt is noticed. An existing one is kept.
        RenderProgress::listenForInterrupt();
        if (m_bMayaBatchMode)
            ApiMainWindow::runDispatchLoopUntil(dispatchMilliseconds);
        else
            sleepUntilNextImage();
        if (RenderProgress::isInterruptRequested())
            return stopRender(false);

        const RenderResultStatistics statistics = currentStatistics();
        if (statistics.state == RenderState::Stopped) {
            abortRender();
            return reportError("Vantor: The engine has stopped rendering");
        }
        const bool isFinished = statistics.state == RenderState::Finished;
        // An unfinished image is delivered only if it has gained samples, a finished one even with
        // the same count. Results from before the latest change are skipped in both cases.
        if ((!isFinished && statistics.samples == lastSamples) || !isCurrent(statistics))
            continue;

        // After the statistics, so that the pixels are never older than the header says.
        if (!m_bMayaBatchMode)
            m_RenderBuffer.fillRenderPassesBuffers(tonemap);
        // The header must be in place before the notification, which announces pixels and header
        // together.
        m_RenderBuffer.setHeader(headerOf(statistics));
        // After a finished frame the count starts again, so that the next frame's first samples
        // are not mistaken for an image already delivered.
        lastSamples = isFinished ? 0 : statistics.samples;
        imageReadyNotifyCallback();
    }
    return !m_bAborted;
}
