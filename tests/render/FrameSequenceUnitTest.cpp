#include "render/FrameSequence.h"

#include <maya/MString.h>

#include <gtest/gtest.h>

namespace {

// Each frame is reckoned from the first, as a sum of steps would drift off by more than the digits of its name allow.
// A frame that lies a rounding error short of where the steps put it is still the one there, and a last frame within
// a rounding error of the end is the end frame.
TEST(FrameSequenceTest, TheFramesAreThoseThatTheStepNamesAndThenTheSequenceEnds)
{
    const struct {
        FrameSequence frames;
        std::vector<std::string> named;
    } cases[] = {
        {{0, 0.3, 0.1}, {"0", "0.1", "0.2", "0.3"}},           // three steps of 0.1 pass 0.3
        {{1, 2, 0.2}, {"1", "1.2", "1.4", "1.6", "1.8", "2"}}, // 1.2 is a little less than a step after 1
        {{1001, 1001.0000255, 0.0000015},
         {"1001", "1001.000002", "1001.000003", "1001.000005", "1001.000006", "1001.000008", "1001.000009",
          "1001.000011", "1001.000012", "1001.000014", "1001.000015", "1001.000017", "1001.000018", "1001.00002",
          "1001.000021", "1001.000023", "1001.000024", "1001.000025"}},
        {{-2, -1.4, 0.3}, {"-2", "-1.7", "-1.4"}},
        {{1.5, 1.5, 1}, {"1.5"}},
        // The float that holds a step of 0.3333333333 is a little more than a third, whose third step passes the end.
        {{1, 2, 0.33333334}, {"1", "1.33333334", "1.66666668", "2"}},
        {{-2, -1, 0.33333334}, {"-2", "-1.66666666", "-1.33333332", "-1"}},
        // And this one's, 3.3333333, a little less than a third of 10, falls short of it.
        {{0, 10, 3.3333333}, {"0", "3.3333333", "6.6666666", "10"}},
        {{0, 10.01, 3.3333333}, {"0", "3.3333333", "6.6666666", "9.9999999"}},
        {{0, 10.001, 3.3333333}, {"0", "3.3333333", "6.6666666", "9.9999999"}},
    };
    for (const auto& [frames, named] : cases) {
        SCOPED_TRACE(std::to_string(frames.first) + " by " + std::to_string(frames.step));
        std::vector<std::string> walked;
        for (double frame = frames.frame(0);; frame = frames.after(frame)) {
            walked.push_back((MString() + frame).asChar());
            // Far more frames than any row names, so that a sequence that would not end fails instead.
            if (frames.isLast(frame) || walked.size() == 100)
                break;
        }
        EXPECT_EQ(walked, named);
        EXPECT_EQ(frames.count(), double(named.size()));
    }
}

// Frame texts have as many digits as Maya writes of a double, so a step below the last of them names two frames alike
// somewhere, and not always at either end of the sequence.
TEST(FrameSequenceTest, AStepThatNamesTwoFramesAlikeAnywhereIsAFlaw)
{
    const struct {
        FrameSequence frames;
        bool isFlawed;
    } cases[] = {
        {{1001, 1001.000003, 0.0000006}, true}, // alike in the middle only
        {{1, 1.000000003, 0.0000000006}, true},
        {{1, 1.000000003, 0.000000001}, false},
        {{1, 2, 0.5}, false},
        {{1001, 1001.000003, 0.000001}, false},
        {{-1001.000003, -1001, 0.000001}, false},
        {{1, 1, 0.0000000001}, false}, // one frame has no other to be named alike
        // Past a million a frame has a digit less after the point. There are more pairs than are looked at, and only
        // the last ones, or the first ones below zero, are alike.
        {{999989.99, 1000000.01, 0.0001}, true},
        {{-1000000.01, -999989.99, 0.0001}, true},
        {{999989.99, 1000000.01, 0.001}, false},
        {{1000000, 1000000.0008, 0.0004}, true}, // alike in the first pair only
        {{1000000, 1000000.0018, 0.0006}, true}, // alike in the middle only
        {{1000000, 1000000.002, 0.001}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames.first) + " by " + std::to_string(c.frames.step));
        EXPECT_EQ(c.frames.flaw() != nullptr, c.isFlawed);
    }
}

} // namespace
