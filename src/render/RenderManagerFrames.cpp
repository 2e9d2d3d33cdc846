// What follows when a frame has its samples: saving it, then the next batch layer, frame or camera, or the end.

#include "core/Mel.h"
#include "core/Report.h"
#include "render/FrameName.h"
#include "render/FrameSequence.h"
#include "render/FrameWriter.h"
#include "render/HeldSignals.h"
#include "render/RenderManager.h"
#include "render/RenderTiming.h"
#include "settings/NodeLayer.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MRenderUtil.h>
#include <maya/MTime.h>
#include <vantor/ApiRenderEngine.h>

#include <algorithm>
#include <cmath>

using Vantor::ApiRenderEngine;
using Session = RenderManager;
using Mode = RenderManager::RenderMode;

namespace {

const SettingsValues& settings = NodeVantorSettings::m_Settings;

void printLine(const MString& text)
{
    runMel("print(" + melQuote(text + "\n") + ")");
}

/// A batch render prints what the others show.
void tell(const MString& text)
{
    if (Session::m_RenderMode == Mode::Batch)
        printLine(text);
    else
        reportInfo(text);
}

MString aboutFrame(const MString& text)
{
    return "Vantor: frame " + frameName(Session::m_dCurrentFrame) + ": " + text;
}

/// Ends the measurement, if one runs. `gap` follows the line in a sequence.
void reportRenderTime(unsigned samples, const char* gap = "")
{
    // The start time is set to 0 below, so later calls print nothing until a new measurement
    // starts. This lets an IPR session call it for each image that has all its samples.
    if (!RenderTiming::isRunning())
        return;
    const MString text = MString() + samples + " sample(s) rendered in" +
                         RenderTiming::durationText(RenderTiming::elapsedMilliseconds());
    if (Session::m_RenderMode == Mode::Sequence || Session::m_RenderMode == Mode::Batch)
        printLine(aboutFrame(text) + gap);
    else
        reportInfo("Vantor: " + text);
    Session::m_ullRenderStartTime = 0;
}

// The header's sample count speaks for one pass only, so the engine is asked about each of them.
// An empty list counts as finished.
bool allPassesFinished()
{
    Vantor::RenderResultStatistics result;
    ApiRenderEngine::getRenderResultStatistics(result);
    return std::ranges::all_of(result.passes, [&](Vantor::RenderPassId pass) { return result.finished(pass); });
}

/// Replaces all that the slots hold, which may be older than the finished frame or belong to the frame before.
bool fetchFinalImage()
{
    // getPassesToExport() skips empty slots, so a pass that the engine leaves out now is not saved
    // with old pixels.
    Session::m_RenderBuffer.clear();
    if (!Session::m_RenderBuffer.fillRenderPassesBuffers(ApiRenderEngine::asyncTonemapType()))
        return reportError(aboutFrame("the engine has no image to save"));
    return true;
}

/// The files written. A failure ends the session.
std::optional<std::vector<MString>> saveImages(const ImageHeader& image)
{
    const ImageFileName name = Session::getImageFileName(image.samples, image.maxSamples);
    const FrameWriter writer{Session::m_sImfPluginKey, settings.imgPixelResolution, settings.exrCompression,
                             settings.saveCompositeExr};
    auto files = writer.write(name, Session::m_RenderBuffer.getPassesToExport(TranslatorBase::m_Camera),
                              Session::m_RenderBuffer);
    // Fewer samples than the target make this a backup, whose name is remembered. With an interval
    // of 100, a backup at 130 samples sets the next one to 230, and a final save sets it back to
    // 100 for the next frame.
    const bool isBackup = image.samples < image.maxSamples;
    Session::m_PreviousSavedImageFile = isBackup ? name.text() : "";
    Session::m_uiNextImageSaveSample = (isBackup ? image.samples : 0) + settings.imageSaveInterval;
    // The session is over once this returns, so a caller that gets nothing must not go on to
    // another layer or frame.
    if (!files)
        Session::abortRender();
    return files;
}

FrameSequence frames()
{
    return {Session::m_dAnimStartFrame, Session::m_dAnimEndFrame, Session::m_dFrameStep};
}

bool isLastFrame()
{
    return frames().isLast(Session::m_dCurrentFrame);
}

/// The share of the current camera's images that is done.
int percentDone(std::uint64_t layersLeft)
{
    // The end is answered directly, so that a step which does not divide the range evenly still
    // ends at 100.
    if (isLastFrame() && layersLeft == 0)
        return 100;
    const double layers = Session::m_bHasBatchLayersSet ? double(Session::m_stNumBatchLayersToRender) : 1;
    const auto framesBefore = double(frames().indexOf(Session::m_dCurrentFrame));
    const double frames = (Session::m_dAnimEndFrame - Session::m_dAnimStartFrame) / Session::m_dFrameStep + 1;
    // Images done over images in all, rounded to the nearest percent. For frames 1 to 10 with 2
    // layers, 2 frames before this one and 1 layer left, that is (2 - 1 + 2 * 2) * 100 / 20 = 25.
    return int(std::floor((layers - double(layersLeft) + framesBefore * layers) * 100 / (frames * layers) + 0.5));
}

void reportProgress(const std::vector<MString>& files, int percent)
{
    for (const MString& file : files)
        MRenderUtil::sendRenderProgressInfo(file, percent);
    // A frame that wrote no file still reports its percentage, under an empty name.
    if (files.empty())
        MRenderUtil::sendRenderProgressInfo("", percent);
}

/// The message of what went wrong, or nothing.
MString loadFrame(double frame)
{
    if (!NodeVantorSettings::mainInstance())
        return "Vantor: Error accessing settings node";
    // Null means no target here, so nothing renders during the load. For
    // Session::setRenderTarget(), which startNextFrame() calls afterwards, null means the target
    // of the settings node.
    ApiRenderEngine::setRenderTargetNode(nullptr);

    const MString which = " (for the frame " + frameName(frame) + ")";
    if (Session::m_bHasBatchLayersSet) {
        // Each frame goes through the layers from the beginning, and the first of them has to be
        // current before the scene is loaded.
        Session::m_stNumBatchLayersToRender = Session::m_pBatchRenderLayer->initBatchLayersSet();
        if (Session::m_stNumBatchLayersToRender == 0)
            return "Vantor: Error obtaining batch render layers set" + which;
        if (Session::m_pBatchRenderLayer->setNextBatchLayer() == 0)
            return "Vantor: Error obtaining batch render layer to render" + which;
    }
    // The scene is loaded again only if setFramesSpanToLoad() returns true. Otherwise the frame
    // goes on with what is loaded already.
    if (NodeVantorSettings::setFramesSpanToLoad(MTime(frame, MTime::uiUnit()), true) && !TranslatorBase::loadScene())
        return "Vantor: Error reloading the next frame-set of the scene" + which;
    return {};
}

void startNextFrame()
{
    RenderTiming::restart();
    const double next = frames().after(Session::m_dCurrentFrame);
    // The current frame moves on only after the load has succeeded. A failure is printed before
    // the abort, while the session still exists.
    if (const MString failure = loadFrame(next); failure.length() > 0) {
        printLine(failure);
        Session::abortRender();
        return;
    }
    RenderTiming::reportTranslation(next, true);
    // Not rounded, so that a step of 0.5 really renders frame 1.5 after frame 1.
    Session::setCurrentFrame(next, false);
    // Without a target nothing would ever finish.
    if (!Session::setRenderTarget(nullptr)) {
        printLine("Vantor: Error setting Vantor render target");
        Session::abortRender();
    }
}

/// Further cameras render as a batch, even after a sequence in the Render View.
void startNextCamera(const ImageHeader& image)
{
    // Needs a list that is not empty, which finishImage() checks, or the index would wrap around.
    // The camera is copied and taken off the list before the start, so it cannot come up twice.
    const unsigned last = Session::m_aCamsToRender.length() - 1;
    const MObject camera = Session::m_aCamsToRender[last];
    Session::m_aCamsToRender.remove(last);
    // Begins again at the first frame of the range, in the size of the image just finished.
    if (!Session::startFrameRender(TranslatorBase::m_LoadedRenderLayer, camera,
                                   MTime(Session::m_dAnimStartFrame, MTime::uiUnit()), int(image.width),
                                   int(image.height), Mode::Batch))
        Session::abortRender();
}

// Fetches the final pixels, saves them, and then moves on by one step: to the next layer, else the
// next frame, else the next camera, else the end. Two cameras, three frames and two layers thus
// make twelve images, with the layers changing fastest.
void finishImage(const ImageHeader& image)
{
    if (Session::m_RenderMode != Mode::Batch)
        reportInfo("");
    tell(aboutFrame("render is finished"));
    if (!fetchFinalImage()) {
        Session::abortRender();
        return;
    }
    std::uint64_t layersLeft = 0;
    {
        // A signal to stop waits until the files in place are reported too.
        const HeldSignals held;
        const std::optional<std::vector<MString>> files = saveImages(image);
        if (!files)
            return;
        // Must follow the save, because the file name contains the current layer and this call
        // moves to the next one. It returns how many are still to render, including the one now
        // current, and 0 when the frame is done.
        layersLeft = Session::m_bHasBatchLayersSet ? Session::m_pBatchRenderLayer->setNextBatchLayer() : 0;
        if (Session::m_RenderMode == Mode::Batch)
            reportProgress(*files, percentDone(layersLeft));
    }
    reportRenderTime(image.maxSamples, layersLeft == 0 ? "\n" : "");

    // A Frame render still goes through its layers, but takes no further frame or camera.
    const bool isSequence = Session::m_RenderMode != Mode::Frame;
    // The next layer is already current, so only the clock has to start again.
    if (layersLeft != 0)
        RenderTiming::restart();
    else if (isSequence && !isLastFrame())
        startNextFrame();
    else if (isSequence && Session::m_aCamsToRender.length() > 0)
        startNextCamera(image);
    else
        Session::stopRender(false);
}

} // namespace

void RenderManager::followProgress(const ImageHeader& image)
{
    if (settings.verbose)
        tell(MString("Vantor: Rendered ") + image.samples + " samples out of " + image.maxSamples);
    // Without a target no number of samples completes the image, so nothing is saved or moved on
    // from here.
    if (image.maxSamples == 0)
        return;

    if (image.samples < image.maxSamples) {
        // Only a single frame gets backups, and an interval of 0 turns them off. The result can be
        // ignored because saveImages() has already stopped the session if it failed.
        if (m_RenderMode == RenderMode::Frame && settings.imageSaveInterval > 0 &&
            image.samples >= m_uiNextImageSaveSample)
            saveImages(image);
    } else if (m_RenderMode == RenderMode::Ipr) {
        // IPR stays open after its last sample, waiting for changes, so it reports the time but
        // neither saves nor stops.
        reportRenderTime(image.maxSamples);
    } else if (allPassesFinished()) {
        // Reached when the header has all its samples. Other passes may still lack theirs, in
        // which case the frame is left open and looked at again later.
        finishImage(image);
    } else if (!m_bMayaBatchMode) {
        // Ask again at idle time. In batch mode the wait loop does so, and stays open to an interrupt meanwhile.
        RenderBuffer::fireNewImageEvent();
    }
}
