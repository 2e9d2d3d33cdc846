#include "render/FrameSequence.h"

#include "render/FrameName.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <utility>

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

/// Every decimal of this many significant digits comes out of a float as it went in, so a shortest decimal of no more
/// is what the user typed. One of more may stand for any longer decimal that the float holds alike: 142.85715 for
/// 142.857142857, a seventh of 1000.
constexpr int kDigitsAFloatKeeps = std::numeric_limits<float>::digits10;

/// A fraction of a frame is taken for the step only where so simple a one would lie among the steps that the float
/// holds alike less often than this by chance.
constexpr double kChanceOfASimpleFraction = 1e-3;

int significantDigitsOf(const ShortestDecimal& decimal)
{
    int count = 1;
    for (std::int64_t digits = decimal.digits < 0 ? -decimal.digits : decimal.digits; digits >= 10; digits /= 10)
        ++count;
    return count;
}

/// A step in ticks as a ratio of whole numbers, exact where a double is not: 1.00037 is 588,217,560 / 100 ticks at
/// 24 frames a second. A denominator of 0 holds none.
struct ExactTicks {
    __int128 numerator = 0, denominator = 0;

    double value() const { return denominator > 0 ? double(numerator) / double(denominator) : 0; }
    /// Whether `steps`, one or more, of it come within a tick of `span`.
    bool landsWithinATick(std::int64_t span, std::int64_t steps) const
    {
        const __int128 off = span * denominator - steps * numerator;
        return steps > 0 && denominator > 0 && (off < 0 ? -off : off) <= denominator;
    }
};

/// The ticks of a step typed as a decimal.
ExactTicks typedTicksOf(const ShortestDecimal& decimal, std::int64_t perFrame)
{
    // Beyond these powers the ticks are more than a time holds, or far less than one.
    if (decimal.digits <= 0 || decimal.power < -18 || decimal.power > 15)
        return {};
    ExactTicks ticks{.numerator = __int128(decimal.digits) * perFrame, .denominator = 1};
    for (int power = decimal.power; power > 0; --power)
        ticks.numerator *= 10;
    for (int power = decimal.power; power < 0; ++power)
        ticks.denominator *= 10;
    return ticks;
}

/// How many fractions of a frame there are to a frame with a denominator of `most` or less: 4 for thirds (0, 1/3, 1/2
/// and 2/3), 42 for 11ths.
double fractionsAsSimple(double most)
{
    // Beyond this the count is within a thousandth of its asymptote.
    constexpr std::size_t kCounted = 2000;
    if (!(most <= double(kCounted)))
        return 3 / (std::numbers::pi * std::numbers::pi) * most * most;
    // Euler's totient of each denominator, the numerators below it that share no factor with it, summed.
    static const auto counts = [] {
        std::array<double, kCounted + 1> totients{};
        for (std::size_t denominator = 1; denominator <= kCounted; ++denominator)
            totients[denominator] = double(denominator);
        for (std::size_t prime = 2; prime <= kCounted; ++prime) {
            if (totients[prime] == double(prime)) {
                for (std::size_t multiple = prime; multiple <= kCounted; multiple += prime)
                    totients[multiple] -= totients[multiple] / double(prime);
            }
        }
        std::partial_sum(totients.begin(), totients.end(), totients.begin());
        return totients;
    }();
    return counts[std::size_t(most)];
}

/// The step in ticks of a simple fraction of a frame that the float holds alike, far simpler than the width of what it
/// holds would give by chance: a third, which the float cuts short to 0.33333334, or a seventh of 1000 frames, kept as
/// 142.85715; else none. Never 1591/1750 of a frame, nor 10/11, beside 1000.9091, where so wide a float would hold as
/// simple a fraction one time in 400.
ExactTicks simpleFractionTicksOf(float step, std::int64_t perFrame)
{
    if (!std::isfinite(step) || !(step > 0))
        return {};
    const double width = (double(std::nextafter(step, INFINITY)) - double(std::nextafter(step, 0.0f))) / 2;
    // A fraction that lies within so little of the step is one of its convergents, each simpler than the next, so the
    // first that the float holds alike is the simplest.
    double numerator = 1, denominator = 0, earlierNumerator = 0, earlierDenominator = 1;
    long double rest = step;
    for (int term = 0; term < 64; ++term) {
        const long double whole = std::floor(rest);
        const double nextNumerator = double(whole) * numerator + earlierNumerator;
        const double nextDenominator = double(whole) * denominator + earlierDenominator;
        earlierNumerator = std::exchange(numerator, nextNumerator);
        earlierDenominator = std::exchange(denominator, nextDenominator);
        if (fractionsAsSimple(denominator) * width >= kChanceOfASimpleFraction)
            return {};
        if (static_cast<float>(numerator / denominator) == step)
            return {.numerator = __int128(numerator) * perFrame, .denominator = __int128(denominator)};
        if (rest == whole)
            return {};
        rest = 1 / (rest - whole);
    }
    return {};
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
    /// Between one frame and the next: the step as typed, or the simple fraction that it stands for, or, where any of
    /// the steps that the float holds alike lands on the end, the share of the span that each of those steps takes.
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
    const ShortestDecimal decimal = shortestDecimal(kept);
    // A decimal typed is the step. One of more digits may be any step that Maya's float holds alike: a simple fraction
    // if one lies among them, else the decimal.
    const bool isTyped = significantDigitsOf(decimal) <= kDigitsAFloatKeeps;
    const ExactTicks fraction = simpleFractionTicksOf(kept, ticks.perFrame);
    const ExactTicks exact = isTyped ? typedTicksOf(decimal, ticks.perFrame) : fraction;
    ticks.step = exact.denominator > 0 ? exact.value() : step * perFrame;
    const std::int64_t span = ticks.end - ticks.first;
    if (!(ticks.step > 0) || !(double(span) / ticks.step < kFarthest))
        return ticks;

    // Where the steps land on the end, that frame is the end. The first frame and the end lie up to half a tick off
    // the ticks that Maya rounds them to, which an exact step must land within. A decimal of few digits may be the
    // shortest of a simple fraction too, 0.962963 of 26/27, which then lands where it does not; a decimal of more
    // digits may be any of the steps that the float holds alike, which over many steps is more than a tick, and may be
    // a tick where the float's is less.
    const auto stepsTo = [&](double step) { return std::min<std::int64_t>(span, std::llround(double(span) / step)); };
    std::int64_t steps = stepsTo(ticks.step);
    if (exact.landsWithinATick(span, steps)) {
        ticks.endIndex = steps;
    } else if (isTyped && fraction.landsWithinATick(span, stepsTo(fraction.value()))) {
        ticks.step = fraction.value();
        ticks.endIndex = stepsTo(ticks.step);
    } else if (const auto [low, high] = stepsHeldAlike(kept, ticks.perFrame);
               !isTyped && steps > 0 && span >= steps * low - 1 && span <= steps * high + 1) {
        // The step that lands on the end exactly puts every frame nearer to where the user's steps would, and keeps a
        // whole frame whole over any length: a seventh of 100,000 frames, which so coarse a float can't tell from other
        // fractions, or a 13th in hours.
        ticks.step = double(span) / double(steps);
        ticks.endIndex = steps;
    }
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
