// The frames that the engine holds, seen in the sample times of a texture's pin.
#include "support/PluginFixture.h"

#include <vantor/ApiNode.h>

#include <cmath>
#include <sstream>

using namespace Vantor;
using testing::FloatNear;
using testing::Pointwise;

namespace {

class FrameSpan : public PluginFixture {
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        mel("playbackOptions -min 1 -max 100; createNode vantorNoiseTexture -n noise;"
            "setKeyframe -t 0 -v 0 noise.Omega; setKeyframe -t 101 -v 1 noise.Omega");
    }

    static void set(const std::string& attribute, int value)
    {
        mel("setAttr vantorSettings." + attribute + " " + std::to_string(value));
    }

    /// In frames, at 24 a second.
    static std::vector<float> sampleFrames()
    {
        mel("dgdirty noise.outTex");
        std::vector<float> times = computed("noise.outTex").inputNode(Pin::Omega)->sampleTimes(Attr::Value);
        for (float& time : times)
            time *= 24;
        return times;
    }

    /// The first and the last frame, to a thousandth.
    static std::string span()
    {
        const std::vector<float> frames = sampleFrames();
        if (frames.size() < 2)
            return "one frame";
        std::ostringstream text;
        text << std::round(frames.front() * 1000) / 1000 << "-" << std::round(frames.back() * 1000) / 1000;
        return text.str();
    }

    struct Case {
        double frame;
        int preCache, shutter, alignment;
        const char* span;
    };

    static void check(std::initializer_list<Case> cases)
    {
        for (const Case& row : cases) {
            set("vntShutterPercent", 0);
            set("framesToPreCache", 0);
            mel("currentTime " + std::to_string(row.frame));
            set("vntMBdir", row.alignment);
            set("framesToPreCache", row.preCache);
            set("vntShutterPercent", row.shutter);
            EXPECT_EQ(span(), row.span) << "at frame " << row.frame << ", alignment " << row.alignment;
        }
    }
};

constexpr int kAfter = 0, kBefore = 1, kSymmetric = 2;

// The pre-cache fits into the playback range; the shutter reaches the whole frames as far as it is open, and the
// engine's samples, whole frames from the span's start, reach its end.
TEST_F(FrameSpan, HoldsThePreCachedFramesWithinThePlaybackRangeAndTheWholeShutter)
{
    check({{50, 0, 0, kAfter, "one frame"},
           {50, 10, 0, kAfter, "45-55"},
           {50, 3, 0, kAfter, "49-52"},
           {3, 10, 0, kAfter, "1-11"},
           {98, 10, 0, kAfter, "90-100"},
           {50, 500, 0, kAfter, "1-100"},
           {10, 0, 50, kAfter, "10-11"},
           {10, 0, 1000, kAfter, "10-20"},
           {10, 0, 50, kBefore, "9-10"},
           {10, 0, 300, kSymmetric, "8-12"},
           {1, 0, 50, kBefore, "0-1"},
           {100, 0, 50, kSymmetric, "99-101"},
           {100, 10, 50, kAfter, "90-101"},
           {5.5, 0, 50, kAfter, "5.5-6.5"},
           {5.5, 0, 50, kBefore, "5-6"},
           {5.5, 0, 150, kSymmetric, "4-7"},
           {5.5, 0, 50, 3, "5.5-6.5"}});
}

// Pre-cached frames are whole frames around a time between two of them, so that a whole frame is always one of the
// engine's samples. Without them the engine holds the time itself, and the shutter widens either as it does at a whole
// frame.
TEST_F(FrameSpan, PreCachesTheWholeFramesAroundAFractionalTime)
{
    check({{8.5, 0, 0, kAfter, "one frame"},
           {8.5, 1, 0, kAfter, "8-9"},
           {8.5, 3, 0, kAfter, "7-10"},
           {8.5, 4, 0, kAfter, "6-10"},
           {8.5, 300, 0, kAfter, "1-100"},
           {8.25, 4, 0, kAfter, "6-10"},
           {8.75, 4, 0, kAfter, "6-10"},
           {1.25, 4, 0, kAfter, "1-5"},
           {0.5, 4, 0, kAfter, "0-4"},
           {0.5, 1, 0, kAfter, "0-1"},
           {99.5, 4, 0, kAfter, "96-100"},
           {100.5, 1, 0, kAfter, "100-101"},
           {8.5, 4, 50, kAfter, "6-10"},
           {8.5, 4, 50, kBefore, "6-10"},
           {8.5, 4, 300, kSymmetric, "6-10"},
           {8.5, 4, 1000, kAfter, "6-19"},
           {8.5, 1, 1000, kBefore, "-2-9"},
           {8.5, 0, 50, kBefore, "8-9"}});

    // A range whose ends lie between whole frames holds the whole frames inside it, and a time beyond those widens it
    // to the whole frames around that time.
    mel("playbackOptions -min 1.5 -max 9.5");
    check({{1.5, 4, 0, kAfter, "1-5"},
           {2, 4, 0, kAfter, "2-6"},
           {5.5, 4, 0, kAfter, "3-7"},
           {9, 4, 0, kAfter, "5-9"},
           {9.5, 4, 0, kAfter, "6-10"},
           {9.5, 300, 0, kAfter, "2-10"},
           {1.5, 0, 0, kAfter, "one frame"}});
}

// A frame outside the playback range is never taken for the range's end: the range is widened just so far as to hold
// the frame, and the pre-cache fits into that.
TEST_F(FrameSpan, HoldsAFrameOutsideThePlaybackRangeAndItsShutter)
{
    check({{150, 0, 0, kAfter, "one frame"},
           {150, 10, 0, kAfter, "140-150"},
           {101, 3, 0, kAfter, "98-101"},
           {150, 500, 0, kAfter, "1-150"},
           {-5, 10, 0, kAfter, "-5-5"},
           {0, 3, 0, kAfter, "0-3"},
           {-5, 500, 0, kAfter, "-5-100"},
           {150, 0, 50, kAfter, "150-151"},
           {150, 0, 50, kBefore, "149-150"},
           {0, 0, 50, kBefore, "-1-0"},
           {101, 0, 300, kSymmetric, "99-103"},
           {-1, 0, 300, kSymmetric, "-3-1"},
           {150, 0, 50, 3, "150-151"},
           {150.5, 4, 0, kAfter, "147-151"},
           {-2.5, 4, 0, kAfter, "-3-1"},
           {150, 10, 50, kAfter, "140-151"}});
    EXPECT_EQ(sampleFrames().back(), 151);
}

TEST_F(FrameSpan, IsKeptWhileTheTimeStaysInsideIt)
{
    mel("currentTime 50");
    set("framesToPreCache", 10);
    mel("currentTime 54");
    EXPECT_EQ(span(), "45-55");

    // This is how the render target is made dirty, at any moment.
    set("vntMBdir", kAfter);
    EXPECT_EQ(span(), "45-55");
    set("vntMBdir", kBefore);
    EXPECT_EQ(span(), "49-59");

    mel("currentTime 60");
    EXPECT_EQ(span(), "55-65");

    // Between whole frames too, and wherever the span was made.
    for (const char* time : {"60.5", "59.25", "61", "57.75"}) {
        mel(std::string("currentTime ") + time);
        EXPECT_EQ(span(), "55-65") << time;
    }
    mel("currentTime 65.5");
    EXPECT_EQ(span(), "60-70");
    mel("currentTime 62; currentTime 60.5");
    EXPECT_EQ(span(), "60-70");
}

TEST_F(FrameSpan, GivesEveryFrameAllItsSamples)
{
    mel("currentTime 1");
    set("framesToPreCache", 1);
    set("MBsamples", 3);
    EXPECT_THAT(sampleFrames(), Pointwise(FloatNear(1e-5f), {1.0f, 4 / 3.0f, 5 / 3.0f, 2.0f, 7 / 3.0f, 8 / 3.0f}));
    // Those of the whole frames around a time between them.
    mel("currentTime 1.5");
    set("framesToPreCache", 0);
    set("framesToPreCache", 1);
    EXPECT_THAT(sampleFrames(), Pointwise(FloatNear(1e-5f), {1.0f, 4 / 3.0f, 5 / 3.0f, 2.0f, 7 / 3.0f, 8 / 3.0f}));
    // Without pre-cached frames, the time's own.
    set("framesToPreCache", 0);
    EXPECT_THAT(sampleFrames(), Pointwise(FloatNear(1e-5f), {1.5f, 11 / 6.0f, 13 / 6.0f}));
}

TEST_F(FrameSpan, IsBuiltFromTheSettingsOfAnOpenedScene)
{
    mel("currentTime 10");
    set("vntShutterPercent", 150);
    mel("file -rename blurred.ma; file -s; file -f -new; file -f -o blurred.ma");
    EXPECT_EQ(span(), "10-12");
}

TEST_F(FrameSpan, IsBuiltAlsoWhenTheSceneAsksForItsSettingsWhileItIsRead)
{
    // A node that feeds a camera refreshes the render target as soon as it is dirty.
    set("framesToPreCache", 2);
    mel("currentTime 10; createNode vantorKernel -n kernel; connectAttr kernel.outKernel perspShape.vntKernel;"
        "connectAttr noise.Omega kernel.CohRatio");
    mel("file -rename fed.ma; file -s; file -f -o fed.ma");
    EXPECT_EQ(span(), "9-11");
}

TEST_F(FrameSpan, IsBuiltAlsoWhenTheSceneLoadsThePlugin)
{
    mel("playbackOptions -min 1 -max 200; currentTime 150");
    set("framesToPreCache", 2);
    mel("setKeyframe -t 200 -v 0 noise.Omega; file -rename late.ma; file -s");
    unloadPlugin();
    restartHost();
    mel("file -f -o late.ma");
    EXPECT_EQ(span(), "149-151");
}

TEST_F(FrameSpan, ATimeChangeLeavesNoIdleEventBehindAtUnload)
{
    host::control::pumpIdle();
    const std::size_t callbacks = host::control::liveCallbacks().size();
    mel("currentTime 2; currentTime 3");
    EXPECT_EQ(host::control::liveCallbacks().size(), callbacks + 1);
    unloadPlugin();
    host::control::pumpIdle();
}

class BatchFrameSpan : public FrameSpan {
protected:
    void configure(host::control::Options& options) override { options.batch = true; }
};

TEST_F(BatchFrameSpan, StartsAtTheFrameAndMovesTheTimeToItsStart)
{
    check({{50, 10, 0, kAfter, "50-60"},
           {98, 10, 0, kAfter, "98-100"},
           {150, 10, 0, kAfter, "one frame"},
           {-5, 10, 0, kAfter, "-5-5"},
           {10, 0, 50, kBefore, "9-10"}});
    EXPECT_EQ(melNumber("currentTime -q"), 9);
}

// From the whole frame at or below the frame. Maya stays at the frame, or goes to the whole frame at which a shutter
// that opens before the frame opens.
TEST_F(BatchFrameSpan, StartsAtTheWholeFrameBelowAFractionalFrameAndLeavesTheTimeAtTheFrame)
{
    const struct {
        double frame;
        int preCache, shutter, alignment;
        const char* span;
        double time;
    } cases[] = {
        {8.5, 4, 0, kAfter, "8-12", 8.5},        {8.5, 1, 0, kAfter, "8-9", 8.5},
        {8.25, 300, 0, kAfter, "8-100", 8.25},   {99.5, 4, 0, kAfter, "99-100", 99.5},
        {100.5, 4, 0, kAfter, "100-101", 100.5}, {0.5, 4, 0, kAfter, "0-4", 0.5},
        {8.5, 4, 1000, kAfter, "8-19", 8.5},     {8.5, 4, 150, kSymmetric, "7-12", 7},
        {8.5, 0, 0, kAfter, "one frame", 8.5},
    };
    for (const auto& [frame, preCache, shutter, alignment, expected, time] : cases) {
        check({{frame, preCache, shutter, alignment, expected}});
        EXPECT_EQ(melNumber("currentTime -q"), time) << "at frame " << frame;
    }
}

TEST_F(BatchFrameSpan, LeavesAnOpenedSceneAtItsOwnTime)
{
    set("vntMBdir", kBefore);
    set("vntShutterPercent", 50);
    mel("currentTime 10; file -rename blurred.ma; file -s; file -f -o blurred.ma");
    EXPECT_EQ(span(), "9-10");
    EXPECT_EQ(melNumber("currentTime -q"), 10);
}

} // namespace
