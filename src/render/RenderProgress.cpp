/*
 * Keeps a single Maya computation that serves both as progress bar and as listener for the user's
 * interrupt. beginEvaluation() must come before targetAttached(), which uses the computation
 * without a test. The first engine update after that posts an idle event that closes it, and end()
 * closes it at once.
 */
#include "render/RenderProgress.h"

#include "core/IdleEvent.h"

#include <maya/MComputation.h>
#include <maya/MString.h>
#include <vantor/ApiRenderEngine.h>

#include <atomic>
#include <memory>

namespace {

std::unique_ptr<MComputation> g_pComputation;
std::atomic<bool> g_cSetRenderTargetUpdateEnded = true;
IdleEvents g_EndEvent;

void beginComputation(bool showBar)
{
    // A computation that is already open stays as it is, so listening for an interrupt does not
    // take away a visible bar.
    if (g_pComputation)
        return;
    g_pComputation = std::make_unique<MComputation>();
    g_pComputation->beginComputation(showBar, true, showBar);
}

void idleEventProgressBarCallback()
{
    if (g_pComputation)
        g_pComputation->endComputation();
    g_pComputation.reset();
}

// On an engine thread.
void vantorUpdateCallback(std::uint64_t, void*)
{
    // The exchange lets only the first update post the event. The computation is left to Maya's
    // idle time, since it must not be touched from this thread.
    if (!g_cSetRenderTargetUpdateEnded.exchange(true))
        g_EndEvent.postOnce(idleEventProgressBarCallback);
}

} // namespace

void RenderProgress::beginEvaluation()
{
    g_cSetRenderTargetUpdateEnded = false;
    beginComputation(true);
    g_pComputation->setProgressRange(0, 100);
    g_pComputation->setProgressStatus("Scene translated. Evaluation...");
    g_pComputation->setProgress(99);
    Vantor::ApiRenderEngine::setAsyncUpdateCallback(vantorUpdateCallback, nullptr);
}

void RenderProgress::targetAttached()
{
    g_pComputation->setProgressStatus("Scene translated. Rendering...");
    g_pComputation->setProgress(100);
}

void RenderProgress::listenForInterrupt()
{
    beginComputation(false);
}

bool RenderProgress::isInterruptRequested()
{
    return g_pComputation && g_pComputation->isInterruptRequested();
}

void RenderProgress::end()
{
    // The callback goes before the pending event is cancelled, so that no late update closes a
    // computation begun afterwards.
    Vantor::ApiRenderEngine::setAsyncUpdateCallback(nullptr, nullptr);
    g_EndEvent.cancel();
    idleEventProgressBarCallback();
}
