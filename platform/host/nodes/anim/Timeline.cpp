/*
 * Keeps the scene's clock and playback range in one shared Timeline, and offers them through free
 * functions and MAnimControl. The current time is no variable of its own but the stored value of
 * the clock's outTime. Setting that plug dirties the curves through the dependents of the time
 * type, and the plugSet handler then announces the change. Evaluation in a context with its own
 * time bypasses the clock. The time types must be registered before a clock can exist.
 */
#include "nodes/anim/Timeline.h"

#include "graph/AttributeBuilder.h"
#include "graph/Graph.h"
#include "graph/Host.h"
#include "nodes/BuiltinTypes.h"
#include "nodes/anim/AnimCurve.h"

#include <maya/MAnimControl.h>

#include <utility>

namespace host {
namespace {

// The plug is null before the first time node is created and after the clock is removed.
struct Timeline {
    Playback playback;
    Plug outTime;
};

MTime inUiUnit(MTime time)
{
    time.setUnit(MTime::uiUnit());
    return time;
}

/// What drives the scene's time warp. Null while that is off.
Plug warpPlug()
{
    // Also null when there is no clock or nothing is connected to timewarpIn_Raw.
    const Node* clock = timePlug().node;
    return clock && clock->plug("enableTimewarp").stored().toBool() ? clock->plug("timewarpIn_Raw").source() : Plug();
}

void addTimeType(NodeTypes& types)
{
    NodeType& type = types.add("time", "node", MFn::kTime);
    addAll(type, {attr::time("outTime", "o", 1), attr::time("unwarpedTime", "unw", 1),
                  attr::boolean("enableTimewarp", "etw"), attr::time("timewarpIn_Raw", "twir")});
    type.affects({}, {"outTime"});
    type.compute = [](const Plug& plug, const Block& block) {
        // The answer comes from the context or the clock, so a second time node shows the clock's
        // time too.
        block.set(plug, currentTime(block.context));
        return true;
    };
    // The scene's first time node is the clock.
    type.created = [](Node& node) {
        // Replaces the whole Timeline, so a new clock also brings back the default playback range,
        // 1 to 120 within 1 to 200.
        if (!timePlug())
            service<Timeline>() = {.outTime = node.plug("outTime")};
    };
    // Curves follow the clock without a connection.
    type.dependents = [](const Plug& plug, std::vector<Plug>& dependents) {
        // Switching the warp or changing its input alters the time at which curves play, just as
        // moving the clock does.
        const bool isWarpInput = plug == plug.node->plug("enableTimewarp") || plug == plug.node->plug("timewarpIn_Raw");
        if (plug != timePlug() && !isWarpInput)
            return;
        // The curve that drives the warp is left out when a warp input changes: it plays at the
        // unbent time, and its output is what feeds that input. When the clock moves, it is
        // dirtied with the rest.
        for (const Node* curve : timeDrivenCurves())
            if (!isWarpInput || curve != warpPlug().node)
                dependents.push_back(curve->plug("output"));
    };
}

void addUnitConversionType(NodeTypes& types)
{
    NodeType& type = types.add("unitConversion", "node", MFn::kUnitConversion);
    addAll(type, {attr::generic("input", "i"), attr::real("conversionFactor", "cf", 1),
                  attr::generic("output", "o").output()});
    dependOnAll(type, {"output"});
    type.compute = [](const Plug& plug, const Block& block) {
        block.set(plug, block.get("input").toDouble() * block.get("conversionFactor").toDouble());
        return true;
    };
}

} // namespace

void registerTimeTypes(NodeTypes& types)
{
    addTimeType(types);
    addUnitConversionType(types);
    // The event hangs on the plug and not on setCurrentTime, so setting outTime by another route
    // announces itself as well.
    graph().plugSet.connect([](const Plug& plug) {
        if (plug == timePlug())
            instance().emitEvent("timeChanged");
    });
    // Forgetting the removed clock lets the next time node that is created take its place.
    graph().nodeRemoved.connect([](const Node& node) {
        if (&node == timePlug().node)
            service<Timeline>().outTime = {};
    });
}

const Playback& playback()
{
    return service<Timeline>().playback;
}

// The new settings are in place before the events go out, so a listener that asks for the playback
// sees them. Changes of by, playing or scrubbing send nothing.
void setPlayback(const Playback& settings)
{
    const Playback old = std::exchange(service<Timeline>().playback, settings);
    if (old.minTime != settings.minTime || old.maxTime != settings.maxTime)
        instance().emitEvent("playbackRangeChanged");
    if (old.animationStart != settings.animationStart || old.animationEnd != settings.animationEnd)
        instance().emitEvent("playbackRangeSliderChanged");
}

Plug timePlug()
{
    return service<Timeline>().outTime;
}

// Takes the context's time, else the clock's, else a default MTime. The clock is asked for its
// stored value because the compute of outTime calls this function.
MTime currentTime(const Context& context)
{
    const Plug clock = timePlug();
    return inUiUnit(context.time().value_or(clock ? clock.stored().toTime() : MTime()));
}

MTime curveTime(const Node& curve, const Context& context)
{
    const Plug warp = context.time() ? Plug() : warpPlug();
    // The warp's own curve gets the plain current time, or it would need its own result to know
    // when to play.
    return warp && warp.node != &curve ? inUiUnit(warp.read().toTime()) : currentTime(context);
}

void setCurrentTime(const MTime& time)
{
    if (!timePlug())
        throw Error("The scene has no time node.");
    // Moving through time is no edit.
    const bool modified = graph().modified;
    // The flag is saved before the plug is set and put back after it.
    timePlug().set(time);
    graph().modified = modified;
}

} // namespace host

using namespace host;

MTime MAnimControl::currentTime()
{
    // Without the qualifier the name would mean this member, which would call itself.
    return host::currentTime();
}

MStatus MAnimControl::setCurrentTime(const MTime& time)
{
    // An injected failure returns before the time is touched.
    return injectedFailure("MAnimControl::setCurrentTime") ? MS::kFailure
                                                           : attempt([&] { host::setCurrentTime(time); });
}

MTime MAnimControl::minTime()
{
    return inUiUnit(playback().minTime);
}

MTime MAnimControl::maxTime()
{
    return inUiUnit(playback().maxTime);
}

MTime MAnimControl::animationStartTime()
{
    return inUiUnit(playback().animationStart);
}

MTime MAnimControl::animationEndTime()
{
    return inUiUnit(playback().animationEnd);
}

MStatus MAnimControl::setMinMaxTime(const MTime& minimum, const MTime& maximum)
{
    if (minimum > maximum)
        return MS::kInvalidParameter;
    Playback settings = playback();
    settings.minTime = minimum;
    settings.maxTime = maximum;
    // The animation range grows to hold the playback range: from the defaults, 10 to 300 leaves
    // the start at 1 and moves the end from 200 to 300.
    settings.animationStart = std::min(settings.animationStart, minimum);
    settings.animationEnd = std::max(settings.animationEnd, maximum);
    setPlayback(settings);
    return MS::kSuccess;
}

MStatus MAnimControl::setAnimationStartEndTime(const MTime& start, const MTime& end)
{
    if (start > end)
        return MS::kInvalidParameter;
    Playback settings = playback();
    settings.animationStart = start;
    settings.animationEnd = end;
    // The playback range is pulled inside, and may shrink to one moment: the default 1 to 120
    // becomes 150 to 150 for an animation range of 150 to 300. Clamping needs start <= end, which
    // the check above ensures.
    settings.minTime = std::clamp(settings.minTime, start, end);
    settings.maxTime = std::clamp(settings.maxTime, start, end);
    setPlayback(settings);
    return MS::kSuccess;
}

double MAnimControl::playbackBy()
{
    return playback().by;
}

bool MAnimControl::isPlaying()
{
    return playback().playing;
}

bool MAnimControl::isScrubbing()
{
    return playback().scrubbing;
}
