/*
 * Pins the text that durationText() makes from milliseconds, such as 3'725'250 for 1 h, 2 min, 5 s
 * and 250 ms.
 */
#include "render/RenderTiming.h"

#include <gtest/gtest.h>

// Seconds are shown even when zero, and milliseconds are padded to three digits, so 7 becomes 007.
TEST(RenderTiming, ADurationLeavesOutHoursAndMinutesThatAreZero)
{
    EXPECT_STREQ(RenderTiming::durationText(3'725'250).asChar(), " 1 hrs 2 min. 5:250 sec.");
    EXPECT_STREQ(RenderTiming::durationText(3'600'007).asChar(), " 1 hrs 0:007 sec.");
    EXPECT_STREQ(RenderTiming::durationText(60'000).asChar(), " 1 min. 0:000 sec.");
    EXPECT_STREQ(RenderTiming::durationText(59'999).asChar(), " 59:999 sec.");
}
