#include "render/FrameSequence.h"

#include "render/FrameName.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

/// Far more than a sequence of frames holds, but few enough to look at before the first.
constexpr std::int64_t kPairsLookedAt = 100000;

/// Beyond all the ticks that a time holds, and far from the limit of an integer.
constexpr double kFarthest = 0x1p62;

/// Maya's time is a whole number of ticks, and so is a frame of every unit that a scene can be saved in.
std::int64_t ticksPerFrame(MTime::Unit unit)
{
    return std::llround(MTime(1.0, unit).as(MTime::kSeconds) * double(MTime::ticksPerSecond()));
}

/// The decimals of the decimal that writes a float in the fewest digits: 8 for 0.33333334, 2 for 0.25, 0 for 3.
int decimalsOf(float value)
{
    return std::max(0, -shortestDecimal(value).power);
}

/// The ticks of a step whose shortest decimal is a whole number of them, as 1000.9091 is at 24 frames a second; else 0.
std::int64_t typedTicksOf(float step, std::int64_t perFrame)
{
    const ShortestDecimal decimal = shortestDecimal(step);
    // Beyond these powers the ticks are no whole number, or more than a time holds.
    if (decimal.digits <= 0 || decimal.power < -30 || decimal.power > 15)
        return 0;
    __int128 ticks = __int128(decimal.digits) * perFrame, scale = 1;
    for (int power = decimal.power; power > 0; --power)
        ticks *= 10;
    for (int power = decimal.power; power < 0; ++power)
        scale *= 10;
    const bool isWhole = ticks % scale == 0 && ticks / scale < __int128(kFarthest);
    return isWhole ? std::int64_t(ticks / scale) : 0;
}

/// The ticks between frames of a step that is a simple fraction of a frame: a third, whose decimal the float cut short
/// to 0.33333334, is 1,960,000 ticks at 24 frames a second. Of the whole numbers of ticks whose step the float holds
/// alike, the one of the simplest fraction of a frame, when that is no less simple than the decimal; else 0. The
/// float's precision is coarser than a tick where a step is long or a frame has many ticks, and the nearest whole
/// number of ticks may then lie off a seventh of a frame.
std::int64_t wholeTicksOf(float step, std::int64_t perFrame)
{
    if (!std::isfinite(step) || !(step > 0))
        return 0;
    // Halfway to the next float down: where the steps that the float holds begin.
    const double low = (double(step) + double(std::nextafter(step, 0.0f))) / 2 * double(perFrame);
    // Multiples of a larger part of a frame are simpler fractions of it.
    std::vector<std::int64_t> parts;
    for (std::int64_t divisor = 1; divisor * divisor <= perFrame; ++divisor) {
        if (perFrame % divisor == 0)
            parts.insert(parts.end(), {divisor, perFrame / divisor});
    }
    std::ranges::sort(parts, std::greater());
    for (const std::int64_t part : parts) {
        const double ticks = std::ceil(low / double(part)) * double(part);
        if (static_cast<float>(ticks / double(perFrame)) == step)
            return double(perFrame / part) <= std::pow(10.0, decimalsOf(step)) && ticks < kFarthest
                       ? std::int64_t(ticks)
                       : 0;
    }
    return 0;
}

/// The steps in ticks that Maya's float holds alike with the one it keeps: from halfway to the float below to halfway
/// to the float above.
std::pair<long double, long double> stepsHeldAlike(float kept, std::int64_t perFrame)
{
    const auto halfwayTo = [&](float next) {
        return (static_cast<long double>(kept) + std::nextafter(kept, next)) / 2 * perFrame;
    };
    return {halfwayTo(0.0f), halfwayTo(std::numeric_limits<float>::infinity())};
}

} // namespace

struct FrameSequence::Ticks {
    std::int64_t perFrame;
    /// Rounded as MTime rounds them.
    std::int64_t first, end;
    /// Between one frame and the next: a whole number, the step as typed where it stands for none, or where the end is
    /// landed on, the share of the span that each of those steps takes.
    double step;
    /// The frame that lands on the end, or -1.
    std::int64_t endIndex;

    std::int64_t at(std::int64_t index) const
    {
        if (index == endIndex)
            return end;
        // A step of more ticks than any time holds, 1e30 frames say, lands past every end; no integer holds it.
        const double offset = double(index) * step;
        if (std::abs(offset) < kFarthest)
            return first + std::llround(offset);
        return offset > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    double frame(std::int64_t index) const { return double(at(index)) / double(perFrame); }

    /// Of a step of a tick or more, or of one frame. The frames lie in the order of their ticks, the end frame's too.
    std::int64_t count() const
    {
        if (end < first)
            return 0;
        // Steps of less than a tick are all at the first frame's tick, which is the end's.
        if (step < 1)
            return 1;
        auto last = std::int64_t((double(end - first) + 0.5) / step);
        while (last > 0 && at(last) > end)
            --last;
        while (at(last + 1) <= end)
            ++last;
        return last + 1;
    }

    /// Each frame lies within half a tick of its steps, and a step is a tick or more.
    std::int64_t indexOf(std::int64_t tick) const { return std::llround(double(tick - first) / step); }
};

FrameSequence::Ticks FrameSequence::ticks() const
{
    Ticks ticks{.perFrame = ticksPerFrame(unit), .first = 0, .end = 0, .step = 0, .endIndex = -1};
    const auto perFrame = double(ticks.perFrame);
    ticks.first = std::llround(first * perFrame);
    ticks.end = std::llround(end * perFrame);

    const auto kept = static_cast<float>(step);
    const std::int64_t typed = typedTicksOf(kept, ticks.perFrame);
    const std::int64_t whole = typed > 0 ? typed : wholeTicksOf(kept, ticks.perFrame);
    ticks.step = whole > 0 ? double(whole) : step * perFrame;
    if (!(ticks.step >= 1) || !std::isfinite(ticks.step))
        return ticks;

    // Where the steps land on the end, that frame is the end. The first frame and the end lie up to half a tick off
    // the ticks that Maya rounds them to. A decimal typed that is a whole number of ticks is the step itself; any other
    // may be any of the steps that Maya's float holds alike, which over many steps is more than a tick.
    const std::int64_t span = ticks.end - ticks.first;
    const std::int64_t steps = std::llround(double(span) / ticks.step);
    const auto [low, high] =
        typed > 0 ? std::pair<long double, long double>(typed, typed) : stepsHeldAlike(kept, ticks.perFrame);
    if (steps < 1 || span < steps * low - 1 || span > steps * high + 1)
        return ticks;
    ticks.endIndex = steps;
    // The whole frames that a step of whole ticks lands on stay whole. Otherwise the step that lands on the end exactly
    // puts every frame nearer to where the user's steps would, and keeps a whole frame whole over any length: a 51st
    // of a frame from 0 to 1000, which the float holds 280 ticks short, or a 13th in hours, where the float is coarser
    // than thousands of ticks.
    if (whole == 0 || std::abs(span - steps * whole) > 1)
        ticks.step = double(span) / double(steps);
    return ticks;
}

double FrameSequence::frame(std::int64_t index) const
{
    return ticks().frame(index);
}

std::int64_t FrameSequence::count() const
{
    return ticks().count();
}

std::int64_t FrameSequence::indexOf(double frame) const
{
    const Ticks ticks = this->ticks();
    return ticks.indexOf(std::llround(frame * double(ticks.perFrame)));
}

const char* FrameSequence::flaw() const
{
    const Ticks ticks = this->ticks();
    if (!(ticks.step > 0) || !std::isfinite(ticks.step))
        return "never reaches the end frame";
    constexpr const char* kNamedAlike = "gives frames that no file name tells apart";
    // Two frames within one tick are at one time. One frame has no other to be named alike.
    if (ticks.step < 1)
        return ticks.end > ticks.first ? kNamedAlike : nullptr;
    // Names are least precise where the frames lie furthest from zero, at one end or the other; two frames may be named
    // alike anywhere there, so that end's pairs are looked at, as many as can be in a moment.
    const std::int64_t last = ticks.count() - 1;
    const bool isFarAtEnd = std::abs(ticks.frame(last)) >= std::abs(ticks.frame(0));
    for (std::int64_t pair = 0; pair < std::min(last, kPairsLookedAt); ++pair) {
        const std::int64_t earlier = isFarAtEnd ? last - 1 - pair : pair;
        if (frameName(ticks.frame(earlier)) == frameName(ticks.frame(earlier + 1)))
            return kNamedAlike;
    }
    return nullptr;
}
