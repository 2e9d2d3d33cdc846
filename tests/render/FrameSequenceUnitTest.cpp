#include "render/FrameName.h"
#include "render/FrameSequence.h"

#include <maya/MTime.h>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <random>
#include <sstream>

namespace {

std::string trace(const FrameSequence& frames)
{
    std::ostringstream text;
    text << std::setprecision(12) << frames.first << " to " << frames.end << " by " << frames.step << " in unit "
         << frames.unit;
    return text.str();
}

// Each frame is reckoned from the first, as a sum of steps would drift off by more than the digits of its name allow,
// and in ticks, which is where Maya puts a frame. A step that the float cut short is the whole number of ticks that it
// comes that near: a third of a frame is 1,960,000 ticks at 24 frames a second.
TEST(FrameSequenceTest, TheFramesAreThoseThatTheStepNamesAndThenTheSequenceEnds)
{
    const struct {
        FrameSequence frames;
        std::vector<std::string> named;
    } cases[] = {
        {{0, 0.3, 0.1, MTime::kFilm}, {"0", "0.1", "0.2", "0.3"}},           // three steps of 0.1 pass 0.3
        {{1, 2, 0.2, MTime::kFilm}, {"1", "1.2", "1.4", "1.6", "1.8", "2"}}, // 1.2 is a little less than a step after 1
        // A step of 8.82 ticks: each frame lies at the tick nearest to where the steps put it, and the end at its own.
        {{1001, 1001.0000255, 0.0000015, MTime::kFilm},
         {"1001", "1001.000002", "1001.000003", "1001.000004", "1001.000006", "1001.000007", "1001.000009",
          "1001.000011", "1001.000012", "1001.000013", "1001.000015", "1001.000016", "1001.000018", "1001.00002",
          "1001.000021", "1001.000022", "1001.000024", "1001.000026"}},
        {{-2, -1.4, 0.3, MTime::kFilm}, {"-2", "-1.7", "-1.4"}},
        {{1.5, 1.5, 1, MTime::kFilm}, {"1.5"}},
        // Maya's float keeps 0.3333333333 as 0.33333334, a little more than a third, and 3.3333333333 as 3.3333333, a
        // little less than a third of 10.
        {{1, 2, 0.33333334, MTime::kFilm}, {"1", "1.333333333", "1.666666667", "2"}},
        {{-2, -1, 0.33333334, MTime::kFilm}, {"-2", "-1.666666667", "-1.333333333", "-1"}},
        {{0, 10, 3.3333333, MTime::kFilm}, {"0", "3.333333333", "6.666666667", "10"}},
        {{0, 10.01, 3.3333333, MTime::kFilm}, {"0", "3.333333333", "6.666666667", "10"}},
        // Four steps as typed land on 13.3333332, at the tick before 13 and a third.
        {{0, 13.3333332, 3.3333333, MTime::kFilm}, {"0", "3.333333333", "6.666666667", "10", "13.33333316"}},
        // 1.00001 is simpler than any whole number of ticks that its float holds, and the step that was typed: each
        // frame lies at the tick nearest to it, which a step of whole ticks would drift off.
        {{0, 4, 1.00001, MTime::kFilm}, {"0", "1.000010034", "2.000020068", "3.000029932"}},
        {{0, 2.5, 1.00008, MTime::kFilm}, {"0", "1.000079932", "2.000160034"}}, // not 588,047 588,000ths of a frame
        // Its float, 1.468514e+01, has five decimals, so no fraction of 980,000ths of a frame is simpler.
        {{1, 15.7, 14.68514, MTime::kFilm}, {"1", "15.68513997"}},
        // A third of a frame is no whole number of ticks at 44,100 frames a second, yet every third step is a frame.
        {{0, 1, 0.33333334, MTime::k44100FPS}, {"0", "0.3334375", "0.6665625", "1"}},
        // The float's step is 5,880,000.7 ticks, but the steps as typed, 5,880,000.588 ticks, land on the end: each
        // frame lies at the tick where it lies alone, as 2.0000002 does at 11,760,001.
        {{0, 10.000001, 1.0000001, MTime::kFilm},
         {"0", "1.00000017", "2.00000017", "3.00000034", "4.00000034", "5.00000051", "6.00000068", "7.00000068",
          "8.00000085", "9.00000085", "10.00000102"}},
        // The first frame and the end are the ticks that Maya holds them in, a step of 0.001 at 25 frames a second
        // is 5,644.8 ticks, and the thousandth step lands on frame 1.
        {{0.999, 1, 0.001, MTime::kPALFrame}, {"0.9989999646", "1"}},
        // A step of one tick, near zero.
        {{-0.0000001, 0.0000002, 0.00000017006803, MTime::kFilm}, {"-0.0000001700680272", "0", "0.0000001700680272"}},
        // A seventh of a second is 20,160,000 ticks, and the float of 0.142857142857 holds 20,160,001 alike.
        {{0, 1, 0.14285715, MTime::kSeconds},
         {"0", "0.1428571429", "0.2857142857", "0.4285714286", "0.5714285714", "0.7142857143", "0.8571428571", "1"}},
    };
    for (const auto& [frames, named] : cases) {
        SCOPED_TRACE(trace(frames));
        std::vector<std::string> walked;
        for (double frame = frames.frame(0);; frame = frames.after(frame)) {
            walked.push_back(frameName(frame).asChar());
            // Far more frames than any row names, so that a sequence that would not end fails instead.
            if (frames.isLast(frame) || walked.size() == 100)
                break;
        }
        EXPECT_EQ(walked, named);
        EXPECT_EQ(frames.count(), std::int64_t(named.size()));
        EXPECT_EQ(frames.flaw(), nullptr);
    }
}

// As Maya's float keeps steps that were typed with ten or twelve digits: 0.3333333333, 0.1666666667, 0.142857142857 and
// 3.3333333333. The others are held as typed, and 0.001 is no whole number of ticks at 25 or 29.97 frames a second.
constexpr struct {
    double step;
    int steps;     // that make
    double frames; // exactly
} kSteps[] = {
    {0.33333334, 3, 1}, {0.16666667, 6, 1}, {0.14285715, 7, 1}, {0.1, 10, 1},       {0.3, 10, 3},
    {0.25, 4, 1},       {0.001, 1000, 1},   {2.5, 2, 5},        {3.3333333, 3, 10},
};

constexpr MTime::Unit kUnits[] = {MTime::kFilm,      MTime::kPALFrame, MTime::kNTSCFrame, MTime::kNTSCField,
                                  MTime::k23_976FPS, MTime::k29_97FPS, MTime::kGames,     MTime::kShowScan,
                                  MTime::k6000FPS,   MTime::k48000FPS, MTime::k44100FPS,  MTime::k2FPS,
                                  MTime::kSeconds,   MTime::kMinutes};

// A frame that the steps land on is that frame, wherever the sequence starts, in every unit that a scene can be saved
// in, and so is the end; no frame lies past it.
TEST(FrameSequenceTest, EveryWholeFrameThatTheStepsLandOnIsThatFrame)
{
    for (const MTime::Unit unit : kUnits) {
        for (const auto& [step, steps, frames] : kSteps) {
            for (const double first : {-3.0, 0.0, 0.5, 1001.0}) {
                const FrameSequence sequence{first, first + 10 * frames, step, unit};
                SCOPED_TRACE(trace(sequence));
                ASSERT_EQ(sequence.count(), 10 * steps + 1);
                for (int k = 0; k <= 10; ++k) {
                    EXPECT_EQ(sequence.frame(k * steps), first + k * frames) << k;
                    EXPECT_EQ(sequence.indexOf(first + k * frames), k * steps) << k;
                }
                EXPECT_TRUE(sequence.isLast(sequence.end));
                EXPECT_FALSE(sequence.isLast(sequence.frame(10 * steps - 1)));
                EXPECT_EQ(sequence.after(sequence.frame(10 * steps - 1)), sequence.end);
                EXPECT_EQ(sequence.flaw(), nullptr);
            }
        }
    }
}

// However long the sequence, the end renders when the steps reach it, and nothing past it. A tolerance of a share of
// the step would lose it to the float, or take a frame short of the end for the end.
TEST(FrameSequenceTest, TheEndIsTheLastFrameOverAnyLength)
{
    const struct {
        FrameSequence frames;
        std::int64_t count;
        double last;
    } cases[] = {
        {{0, 300, 0.14285715, MTime::kFilm}, 2101, 300},
        {{1, 1000, 0.14285715, MTime::kFilm}, 6994, 1000},
        {{0, 14286, 0.14285715, MTime::kFilm}, 100003, 14286},
        {{-50000, 50000, 1, MTime::kFilm}, 100001, 50000},
        {{0, 33333, 0.33333334, MTime::k48000FPS}, 100000, 33333},
        {{1, 101, 0.001, MTime::kPALFrame}, 100001, 101},
        {{1, 101, 0.001, MTime::k29_97FPS}, 100001, 101},
        {{0, 10000.1, 0.1, MTime::k23_976FPS}, 100002, 10000.1},
        // The end is reached by no step.
        {{0, 14286.1, 0.14285715, MTime::kFilm}, 100003, 14286},
        {{-1, 0.0001, 1, MTime::kFilm}, 2, 0},
        {{-1, -0.0001, 1, MTime::kFilm}, 1, -1},
        {{0, 0.999999, 0.33333334, MTime::kFilm}, 3, 0.6666666666666666},
        // A tick short of where three thirds land, which the rounding of the end to a tick may account for.
        {{0, 0.9999999, 0.33333334, MTime::kFilm}, 4, 5879999.0 / 5880000},
        // A step of 1.83 ticks, whose 321st lands on the end, and one of a tick, which the float holds alike with
        // 0.99999995 ticks.
        {{0, 0.0001, 0.00000031191806, MTime::kFilm}, 322, 588.0 / 5880000},
        {{0, 0.000001, 0.00000017006802, MTime::kFilm}, 7, 6.0 / 5880000},
        // A whole number of ticks typed is the step: the end, six ticks short of its hundredth step, is not reached.
        {{0, 99.999999, 1, MTime::kFilm}, 100, 99},
        {{-2.5, 47.499999, 0.5, MTime::kPALFrame}, 100, 47},
        // A tick after the first frame, the end is no step away.
        {{0, 0.0000001, 1, MTime::kFilm}, 1, 0},
        // Steps of more ticks than a time can hold, whose decimals are whole numbers of them, pass any end at once.
        {{0, 1000000, 6.7801e17, MTime::kGames}, 1, 0},
        {{0, 1, 1e29, MTime::kHours}, 1, 0},
        {{1, 3, 1e30, MTime::kFilm}, 1, 1},
        // Whole steps of ten and more, typed, over spans that they land on, and just off it.
        {{1, 21, 10, MTime::kFilm}, 3, 21},
        {{0, 1000.00001, 100, MTime::kFilm}, 11, 1000},
        {{-50, 949.99999, 250, MTime::kPALFrame}, 4, 700},
        {{-200000, 200000, 40000, MTime::kHours}, 11, 200000},
        // A step as typed that passes the end by a rounding error passes it.
        {{0, 1, 0.0416667, MTime::kFilm}, 24, 5635005.0 / 5880000},
        // A decimal of six digits is the step as typed, though its float's thousandth step would land on the end.
        {{0, 1000.0100136, 1.00001, MTime::kFilm}, 1001, 1000.01},
        // The float of 1.0000001 holds steps of 5,880,000.35 to 5,880,001.05 ticks alike: ten of them land on the end
        // only within a tick of that, the rounding of the first frame and the end to ticks.
        {{0, 58800002.0 / 5880000, 1.0000001, MTime::kFilm}, 10, 52920005.0 / 5880000},
        {{0, 58800012.0 / 5880000, 1.0000001, MTime::kFilm}, 11, 58800006.0 / 5880000},
        // A tick after the first frame, the end is no step of a seventh away either.
        {{0, 0.0000001, 0.14285715, MTime::kFilm}, 1, 0},
        // Thirteenths of 1669 frames, so simple a fraction that the float of 128.38461 would hold one alike by chance
        // one time in 1,100: the 13th step is frame 1669, where the decimal would put it 411 ticks short.
        {{0, 1700, 128.38461, MTime::kFilm}, 14, 1669},
        // 0.962963 lands on the end as 26/27 over 16,200,000 steps, which as typed would end 1.16 frames short of it.
        {{0, 15600000, 0.962963, MTime::kFilm}, 16200001, 15600000},
        // Fractions near the chance taken, as Maya's float keeps them typed with thirteen digits. Beyond the
        // denominators that are counted, 10/2389 would be as simple by chance 0.81 times in 1,000, and is the step;
        // 17/3072, 1.34 times, is not, and the decimal's 3072nd step lies three ticks short of frame 17. Among those
        // counted, 90/469 lies at 0.99999 times in 1,000. 21/34, of two Fibonacci numbers, is the eighth of its
        // convergents, the most that a fraction as simple has.
        {{0, 10.001, 0.0041858517, MTime::kFilm}, 2390, 10},
        {{0, 17.001, 0.005533854, MTime::kFilm}, 3073, 99959997.0 / 5880000},
        {{0, 90.1, 0.19189766, MTime::kFilm}, 470, 90},
        {{0, 21.1, 0.61764705, MTime::kFilm}, 35, 21},
    };
    for (const auto& [frames, count, last] : cases) {
        SCOPED_TRACE(trace(frames));
        ASSERT_EQ(frames.count(), count);
        EXPECT_EQ(frames.frame(count - 1), last) << frameName(frames.frame(count - 1));
        // As a sequence goes on from frame to frame, each frame once; the long ones would take a minute.
        if (count < 1000) {
            std::int64_t walked = 1;
            for (double frame = frames.frame(0); !frames.isLast(frame) && walked <= count; frame = frames.after(frame))
                ++walked;
            EXPECT_EQ(walked, count);
        }
        EXPECT_GT(frames.frame(count), frames.end);
        EXPECT_TRUE(frames.isLast(last));
        EXPECT_EQ(frames.indexOf(last), count - 1);
        EXPECT_EQ(frames.flaw(), nullptr);
    }
}

// Steps of less than a tick over a range within one tick are one frame, however the range is typed, and the sequence
// ends after it: no name tells such steps apart, but one frame has no other to be named alike.
TEST(FrameSequenceTest, StepsOfLessThanATickWithinOneTickAreOneFrame)
{
    const FrameSequence cases[] = {
        {1, 1, 0.00000005, MTime::kFilm},
        {1, 1.00000003, 0.00000005, MTime::kFilm},
        {-7, -7, 0.0001, MTime::k48000FPS},
    };
    for (const FrameSequence& frames : cases) {
        SCOPED_TRACE(trace(frames));
        EXPECT_EQ(frames.count(), 1);
        EXPECT_TRUE(frames.isLast(frames.frame(0)));
        EXPECT_EQ(frames.flaw(), nullptr);
    }
}

// A step is told of as the shortest decimal of its float, as the user typed it, and written out in full.
TEST(FrameSequenceTest, AStepIsWrittenAsTypedAndInFull)
{
    const std::pair<float, const char*> cases[] = {
        {0.25F, "0.25"},
        {3.0F, "3"},
        {1000.9091F, "1000.9091"},
        {1e-07F, "0.0000001"},
        {4e-04F, "0.0004"},
        {-0.0009999F, "-0.0009999"},
        {1.5e10F, "15000000000"},
        {-1e20F, "-100000000000000000000"},
        {0.0F, "0"},
    };
    for (const auto& [step, written] : cases)
        EXPECT_EQ(std::string(decimalName(step).asChar()), written) << step;
}

/// A range and a step as the session takes them from the render globals: the times at the ticks that Maya holds them
/// in, and the step as the shortest decimal of the float that Maya keeps it in.
FrameSequence asKept(double start, double end, double step, MTime::Unit unit)
{
    char text[32];
    const std::string typed(text, std::to_chars(text, text + sizeof text, static_cast<float>(step)).ptr);
    return {MTime(start, unit).as(unit), MTime(end, unit).as(unit), std::stod(typed), unit};
}

// Where the steps land on the end within what the rounding of the first frame and the end to ticks, and of the step to
// Maya's float, accounts for, that frame is the end, at the end's own tick and so named as it is alone; and no frame
// lies past it. In every unit, from negative and fractional times, over short spans and long ones. A step typed as a
// fraction of a frame lands on the whole frames that it should, too.
TEST(FrameSequenceTest, TheFrameThatTheStepsLandOnTheEndWithIsTheEndInEveryUnit)
{
    const struct {
        double start, end;
        long long numerator, denominator; // of the step, typed with thirteen digits
        std::int64_t steps;
    } cases[] = {
        {0.1, 0.2, 1, 10, 1},
        {0.1, 2.2, 3, 10, 7},
        {-3.7, 29.6, 333, 10000, 1000},
        {-100.25, -100.125, 1, 8, 1},
        {-3.7, -2.075, 1, 8, 13},
        {1, 3, 1, 13, 26},
        {1, 3, 1, 51, 102},
        {1, 3, 1, 9, 18},
        {0, 1000, 1, 51, 51000},
        {-1000, 1000, 1, 7, 14000},
        {-7.25, -2.25, 1, 11, 55},
        {0.001, 0.0073, 9, 10000, 7},
        {12345.678, 12346.678, 1, 11, 11},
        {-0.5, 0.5, 1, 3, 3},
        // Long steps, which the float holds alike with many a decimal of more digits than its shortest one: sevenths of
        // 1000 frames, kept as 142.85715, 21sts of 340, thirds of 10000, 11ths, 13ths and 21sts, over long spans and
        // from negative and fractional starts, and steps of about one in hours.
        {0, 1000, 1000, 7, 7},
        {0, 2000, 1000, 7, 14},
        {-2.5, 997.5, 1000, 7, 7},
        {0, 340, 340, 21, 21},
        {0, 100000, 10000, 3, 30},
        {-1000, 1000, 2000, 11, 11},
        {0.125, 2000.125, 2000, 11, 11},
        {-700, 1300, 2000, 13, 13},
        {-3, 1997, 1000, 21, 42},
        {0, 100000, 100000, 7, 7},
        {12345.5, 22345.5, 10000, 11, 11},
        {-1000000, 0, 1000000, 13, 13},
        {0, 16, 8, 7, 14},
        {-1, 21, 22, 21, 21},
        // Fractions whose float has a shortest decimal of six digits or fewer: 0.962963, 0.0952381, 0.0882353,
        // 0.516129. Over 52 frames the 27th step of 26/27 is frame 26.
        {0, 26, 26, 27, 27},
        {0, 52, 26, 27, 54},
        {-1, 1, 2, 21, 21},
        {0.5, 3.5, 3, 34, 34},
        {-3, 13, 16, 31, 31},
        // A decimal typed, from a start and to an end that lie half a tick off the ticks that Maya rounds them to, one
        // up and one down at 47.952 frames a second.
        {-8676.375, 13920.025, 225964, 100, 10},
    };
    for (int u = MTime::kHours; u < MTime::kLast; ++u) {
        const auto unit = MTime::Unit(u);
        for (const auto& [start, end, numerator, denominator, steps] : cases) {
            std::ostringstream typed;
            typed << std::setprecision(13) << double(numerator) / double(denominator);
            const FrameSequence frames = asKept(start, end, std::stod(typed.str()), unit);
            SCOPED_TRACE(trace(frames));
            ASSERT_EQ(frames.count(), steps + 1);
            EXPECT_EQ(frames.frame(steps), frames.end);
            EXPECT_EQ(frameName(frames.frame(steps)), frameName(MTime(end, unit).as(unit)));
            EXPECT_TRUE(frames.isLast(frames.end));
            EXPECT_EQ(frames.indexOf(frames.end), steps);
            EXPECT_GT(frames.frame(steps + 1), frames.end);
            EXPECT_LT(frames.frame(steps - 1), frames.end);
            EXPECT_FALSE(frames.isLast(frames.frame(steps - 1)));
            EXPECT_EQ(frames.after(frames.frame(steps - 1)), frames.end);
            EXPECT_EQ(frames.flaw(), nullptr);
            // The first whole frame after the start that the steps land on, and one halfway.
            if (start == std::floor(start)) {
                for (const std::int64_t k : {denominator, steps / 2 / denominator * denominator}) {
                    if (k > 0 && k < steps && (k * numerator) % denominator == 0) {
                        EXPECT_EQ(frames.frame(k), start + double(k * numerator / denominator)) << k;
                    }
                }
            }
        }
    }
}

// A step that is plainly short of the end, or long of it, ends where its own steps do. A decimal of six digits or fewer
// is what was typed, and each frame lies at the tick nearest to where its steps put it: a long step of six digits that
// comes near a seventh or an 11th is no such fraction, nor is 1.00037 a fraction of 91,875ths of a frame. Nor is a
// decimal of more digits whose float holds alike a fraction no simpler than chance would give it: 1345/21 beside
// 64.04762, and 19/2001 beside 0.009495253.
TEST(FrameSequenceTest, AStepThatMissesTheEndEndsWhereItsStepsDo)
{
    const struct {
        double start, end, step;
        std::int64_t steps;
    } cases[] = {
        {0, 1, 0.333, 3},           {0, 2, 0.33333, 6},           {-2, -1, 0.3333, 3},    {1, 3, 0.07692, 26},
        {0, 1, 0.0416667, 23},      {0, 5, 1.00037, 4},           {-3, 12, 1.00037, 14},  {0, 1000, 142.857, 7},
        {-1000, 1000, 181.818, 11}, {0, 100000, 3333.33, 30},     {-7, 333, 16.1905, 20}, {1, 9, 1.14286, 6},
        {0, 1400, 64.04762, 21},    {0, 19.5, 0.009495253, 2053},
    };
    for (const MTime::Unit unit : {MTime::kFilm, MTime::kPALFrame, MTime::k29_97FPS, MTime::k59_94FPS, MTime::kGames,
                                   MTime::k3FPS, MTime::kSeconds, MTime::kHours}) {
        for (const auto& [start, end, step, steps] : cases) {
            const FrameSequence frames = asKept(start, end, step, unit);
            SCOPED_TRACE(trace(frames));
            ASSERT_EQ(frames.count(), steps + 1);
            // The tick nearest to where the steps put the frame; in hours a double is coarser than a tick there.
            const auto perFrame = std::llround(MTime(1.0, unit).as(MTime::kSeconds) * MTime::ticksPerSecond());
            for (std::int64_t k = 1; k <= steps; ++k) {
                const long long tick = std::llround(start * double(perFrame)) +
                                       std::llroundl((long double)perFrame * k * (long double)step);
                EXPECT_EQ(frames.frame(k), double(tick) / double(perFrame)) << k;
            }
            EXPECT_LT(frames.frame(steps), frames.end);
            EXPECT_GT(frames.frame(steps + 1), frames.end);
        }
    }
}

// The decimal typed is the step wherever it is a whole number of ticks, however wide a range the float holds: at 24
// frames a second 1000.9091 is 5,885,345,508 ticks, which the float holds alike with 1591/1750 of a frame more.
TEST(FrameSequenceTest, AStepTypedAsAWholeNumberOfTicksIsTakenAsTyped)
{
    const struct {
        FrameSequence frames;
        std::vector<std::string> named;
    } cases[] = {
        {asKept(-3, 1998, 1000.9091, MTime::kFilm), {"-3", "997.9091", "1998.8182"}},
        {asKept(0, 300, 123.4567, MTime::kSeconds), {"0", "123.4567", "246.9134", "370.3701"}},
        {asKept(-0.5, 4000, 1999.99, MTime::kPALFrame), {"-0.5", "1999.49", "3999.48", "5999.47"}},
    };
    for (const auto& [frames, named] : cases) {
        SCOPED_TRACE(trace(frames));
        std::vector<std::string> walked;
        for (std::int64_t k = 0; k < frames.count(); ++k)
            walked.push_back(frameName(frames.frame(k)).asChar());
        EXPECT_EQ(walked, std::vector(named.begin(), named.end() - 1));
        EXPECT_EQ(std::string(frameName(frames.frame(frames.count())).asChar()), named.back());
    }
}

// Frame names have ten significant digits, so a step below the last of them names two frames alike somewhere, and not
// always at either end of the sequence. Two frames within a tick of each other are one time.
TEST(FrameSequenceTest, AStepThatNamesTwoFramesAlikeAnywhereIsAFlaw)
{
    const struct {
        FrameSequence frames;
        const char* flaw;
    } cases[] = {
        {{1001, 1001.000003, 0.0000006}, "gives frames that no file name tells apart"}, // alike in the middle only
        {{1, 1.000003, 0.0000000006}, "gives frames that no file name tells apart"},
        {{1, 1.000000003, 0.0000000006}, nullptr},                                // at the tick of 1: one frame
        {{1, 1.000001, 0.0000001}, "gives frames that no file name tells apart"}, // 0.588 ticks
        {{1, 2, 0.5}, nullptr},
        {{1001, 1001.000003, 0.000001}, nullptr},
        {{-1001.000003, -1001, 0.000001}, nullptr},
        {{1, 1, 0.0000000001}, nullptr}, // one frame has no other to be named alike
        // A tick is a step of 0.00000017006803 frames, whose frames are told apart near zero and not near 1000.
        {{0, 0.000001, 0.00000017006803}, nullptr},
        {{1000, 1000.000001, 0.00000017006803}, "gives frames that no file name tells apart"},
        // Past a million a frame has a digit less after the point. There are more pairs than are looked at, and only
        // the last ones, or the first ones below zero, are alike.
        {{999989.99, 1000000.01, 0.0001}, "gives frames that no file name tells apart"},
        {{-1000000.01, -999989.99, 0.0001}, "gives frames that no file name tells apart"},
        {{999989.99, 1000000.01, 0.001}, nullptr},
        {{1000000, 1000000.0008, 0.0004}, "gives frames that no file name tells apart"}, // alike in the first pair only
        {{1000000, 1000000.0018, 0.0006}, "gives frames that no file name tells apart"}, // alike in the middle only
        {{1000000, 1000000.002, 0.001}, nullptr},
        {{1000000, 1000000.0004, 0.0004}, "gives frames that no file name tells apart"}, // the only pair
        // Only pairs some 10,000 apart from the end are alike, each from a 0.0009999 step a name of 0.001 apart.
        {{1000000, 1000019.998, 0.0009999}, "gives frames that no file name tells apart"},
        // Frames of ten digits and more, which a name with an exponent would not tell apart.
        {{10000000000, 10000000002, 1}, nullptr},
        {{-123456789012, -123456789010, 1}, nullptr},
        {{1, 2, 0}, "never reaches the end frame"},
        {{1, 2, -0.5}, "never reaches the end frame"},
        {{1, 2, INFINITY}, "never reaches the end frame"},
        {{1, 2, NAN}, "never reaches the end frame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(trace(c.frames));
        EXPECT_EQ(c.frames.flaw() ? std::string(c.frames.flaw()) : "", c.flaw ? c.flaw : "");
    }
}

// Any fraction of a frame typed with ten digits or more, or any decimal of six digits or fewer, from any start to the
// end that its steps reach, lands on it: in every unit, from negative and fractional starts, over long and short spans
// with long and short steps. Left out are the times whose doubles are coarser than a tick, and fractions whose float
// has a shortest decimal of six digits that is not the fraction itself: 900.913 for 20721/23, which the float holds
// alike, and which is then the step as typed.
TEST(FrameSequenceTest, AnyStepLandsOnTheEndThatItReaches)
{
    std::mt19937_64 random(20261230);
    const auto below = [&](long long most) { return (long long)(random() % std::uint64_t(most)); };
    int tried = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        const auto unit = MTime::Unit(MTime::kHours + below(MTime::kLast - MTime::kHours));
        long long numerator, denominator = 1 + below(40);
        std::ostringstream typed;
        if (below(2)) {
            numerator = 1 + below(denominator * (below(2) ? 3 : 3000));
            typed << std::setprecision(10 + int(below(4))) << double(numerator) / double(denominator);
        } else {
            numerator = 1 + below(999999);
            denominator = 1;
            for (long long power = below(7); power > 0; --power)
                denominator *= 10;
            typed << std::setprecision(17) << double(numerator) / double(denominator);
        }
        const double step = double(numerator) / double(denominator);
        const long long steps = 1 + below(below(2) ? 20 : 3000);
        const double start = (below(2) ? -1.0 : 1.0) * double(below(100000)) / double(1 + below(8));
        const double end = start + double(steps) * step;
        const double perFrame = MTime(1.0, unit).as(MTime::kSeconds) * MTime::ticksPerSecond();
        const ShortestDecimal kept = shortestDecimal(float(std::stod(typed.str())));
        const bool isOfSixDigits = std::abs(kept.digits) < 1000000;
        if (std::max(std::abs(start), std::abs(end)) * perFrame > 0x1p50 ||
            (isOfSixDigits && double(kept.digits) * std::pow(10.0, kept.power) != step))
            continue;
        const FrameSequence frames = asKept(start, end, std::stod(typed.str()), unit);
        SCOPED_TRACE(trace(frames) + " of " + std::to_string(numerator) + "/" + std::to_string(denominator));
        ASSERT_EQ(frames.count(), steps + 1);
        ASSERT_EQ(frames.frame(steps), frames.end);
        ++tried;
    }
    EXPECT_GT(tried, 10000);
}

} // namespace
