/*
 * Measures how long a verbose render takes to translate the scene, and reports it along with the
 * Maya calls that used up much of that time. A call of restart stamps the start, and
 * reportTranslation later compares the clock with it. A start time of zero means that nothing is
 * measured, which silences the report. The totals of slow calls live in static counters of the
 * translators, so restart has to come before the translation and the report after it.
 */
#include "render/RenderTiming.h"

#include "core/Mel.h"
#include "core/Report.h"
#include "core/Utils.h"
#include "render/FrameName.h"
#include "render/RenderManager.h"
#include "translators/camera/TranslatorTransform.h"
#include "translators/geometry/TranslatorInstancer.h"
#include "translators/hair/TranslatorFluid.h"
#include "translators/hair/TranslatorOrnatrix.h"
#include "translators/hair/TranslatorPfxGeo.h"
#include "translators/hair/TranslatorXgen.h"

#include <cstdio>

namespace {

// A reference, so a change of the settings is seen at the next call.
const SettingsValues& settings = NodeVantorSettings::m_Settings;

/// A call of Maya's that can take most of a translation's time.
struct SlowCall {
    // Refers to the translator's own counter, which lets the table both read and reset it.
    std::uint64_t& milliseconds;
    const char* text;
};

const SlowCall kSlowCalls[] = {
    {TranslatorInstancer::m_ullMayaApiInefficiencyTime,
     "Instancers translation: total time taken by MFnInstancer::allInstances() call:"},
    {TranslatorPfxGeo::m_ullMayaApiInefficiencyTime,
     "PFX geo translation: total time taken by MFnPfxGeometry::getLineData() call:"},
    {TranslatorFluid::m_ullMayaApiInefficiencyTime,
     "Fluid shading translation: total time taken by sampling \"outTransparency\" values for all voxels "
     "positions:"},
    {TranslatorOrnatrix::m_ullMayaApiInefficiencyTime,
     "Ornatrix geo translation: total time taken by IHair::GetStrandPointCounts() and "
     "IHair::GetStrandFirstVertexIndices() calls:"},
    {TranslatorXgen::m_ullMayaApiInefficiencyTime, "Xgen geo translation: total time taken by inefficient API calls:"},
    {TranslatorTransform::m_ullMayaApiInefficiencyTime,
     "Transforms translation: total time taken by MPlug::asMDataHandle() call for \"matrix\" plug:"},
};

void printVerboseTiming(std::uint64_t translationMilliseconds)
{
    for (const SlowCall& call : kSlowCalls) {
        // Only a call that took more than a quarter is listed: of 10,000 ms, one above 2,500. A
        // counter at zero is never listed, however short the translation.
        if (call.milliseconds > translationMilliseconds / 4)
            reportInfo(MString("Vantor:    Inefficient Maya API calls, ") + call.text +
                       RenderTiming::durationText(call.milliseconds));
    }
}

} // namespace

MString RenderTiming::durationText(std::uint64_t milliseconds)
{
    constexpr unsigned second = 1000, minute = 60 * second, hour = 60 * minute;
    const auto hours = static_cast<unsigned>(milliseconds / hour);
    // Less than an hour, so it fits an unsigned however long the whole time is.
    const auto rest = static_cast<unsigned>(milliseconds % hour);

    MString text;
    if (hours > 0)
        text += MString(" ") + hours + " hrs";
    if (rest >= minute)
        text += MString(" ") + rest / minute + " min.";
    char seconds[32];
    // Milliseconds are padded to three digits, or 7 ms would read like 700. Hours and minutes are
    // left out when zero: 60,007 gives " 1 min. 0:007 sec."
    std::snprintf(seconds, sizeof seconds, " %u:%03u sec.", rest % minute / second, rest % second);
    return text + seconds;
}

void RenderTiming::restart()
{
    // Without this the totals of an earlier translation would count towards the next.
    if (settings.verbose && settings.verboseMayaApi) {
        for (const SlowCall& call : kSlowCalls)
            call.milliseconds = 0;
    }
    RenderManager::m_ullRenderStartTime = settings.verbose ? Utils::timeMicroseconds() : 0;
}

bool RenderTiming::isRunning()
{
    return settings.verbose && RenderManager::m_ullRenderStartTime != 0;
}

std::uint64_t RenderTiming::elapsedMilliseconds()
{
    // The clock runs in microseconds. Meaningful only while isRunning holds, since a start of zero
    // would give the clock's own reading.
    return (Utils::timeMicroseconds() - RenderManager::m_ullRenderStartTime) / 1000;
}

void RenderTiming::reportTranslation(double frame, bool asScript)
{
    if (!isRunning())
        return;
    // Taken once, so the reported time and the limit for slow calls agree.
    const std::uint64_t elapsed = elapsedMilliseconds();
    // No blank after "in", as durationText begins with one.
    const MString text = "scene translated in" + durationText(elapsed);
    if (asScript)
        runMel("print(" + melQuote("\nVantor: frame " + frameName(frame) + ": " + text + "\n") + ")");
    else
        reportInfo("Vantor: " + text);
    if (settings.verboseMayaApi)
        printVerboseTiming(elapsed);
}
