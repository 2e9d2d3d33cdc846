// Starts a render session, or brings the running one up to date.
#include "core/Mel.h"
#include "core/Report.h"
#include "render/FrameName.h"
#include "render/FrameSequence.h"
#include "render/RenderBuffer.h"
#include "render/RenderManager.h"
#include "render/RenderTiming.h"
#include "settings/NodeLayer.h"
#include "translators/base/TranslatorBase.h"
#include "translators/camera/TranslatorCamera.h"
#include "translators/hair/TranslatorOrnatrix.h"

#include <maya/MAnimControl.h>
#include <vantor/ApiRenderEngine.h>

// The arguments of one start, handed on whole between the session functions. Camera and mode are
// compared with what the running session left in the members, so the comparison has to come before
// those are overwritten.
struct RenderManager::Request {
    double frame() const { return time.as(MTime::uiUnit()); }
    // Counts in Maya's current time unit, as m_dAnimStartFrame and m_dAnimEndFrame do, so that the
    // numbers can be compared.
    bool loadScene() const
    {
        return TranslatorBase::loadScene(renderLayer, camera, NodeVantorSettings::m_Settings.renderSelectedOnly);
    }

    MObject renderLayer;
    MObject camera;
    MTime time;
    int width;
    int height;
    RenderMode::Mode mode;
};

namespace {

constexpr const char* kNoSettingsMessage = "Vantor: Error accessing settings node";
constexpr const char* kNoTargetMessage = "Vantor: Error setting Vantor render target";

bool abortStart()
{
    return RenderManager::abortRender(true);
}

bool abortStart(const char* message)
{
    abortStart();
    return reportError(message);
}

/// The step of a sequence. When it can't be taken, the user hears so before the first frame, unless there is only one.
double frameStep(double first, double end)
{
    const MPlug plug = TranslatorBase::m_RenderGlobalsSettings.findPlug("byFrameStep");
    if (plug.isNull())
        return 1;
    // Maya keeps the step in a float, whose value as a double lies a little off the step that the user typed: 0.3
    // would give frames of 1.300000012 and miss an end at 1.9. The shortest decimal that makes the same float is the
    // one typed.
    const MString typed = decimalName(plug.asFloat());
    const FrameSequence frames{first, end, typed.asDouble()};
    // Null stands for a usable step; otherwise the text completes the sentence of the warning
    // below.
    const char* flaw = frames.flaw();
    if (flaw && first < end)
        reportWarning("Vantor: a frame step of " + typed + " " + flaw +
                      ", so the frames are rendered with a step of 1");
    return flaw ? 1 : frames.step;
}

// The two modes that renderFramesSequence() starts, and so the ones for which it has stored a
// frame range.
bool isSequence(RenderManager::RenderMode::Mode mode)
{
    return mode == RenderManager::RenderMode::Sequence || mode == RenderManager::RenderMode::Batch;
}

/// Nothing is rendered then, which the user would otherwise not hear of.
bool tellOfNoFrames(const MTime& start, const MTime& end)
{
    reportWarning("Vantor: the start frame " + frameName(start.as(MTime::uiUnit())) + " lies after the end frame " +
                  frameName(end.as(MTime::uiUnit())) + ", so no frame is rendered");
    // Counts as success. Both callers ask before they stop anything, so a render that is under way
    // goes on untouched.
    return true;
}

} // namespace

bool RenderManager::startFrameRender(MObject renderLayer, MObject camera, const MTime& time, int width, int height,
                                     RenderMode::Mode mode)
{
    // A viewport render gives way to a session of another kind that is still running, and does so
    // without a message.
    if (mode == RenderMode::Viewport && m_RenderMode != RenderMode::None && !isViewportActive())
        return false;

    const Request request{renderLayer, camera, time, width, height, mode};
    if (!beginBatchLayers(request))
        return false;
    m_uiImageRenderTime = 0;
    RenderTiming::restart();
    // A running session is reused only if the mode is the same and the engine still holds the
    // scene's target. Anything else, such as a target that was detached meanwhile, needs a whole
    // new session.
    return mode == m_RenderMode && isRenderTargetSet() ? updateSession(request) : startSession(request);
}

// Leaves m_stNumBatchLayersToRender at 1 unless an enabled layer node has layers to render, so a
// render without batch layers counts as a single pass. Modes without output never look for the
// node.
bool RenderManager::beginBatchLayers(const Request& request)
{
    endBatchLayers();
    m_stNumBatchLayersToRender = 1;
    if (RenderMode::isOutput(request.mode))
        m_pBatchRenderLayer = NodeVantorSettings::getLayerUserNode(request.camera);
    if (!m_pBatchRenderLayer || !m_pBatchRenderLayer->isEnabled())
        return true;

    const std::size_t count = m_pBatchRenderLayer->initBatchLayersSet();
    if (count == 0)
        return true;
    // Set before the first layer is chosen, so that endBatchLayers() also closes the run when that
    // choice fails.
    m_bHasBatchLayersSet = true;
    m_stNumBatchLayersToRender = count;
    if (m_pBatchRenderLayer->setNextBatchLayer())
        return true;
    endBatchLayers();
    return reportError("Vantor: unknown error when setting batch render layer");
}

void RenderManager::endBatchLayers()
{
    // The flag is set only after the node was found, so the pointer can be used here without a
    // test of its own.
    if (m_bHasBatchLayersSet)
        m_pBatchRenderLayer->endBatchRun();
    m_bHasBatchLayersSet = false;
    m_pBatchRenderLayer = nullptr;
}

// Carries a running session over to another time, camera or size. An output render works with the
// target detached and attaches it again at the end; an interactive one keeps its target and
// returns once the scene is translated.
bool RenderManager::updateSession(const Request& request)
{
    const bool isOutput = RenderMode::isOutput(request.mode);
    if (isOutput) {
        Vantor::ApiRenderEngine::setRenderTargetNode(nullptr);
        if (!NodeVantorSettings::mainInstance())
            return abortStart(kNoSettingsMessage);
        NodeVantorSettings::setFramesSpanToLoad(request.time, true);
    }

    // Another camera brings its own kernel, imager and passes, and must not inherit the last one's images.
    const bool isNewCamera = request.camera != m_CamToRender;
    if (isNewCamera)
        m_RenderBuffer.clear();
    if (isNewCamera || !isOutput)
        useCamera(request.camera);
    // No abortStart() is needed, since setRenderSize() has already aborted and reported when it
    // returns null.
    if (!setRenderSize(request.width, request.height))
        return false;

    // The whole scene is loaded if it is dirty or if the translators last worked for another
    // camera. Otherwise an interactive session translates just the camera, where a result of 0
    // counts as failure.
    if (TranslatorBase::m_bSceneIsDirty || request.camera != TranslatorBase::m_Camera) {
        if (!request.loadScene())
            return abortStart();
    } else if (!isOutput && TranslatorCamera(request.camera).translate() == 0) {
        return abortStart();
    }
    if (!isOutput)
        return true;

    // The time goes to the engine before the target does, so that the attached target starts with
    // the right frame.
    setCurrentFrame(request.frame(), false);
    return setRenderTarget(nullptr) || abortStart(kNoTargetMessage);
}

bool RenderManager::startSession(const Request& request)
{
    const RenderMode::Mode mode = request.mode;
    // Asked before endSession() and the new m_RenderMode, since afterwards the old session can't
    // be asked any more.
    const bool endsViewport = isViewportActive() && mode != RenderMode::Viewport;
    endSession(true);
    m_RenderMode = mode;
    useCamera(request.camera);
    m_RenderBuffer.clear();
    if (endsViewport)
        refreshViewports();

    if (!setRenderSize(request.width, request.height))
        return false;
    if (TranslatorOrnatrix::m_bInitialized &&
        (mode != RenderMode::Viewport || NodeVantorSettings::m_Settings.viewportOrnatrixFullHair))
        runMel("catchQuiet(`OxSetIsRendering(true)`)");

    // Outside a sequence the range is made empty, with its start above its end, so that no frame
    // lies within it. A sequence has stored its range before this call, and it must survive until
    // here.
    if (!isSequence(mode)) {
        m_dAnimStartFrame = std::numeric_limits<double>::max();
        m_dAnimEndFrame = std::numeric_limits<double>::lowest();
    }
    m_uiNextImageSaveSample = NodeVantorSettings::m_Settings.imageSaveInterval;
    // waitForBatchRenderFinishes() loops for as long as this is set, so it has to be clear in an
    // interactive session.
    m_cBatchModeLock = RenderMode::isOutput(mode);
    if (RenderMode::isOutput(mode))
        prepareOutputFolders();
    // Has to follow the new m_RenderMode, which decides whether a movie format is allowed, and to
    // precede startImageCallback(), which picks the tonemapping by the format.
    chooseOutputFormat();

    // setRenderSize() lets such a size pass without an error, so it is refused here.
    // getRenderSizeFromSettings() returns one when the resolution can't be read.
    if (request.width < 1 || request.height < 1)
        return abortStart();
    if (RenderMode::usesRenderView(mode) && !startRenderView(request.camera, request.width, request.height))
        return abortStart();
    return loadSession(request);
}

bool RenderManager::loadSession(const Request& request)
{
    if (!NodeVantorSettings::mainInstance())
        return abortStart(kNoSettingsMessage);
    // An output render moves Maya's own time to the frame before the scene is loaded, so that the
    // translation sees the values of that frame.
    if (RenderMode::isOutput(request.mode) && MAnimControl::currentTime() != request.time)
        MAnimControl::setCurrentTime(request.time);
    NodeVantorSettings::setFramesSpanToLoad(request.time, false);
    startImageCallback();
    if (!request.loadScene())
        return abortStart();

    if (RenderTiming::isRunning())
        reportInfo("");
    RenderTiming::reportTranslation(request.frame(), request.mode == RenderMode::Batch);
    // Comes after the load because it does nothing while the translators have no camera. A
    // sequence skips it, so the marquee does not cut its frames here.
    if (!isSequence(request.mode))
        setupRegionRender(request.width, request.height);
    setCurrentFrame(request.frame(), false);
    // The target is asked for anew, since only the load has told it of the camera's overrides.
    return isRenderTargetSet() || setRenderTarget(nullptr) || abortStart(kNoTargetMessage);
}

// Takes the cameras from the end of the list: of A, B and C, C is rendered now, while A and B stay
// in m_aCamsToRender.
bool RenderManager::renderFramesSequence(const MObject& renderLayer, const MObjectArray& cameras, const MTime& start,
                                         const MTime& end, int width, int height, bool toRenderView)
{
    if (start > end)
        return tellOfNoFrames(start, end);
    if (cameras.length() == 0)
        return stopRender(false);

    const unsigned last = cameras.length() - 1;
    const MObject camera = cameras[last];
    m_aCamsToRender = cameras;
    m_aCamsToRender.remove(last);
    return renderFramesSequence(renderLayer, camera, start, end, width, height, toRenderView);
}

bool RenderManager::renderFramesSequence(const MObject& renderLayer, const MObject& camera, const MTime& start,
                                         const MTime& end, int width, int height, bool toRenderView)
{
    if (start > end)
        return tellOfNoFrames(start, end);
    // The old render is stopped before the new range is stored, so that its end still meets its
    // own range and step.
    stopRender(false);
    m_dAnimStartFrame = start.as(MTime::uiUnit());
    m_dAnimEndFrame = end.as(MTime::uiUnit());
    m_dFrameStep = frameStep(m_dAnimStartFrame, m_dAnimEndFrame);
    return startFrameRender(renderLayer, camera, start, width, height,
                            toRenderView ? RenderMode::Sequence : RenderMode::Batch);
}
