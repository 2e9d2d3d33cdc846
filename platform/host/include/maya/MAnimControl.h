/*
 * Reads and changes time through static methods, so no object is needed. Each setter for a range
 * takes both of its ends in one call.
 */
#pragma once

#include <maya/MTime.h>

/// The current time and the playback range.
class MAnimControl {
public:
    static MTime currentTime();
    static MStatus setCurrentTime(const MTime& time);

    static MTime minTime();
    static MTime maxTime();
    static MStatus setMinMaxTime(const MTime& minimum, const MTime& maximum);
    static MTime animationStartTime();
    static MTime animationEndTime();
    static MStatus setAnimationStartEndTime(const MTime& start, const MTime& end);
    static double playbackBy();
    static bool isPlaying();
    static bool isScrubbing();
};
