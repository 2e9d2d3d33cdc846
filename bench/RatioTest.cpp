#include "Ratio.h"

#include <gtest/gtest.h>

namespace {

using bench::Round;

// The verdict rests on one round as it was taken: a spell that slowed the larger side of one round and the smaller
// side of another would make a ratio of no round if the middle times of each side were taken apart.
TEST(MedianRound, IsTheRoundOfTheMiddleRatioLeavingOutTheFirst)
{
    const std::vector<Round> rounds = {{100, 1}, {30, 2}, {20, 10}, {90, 10}, {40, 8}, {8, 4}};
    std::size_t taken = 0;
    const Round middle = bench::medianRound(5, [&] { return rounds.at(taken++); });
    EXPECT_EQ(taken, 6u);
    EXPECT_EQ(middle.measured, 40);
    EXPECT_EQ(middle.baseline, 8);
}

} // namespace
