/*
 * Works in three stages that have to run in this order. createAll() finishes each object that
 * needs one sample or none at once and groups the others by samples per frame. sampleAll() then
 * steps the time through the span and lets a whole group sample at each stop, and compileAll()
 * finishes what was sampled. Members of a group share the span and the rate, hence also the sample
 * count, which sampleGroup() relies on. A failure or an interrupt is passed up as false and keeps
 * the later stages from running.
 */
#include "translators/base/MovingTimePass.h"

#include "core/Report.h"
#include "core/Scoped.h"
#include "render/FrameName.h"
#include "settings/NodeVantorSettings.h"
#include "translators/base/PassObjects.h"
#include "translators/base/SampleReading.h"
#include "translators/base/TranslatorKinds.h"

#include <maya/MAnimControl.h>

namespace {

/// Objects are counted as translate() counts them, so that a load can tell whether the camera pass did anything.
bool counted(bool translated)
{
    TranslatorBase::m_uiObjectsTranslated += translated;
    return translated;
}

} // namespace

bool MovingTimePass::translateAnimationIdiots(TranslatorBase& prototype, const TranslationPass& pass)
{
    std::vector<MDagPath> paths;
    if (!PassObjects::collect(pass, paths))
        return false;
    if (paths.empty())
        return true;

    const ScopedFlag ignoreTime(NodeVantorSettings::m_cIgnoreTimeChangedCallback);
    const ScopedFlag ignoreEdits(TranslatorBase::m_cIgnoreNodeDirtyCallback);
    MovingTimePass self(pass);
    if (!self.createAll(prototype, paths))
        return false;
    if (self.m_Groups.empty())
        return true;
    const bool sampled = self.sampleAll();
    // restoreTime() stands first because && stops at the first false: the time goes back even
    // after sampling failed, while compiling needs both to have succeeded.
    return self.restoreTime() && sampled && self.compileAll();
}

MovingTimePass::MovingTimePass(const TranslationPass& pass)
    : m_Pass(pass), m_EntryTime(MAnimControl::currentTime()), m_dStart(NodeVantorSettings::m_Settings.spanStartFrame),
      m_dEnd(NodeVantorSettings::m_Settings.spanEndFrame), m_Progress(pass.typeName)
{
}

bool MovingTimePass::createAll(TranslatorBase& prototype, const std::vector<MDagPath>& paths)
{
    m_Progress.beginStage(", stage #1...", paths.size());
    for (const MDagPath& path : paths) {
        if (m_Progress.isInterrupted())
            return false;
        if (PassObjects::admit(m_Pass, path, true) && !start(prototype.create(path.node()), path))
            return false;
        m_Progress.advance();
    }
    return true;
}

/// Translates an object that needs one sample or none, and puts any other into its group.
bool MovingTimePass::start(Translator translator, const MDagPath& path)
{
    // The dirty flag is taken last, so an object that an earlier test turns away keeps it.
    if (!translator || translator->m_Node.isNull() || !translator->isObjectAnimationIdiot() ||
        !translator->takeDirtyFlag())
        return true;

    bool needsData = false;
    if (!translator->createVantorNode(needsData))
        return false;
    if (!translator->isSampled()) {
        PassObjects::note(path, " is an invisible object, skipping...");
        return counted(translator->translateHidden());
    }
    if (!needsData)
        return counted(translator->translateWithoutData(m_EntryTime.as(MTime::uiUnit())));
    if (!isAnimated(*translator))
        return counted(translator->translateNotAnimated(m_EntryTime));

    const int samplesPerFrame = translator->samplesPerFrame();
    // The object's range is the whole span, so no holding samples are added: a span of 1 to 10 at
    // 2 samples per frame gives 20. A count of 0 fails, so the divisions in sampleGroup() never
    // meet a rate of 0.
    if (!translator->calculateTotalSamplesCnt(false, samplesPerFrame, {m_dStart, m_dEnd, m_dStart, m_dEnd}) ||
        !translator->beginSampling())
        return false;
    ++m_uiTranslators;
    // Read before the move below, which leaves the pointer null.
    m_uiSamples += translator->m_uiSamplesCnt;
    m_Groups[samplesPerFrame].push_back(std::move(translator));
    return true;
}

/// Sampling geometry is costly, so here it has to be asked for. Everything else is sampled without looking for keys.
bool MovingTimePass::isAnimated(const TranslatorBase& translator) const
{
    const MFn::Type type = m_Pass.type;
    const bool isCostly =
        type == MFn::kMesh || type == MFn::kSubdiv || type == MFn::kFluid || type == MFn::kPfxGeometry;
    // A mesh in Automatic mode thus gets one sample at the entry time, while an object of another
    // type in that mode is sampled over the whole span.
    return translator.mayBeAnimated() && !(isCostly && translator.animatorDataMode() == AnimatorDataMode::Automatic);
}

bool MovingTimePass::sampleAll()
{
    m_Progress.beginStage(", stage #2...", m_uiSamples);
    for (const auto& [samplesPerFrame, group] : m_Groups) {
        if (!sampleGroup(group, samplesPerFrame))
            return false;
    }
    return true;
}

bool MovingTimePass::sampleGroup(const Group& group, int samplesPerFrame)
{
    double frame = 0;
    for (std::size_t index = 0; index < group.front()->m_uiSamplesCnt; ++index) {
        // Whole frames are computed afresh from the start, so that rounding errors of the added
        // fractions do not pile up over the span. From frame 1 at 4 samples per frame, indices 0
        // to 5 give 1, 1.25, 1.5, 1.75, 2 and 2.25.
        frame = index % samplesPerFrame == 0 ? m_dStart + index / samplesPerFrame : frame + 1.0 / samplesPerFrame;
        if (const MStatus status = moveTimeTo(MTime(frame, MTime::uiUnit())); !status)
            return reportError("Vantor: Error setting current subframe " + frameName(frame) + ": ", status);

        for (const Translator& translator : group) {
            const ScopedFlag timeIsMoved(translator->m_bSampledByMovingTime);
            if (m_Progress.isInterrupted() || !translator->takeSample(frame, index))
                return false;
            m_Progress.advance();
        }
    }
    return true;
}

bool MovingTimePass::restoreTime() const
{
    return checked(moveTimeTo(m_EntryTime),
                   "Vantor: Error setting back the initial frame " + frameName(m_EntryTime.as(MTime::uiUnit())) + ": ");
}

bool MovingTimePass::compileAll()
{
    m_Progress.beginStage(", stage #3...", m_uiTranslators);
    bool allFinished = true;
    for (auto& [samplesPerFrame, group] : m_Groups) {
        for (Translator& translator : group) {
            if (m_Progress.isInterrupted() || !counted(translator->endSampling())) {
                allFinished = false;
                break;
            }
            // Frees the translator and its samples now instead of holding them until the pass
            // ends.
            translator.reset();
            m_Progress.advance();
        }
    }
    return allFinished;
}
