#include "render/FrameSequence.h"

#include <gtest/gtest.h>

namespace {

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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames.first) + " by " + std::to_string(c.frames.step));
        EXPECT_EQ(c.frames.flaw() != nullptr, c.isFlawed);
    }
}

} // namespace
