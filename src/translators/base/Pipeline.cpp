// The protocol by which every kind of translator is run: create, sample, link, compile.
#include "core/Report.h"
#include "core/Scoped.h"
#include "nodes/base/Plugs.h"
#include "render/FrameName.h"
#include "settings/NodeVantorSettings.h"
#include "translators/base/EngineTree.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MAnimControl.h>
#include <maya/MAnimUtil.h>
#include <vantor/ApiNode.h>

#include <algorithm>
#include <cmath>

namespace {

const SettingsValues& settings = NodeVantorSettings::m_Settings;

// A rate of 0 or less asks for the default, and a negative default becomes 0. With a default of 4,
// a rate of 2 stays 2 and 0 gives 4.
int orDefaultSamples(int samplesPerFrame)
{
    return samplesPerFrame > 0 ? samplesPerFrame : std::max(settings.defaultSamplesPerFrame, 0);
}

} // namespace

// Runs one object through the whole protocol. Gives 1 when it was translated, 0 on failure, and -1
// when the node is null or not dirty, so that there was nothing to do.
int TranslatorBase::translate()
{
    if (m_Node.isNull() || !takeDirtyFlag())
        return -1;

    const ScopedFlag ignoreTime(NodeVantorSettings::m_cIgnoreTimeChangedCallback);
    const ScopedFlag ignoreEdits(m_cIgnoreNodeDirtyCallback);
    const MTime now = MAnimControl::currentTime();
    bool needsData = false;
    if (!createVantorNode(needsData))
        return 0;

    const bool translated = !isSampled() ? translateHidden()
                            : needsData  ? translateSampled(now)
                                         : translateWithoutData(now.as(MTime::uiUnit()));
    // Worked out before release() clears the collected data, because the comparison needs
    // m_pVntNode.
    const bool isInstancersOwn = m_Node.hasFn(MFn::kInstancer) && m_pVntNode == getVntNode(m_Node);
    release();
    if (translated)
        ++m_uiObjectsTranslated;
    if (translated && isInstancersOwn)
        translatePlacementBelow(m_Node);
    return translated ? 1 : 0;
}

bool TranslatorBase::takeDirtyFlag() const
{
    bool dirty = false;
    // The flag goes in by reference as the new state, clean, and comes back as the state before.
    // The call is made even when the whole scene is dirty, so the node's own flag is cleared then
    // too.
    setNodeDirty(m_Node, dirty);
    return dirty || m_bSceneIsDirty;
}

bool TranslatorBase::isSampled() const
{
    // A hidden transform is sampled all the same, so that its placement hides what is below it. An instancer's own
    // engine node is not such a placement.
    return m_bIsVisible ||
           (m_Node.hasFn(MFn::kTransform) && m_pVntNode && m_pVntNode->type() == Vantor::Type::Placement);
}

int TranslatorBase::animatorDataMode() const
{
    return alwaysLoadAnimation()
               ? AnimatorDataMode::ForceLoad
               : Plugs::valueOr<int>(m_CommonPlugs[CommonAttr::ForceAnim], AnimatorDataMode::DontLoad);
}

bool TranslatorBase::mayBeAnimated() const
{
    // This only says that animation is allowed. Automatic passes as well, and translateSampled()
    // then checks it against the node's own range.
    return settings.spanStartFrame <= settings.spanEndFrame &&
           (!settings.cameraAnimOnly || m_Node.hasFn(MFn::kCamera)) && animatorDataMode() != AnimatorDataMode::DontLoad;
}

int TranslatorBase::samplesPerFrame() const
{
    return orDefaultSamples(Plugs::valueOr(m_CommonPlugs[CommonAttr::SamplesPerFrame], 1));
}

bool TranslatorBase::samplesPerFrameAt(double frame, int& count) const
{
    const MStatus status = m_CommonPlugs[CommonAttr::SamplesPerFrame].getValue(count, contextAt(frame));
    if (!status)
        return reportError("Vantor: Error during animation translation of \"vntSampPerFrame\" plug of node " +
                               inQuotes(m_NodeName) + " (frame: " + frameName(frame) + "): ",
                           status);
    count = orDefaultSamples(count);
    return true;
}

bool TranslatorBase::translateHidden()
{
    // Zero samples make compileObjectLayer() load defaults. finishTranslation() is left out, so
    // the parent links are not touched.
    m_uiSamplesCnt = m_uiFramesCnt = 0;
    return compileAll();
}

bool TranslatorBase::translateWithoutData(double frame)
{
    // Set first, because prepareObjectLayerData() sizes its arrays by this count. Only the object
    // layer is sampled on this path; compile() is not called.
    m_uiSamplesCnt = m_uiFramesCnt = 1;
    if (!finishTranslation())
        return false;
    prepareObjectLayerData();
    sampleObjectLayerData(frame, 0);
    compileObjectLayer();
    EngineTree::pushChange();
    return true;
}

bool TranslatorBase::translateSampled(const MTime& now)
{
    FrameRange range{settings.spanStartFrame, settings.spanEndFrame, settings.spanStartFrame, settings.spanEndFrame};
    bool animated = mayBeAnimated();
    if (animated && animatorDataMode() == AnimatorDataMode::Automatic) {
        // isNodeAnimated() narrows the range to the object's own, which then has to meet the span.
        // For a span of 1 to 10, a range of 5 to 20 does, while an object with 12 to 20 is
        // translated as a still one. In the other modes the range stays the whole span.
        animated = isNodeAnimated(m_Node, range.objectStart, range.objectEnd, false) &&
                   range.objectStart <= range.end && range.start <= range.objectEnd;
        if (animated && range.objectStart > range.objectEnd)
            return reportError("Vantor: Unexpected error during translation of node: " + inQuotes(m_NodeName));
    }
    if (animated)
        return translateAnimated(samplesPerFrame(), range);
    return translateNotAnimated(
        m_bMayaBatchMode && range.start <= range.end ? MTime(settings.openingFrame, MTime::uiUnit()) : now);
}

bool TranslatorBase::translateAnimated(int samplesPerFrame, const FrameRange& range)
{
    const MPlug& plug = m_CommonPlugs[CommonAttr::SamplesPerFrame];
    const bool samplesPerFrameAnimated = !plug.isNull() && MAnimUtil::isAnimated(plug, false);
    // Each step needs the one before: the count sizes the arrays, beginSampling() prepares them,
    // takeSamples() fills them and endSampling() uses them. The first failure stops the chain.
    return calculateTotalSamplesCnt(samplesPerFrameAnimated, samplesPerFrame, range) && beginSampling() &&
           takeSamples(samplesPerFrameAnimated, samplesPerFrame, range) && endSampling();
}

bool TranslatorBase::translateNotAnimated(const MTime& time)
{
    m_uiSamplesCnt = m_uiFramesCnt = 1;
    if (!beginSampling() || !takeSample(time.as(MTime::uiUnit()), 0))
        return false;
    // takeSample() has just written times[0], so the list can be emptied only now. A still object
    // goes on to compile without sample times.
    m_TimeSampling.times.clear();
    return endSampling();
}

bool TranslatorBase::calculateTotalSamplesCnt(bool samplesPerFrameAnimated, int samplesPerFrame,
                                              const FrameRange& range)
{
    const double length = range.objectEnd - range.objectStart;
    // For a span of 1 to 10, an object range of 3 to 6.5 and 2 samples per frame, the length of
    // 3.5 gives 3 + 1 = 4 frames. They make 8 samples, and one holding sample at each end brings
    // the total to 10.
    m_uiFramesCnt = length >= 0 ? static_cast<std::size_t>(std::floor(length)) + 1 : 0;
    // The object holds still at each end of the span that its own range does not reach.
    m_uiSamplesCnt = (range.objectStart > range.start) + (range.end > range.objectEnd);
    for (std::size_t k = 0; k < m_uiFramesCnt; ++k) {
        if (samplesPerFrameAnimated && !samplesPerFrameAt(range.objectStart + k, samplesPerFrame))
            return false;
        m_uiSamplesCnt += samplesPerFrame;
    }
    // Reached, for example, when the rate is 0 and the object's range covers the span, so that no
    // end needs a holding sample.
    if (m_uiSamplesCnt == 0)
        return reportError("Vantor: Error during animation translation of node: " + inQuotes(m_NodeName) +
                           " (no samples to translate)");
    return true;
}

// Needs the final m_uiSamplesCnt, since the times and the object layer's arrays take their size
// from it. The fresh ApiTimeSampling drops what an earlier run left behind.
bool TranslatorBase::beginSampling()
{
    prepareObjectLayerData();
    m_TimeSampling = Vantor::ApiTimeSampling();
    m_TimeSampling.times.resize(m_uiSamplesCnt);
    return preSamplingProcessing();
}

bool TranslatorBase::takeSample(double frame, std::size_t index)
{
    // Frames count in Maya's UI time unit, but the times are kept in seconds: at 24 frames per
    // second, frame 12 becomes 0.5.
    m_TimeSampling.times[index] = static_cast<float>(MTime(frame, MTime::uiUnit()).as(MTime::kSeconds));
    if (!processOneSample(frame, index))
        return false;
    sampleObjectLayerData(frame, index);
    return true;
}

bool TranslatorBase::takeSamples(bool samplesPerFrameAnimated, int samplesPerFrame, const FrameRange& range)
{
    // The frames are listed in full before the first sample is taken, so that their number can be
    // compared with the one the arrays were sized for. This loop has to follow the same rules as
    // calculateTotalSamplesCnt().
    std::vector<double> frames;
    if (range.objectStart > range.start)
        frames.push_back(range.start);
    for (std::size_t k = 0; k < m_uiFramesCnt; ++k) {
        // Starts again from the whole frame each time, so rounding errors of the added fractions
        // stay within one frame.
        double frame = range.objectStart + k;
        if (samplesPerFrameAnimated && !samplesPerFrameAt(frame, samplesPerFrame))
            return false;
        for (int i = 0; i < samplesPerFrame; ++i, frame += 1.0 / samplesPerFrame)
            frames.push_back(frame);
    }
    // A span that ends between two frames can end before the object's last sample, and the times must ascend.
    if (range.end > range.objectEnd)
        frames.push_back(frames.empty() ? range.end : std::max(range.end, frames.back()));

    // takeSample() writes by index, so a longer list would run past the end of the arrays.
    if (frames.size() != m_uiSamplesCnt)
        return reportError("Vantor: Unexpected error during animation translation of node: " + inQuotes(m_NodeName) +
                           ": samples count mismatch");
    for (std::size_t index = 0; index < frames.size(); ++index) {
        if (!takeSample(frames[index], index))
            return false;
    }
    return true;
}

// Only a failure of finishTranslation() gives false. A node that does not compile is reported and
// still counts as translated.
bool TranslatorBase::endSampling()
{
    if (!finishTranslation())
        return false;
    // One object that the engine refuses is no reason to give up the others.
    if (!compileAll())
        reportError("Vantor: Error compiling node: " + inQuotes(m_NodeName));
    return true;
}

bool TranslatorBase::finishTranslation()
{
    // Without an engine node there is nothing to finish or link, and that is no failure.
    if (!m_pVntNode)
        return true;
    if (!postSamplingProcessing() || !generateShaderMapNodes())
        return false;
    // Linking comes last, so a failure in either step above leaves the parent links as they were.
    connectToParentTransforms(geometryItem(), m_Node);
    return true;
}

bool TranslatorBase::compileAll()
{
    // The object layer is compiled only after the node itself, and the change is pushed only when
    // both have succeeded.
    if (!compile() || (m_bHasObjectLayer && !compileObjectLayer()))
        return false;
    EngineTree::pushChange();
    return true;
}

void TranslatorBase::release()
{
    clearCollectedBaseData();
    clearCollectedData();
}
