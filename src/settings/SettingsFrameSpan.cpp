// Chooses the frames that the engine holds, and follows Maya's current time. Frames are in Maya's UI time unit.
#include "core/IdleEvent.h"
#include "nodes/base/Sampling.h"
#include "render/RenderManager.h"
#include "settings/NodeVantorSettings.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MAnimControl.h>
#include <maya/MUserEventMessage.h>
#include <vantor/ApiChangeManager.h>

#include <algorithm>
#include <cmath>

namespace {

using Settings = NodeVantorSettings;

SettingsValues& block = Settings::m_Settings;

IdleEvents g_TimeChange("idle");
/// The idle event has to bring the running render to the current frame.
bool g_bFrameOwed = false;
/// The translators passed over an edit of a rendered object while the change was pending, so the idle event has to
/// reload even when the frame is the same.
bool g_bEditsPassedOver = false;

struct Frames {
    double first;
    double last;

    bool contains(const Frames& other) const { return first <= other.first && other.last <= last; }
    bool operator==(const Frames&) const = default;
};

constexpr Frames kNoSpan{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};

double inFrames(const MTime& time)
{
    return time.as(MTime::uiUnit());
}

Frames loadedSpan()
{
    return {block.spanStartFrame, block.spanEndFrame};
}

/// Whether the loaded span samples the frames where `span` would: the engine samples whole frames from a span's start,
/// so that a start a fraction of a frame off shows every time between two samples, a whole frame too.
bool samplesAlike(const Frames& span)
{
    const double offset = span.first - block.spanStartFrame;
    return offset == std::floor(offset);
}

void setLoadedSpan(const Frames& span)
{
    block.spanStartFrame = span.first;
    block.spanEndFrame = span.last;
}

/// Whole frames around the frame, so that each whole frame shows its own time and a time between two of them is blended
/// from them; without any the engine holds the frame's own time alone. Centred on the frame for a user, who scrubs
/// both ways. A batch render only goes forward.
Frames preCachedFrames(double frame, const Frames& range)
{
    const int width = block.framesToPreCache;
    if (width == 0)
        return {frame, frame};
    const double whole = std::floor(frame);
    const int behind = block.interactive ? width / 2 : 0;
    Frames frames{whole - behind, whole + (width - behind)};
    if (frames.first < range.first)
        frames = {range.first, std::min(range.last, range.first + width)};
    else if (frames.last > range.last)
        frames = {std::max(range.first, range.last - width), range.last};
    if (!block.interactive)
        frames.first = std::max(frames.first, whole);
    return frames;
}

/// The whole frames that the shutter needs when it opens at `frame`. The time slider's range has no say in what a
/// picture shows, so it bounds the shutter no more than the frame.
Frames shutterFrames(double frame)
{
    const double open = block.shutterPercent / 100.0;
    if (open <= 0)
        return {frame, frame};

    const auto before = [frame](double length) { return std::floor(frame - length); };
    const auto after = [frame](double length) { return std::ceil(frame + length); };
    switch (block.shutterAlignment) {
    case SettingsValues::ShutterBefore: return {before(open), frame};
    case SettingsValues::ShutterSymmetric: return {before(open / 2), after(open / 2)};
    default: return {frame, after(open)}; // the engine takes any other value for "after" too
    }
}

/// The whole frames of Maya's playback range, widened just so far as to hold the whole frames on each side of a frame
/// outside it: the pre-cache fits into that.
Frames rangeAround(double frame)
{
    return {std::min(std::ceil(inFrames(MAnimControl::minTime())), std::floor(frame)),
            std::max(std::floor(inFrames(MAnimControl::maxTime())), std::ceil(frame))};
}

void dropSpan()
{
    if (loadedSpan() == kNoSpan)
        return;
    setLoadedSpan(kNoSpan);
    if (!TranslatorBase::m_bSceneIsDirty)
        TranslatorBase::setSceneDirty(false);
}

/// A batch render moves Maya to the span's opening frame when the span moves on: objects that are not sampled over the
/// span show the time that Maya stands at.
void replaceSpan(const Frames& span, double opening, bool sceneDirtyOnly)
{
    // A scene's first span leaves the time alone: it is the frame that a batch render of one image is to show.
    const bool startMoved = loadedSpan() != kNoSpan && span.first != block.spanStartFrame;
    setLoadedSpan(span);
    block.openingFrame = opening;
    Settings::fillSettingsSampling();
    TranslatorBase::setSceneDirty(sceneDirtyOnly);
    Settings::refreshVantorNodes();
    if (Settings::m_bMayaBatchMode && Settings::mainInstance() && startMoved &&
        inFrames(MAnimControl::currentTime()) != opening)
        MAnimControl::setCurrentTime(MTime(opening, MTime::uiUnit()));
}

void moveRenderTo(double frame)
{
    if (TranslatorBase::m_bSceneIsDirty) {
        Settings::refreshVantorNodes();
        TranslatorBase::loadScene();
    }
    RenderManager::setCurrentFrame(frame, false);
    Vantor::ApiChangeManager::update();
}

void idleEventCallback()
{
    const double frame = inFrames(MAnimControl::currentTime());
    const bool frameOwed = std::exchange(g_bFrameOwed, false) && frame != RenderManager::m_dCurrentFrame;
    const bool editsPassedOver = std::exchange(g_bEditsPassedOver, false);
    if ((frameOwed || editsPassedOver) && Settings::mainInstance() && RenderManager::isRendering()) {
        TranslatorBase::setSceneDirty(true);
        moveRenderTo(frame);
    }
    block.timeChangePending = false;
}

} // namespace

bool NodeVantorSettings::setFramesSpanToLoad(const MTime& time, bool sceneDirtyOnly)
{
    const double frame = inFrames(time);
    const bool frameChanged = std::exchange(block.loadedFrame, frame) != frame;
    if (isSceneBeingRead()) {
        dropSpan();
        return false;
    }

    static int iPrevFramesToCache = block.framesToPreCache;
    const Frames range = rangeAround(frame);
    const Frames cached = preCachedFrames(frame, range);
    const Frames needed = shutterFrames(frame);
    Frames span{std::min(cached.first, needed.first), std::max(cached.last, needed.last)};
    // The engine holds whole frames from the span's start, which lies at a fraction of a frame where no frames are
    // pre-cached: as many as reach the end of the shutter.
    span.last = std::max(span.last, span.first + std::ceil(needed.last - span.first));

    // A step inside the loaded span needs no new one where the span samples the frames that a new one would; without
    // pre-cached frames that is the frame itself. A change of settings at the same frame always needs one.
    const bool isStepInside = (frameChanged || sceneDirtyOnly) && loadedSpan().contains(needed) && samplesAlike(span) &&
                              block.framesToPreCache == iPrevFramesToCache;
    if (span == loadedSpan() || isStepInside) {
        // A render starts this way. Its nodes have not heard of a span that was replaced while nothing rendered.
        if (!sceneDirtyOnly)
            refreshVantorNodes();
        return false;
    }

    iPrevFramesToCache = block.framesToPreCache;
    replaceSpan(span, needed.first, sceneDirtyOnly);
    return true;
}

void NodeVantorSettings::forgetFrameSpan()
{
    setLoadedSpan(kNoSpan);
}

void NodeVantorSettings::fillSettingsSampling()
{
    Vantor::ApiTimeSampling sampling;
    for (const double frame : FrameWindow::current().sampleTimes())
        sampling.times.push_back(static_cast<float>(MTime(frame, MTime::uiUnit()).as(MTime::kSeconds)));
    block.timeSampling = std::move(sampling);
}

void NodeVantorSettings::refreshVantorNodes()
{
    if (mainInstance() && RenderManager::isRendering())
        MUserEventMessage::postUserEvent(m_szRefreshEvent);
}

void NodeVantorSettings::timeChangedCallback(MTime& time, void* self)
{
    if (m_cIgnoreTimeChangedCallback || static_cast<NodeVantorSettings*>(self)->isUnusedNode())
        return;

    block.timeChangePending = true;
    setFramesSpanToLoad(time, true);
    if (!RenderManager::isRendering()) {
        TranslatorBase::setSceneDirty(true);
    } else {
        // Without pre-cached frames every step is a reload, so a run of them is left to one idle event.
        if (block.framesToPreCache != 0 || MAnimControl::isScrubbing())
            moveRenderTo(inFrames(time));
        if (block.framesToPreCache == 0)
            g_bFrameOwed = true;
    }
    if (!g_TimeChange.postOnce(idleEventCallback))
        idleEventCallback(); // the translators would otherwise ignore every edit from now on
}

void NodeVantorSettings::passOverEdit()
{
    // The edit leaves no mark on its object, so whichever load comes first has to take in the whole scene: this
    // change's own at idle time, or that of a render started before Maya is idle.
    g_bEditsPassedOver = true;
    TranslatorBase::setSceneDirty(true);
}

void NodeVantorSettings::settleTimeChange()
{
    block.timeChangePending = false;
    g_bEditsPassedOver = false;
}

void NodeVantorSettings::cancelTimeChange()
{
    g_TimeChange.cancel();
    g_bFrameOwed = false;
    g_bEditsPassedOver = false;
    block.timeChangePending = false;
}
