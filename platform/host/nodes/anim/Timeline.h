#pragma once

// The scene's current time, which is the value of time1.outTime, and its playback range.

#include "graph/Node.h"

namespace host {

struct Playback {
    MTime minTime{1}, maxTime{120};
    MTime animationStart{1}, animationEnd{200};
    double by = 1;
    bool playing = false;
    bool scrubbing = false;
};

const Playback& playback();
/// Sends "playbackRangeChanged" and "playbackRangeSliderChanged" when the ranges change.
void setPlayback(const Playback& settings);

/// The context's time, or the current time in the normal context.
MTime currentTime(const Context& context = {});
/// The time at which a curve plays. As in Maya, the scene's time warp bends the current time but not a context's.
MTime curveTime(const Node& curve, const Context& context);
/// Dirties whatever depends on time, then sends the event "timeChanged".
void setCurrentTime(const MTime& time);
/// time1.outTime
Plug timePlug();

} // namespace host
