#include "render/FrameSequence.h"

#include "render/FrameName.h"

#include <algorithm>
#include <cmath>

namespace {

/// As much of a step as a frame may pass the end by and still count: far more than Maya's time loses to its ticks or
/// a sum of steps to rounding, far less than any step.
constexpr double kSlack = 1e-4;

/// Far more than a sequence of frames holds, but few enough to look at before the first.
constexpr double kPairsLookedAt = 100000;

bool areNamedAlike(double one, double other)
{
    return frameName(one) == frameName(other);
}

} // namespace

double FrameSequence::frame(double index) const
{
    const double frame = first + index * step;
    return std::abs(end - frame) <= kSlack * step ? end : frame;
}

double FrameSequence::count() const
{
    return std::max(0.0, std::floor((end - first) / step + kSlack) + 1);
}

const char* FrameSequence::flaw() const
{
    if (!(step > 0) || !std::isfinite(step))
        return "never reaches the end frame";
    // Texts are least precise where the frames lie furthest from zero, at one end or the other; two frames may be named
    // alike anywhere there, so that end's pairs are looked at, as many as can be in a moment.
    const double last = count() - 1;
    const bool isFarAtEnd = std::abs(frame(last)) >= std::abs(frame(0));
    for (double pair = 0; pair < std::min(last, kPairsLookedAt); ++pair) {
        const double earlier = isFarAtEnd ? last - 1 - pair : pair;
        if (areNamedAlike(frame(earlier), frame(earlier + 1)))
            return "gives frames that no file name tells apart";
    }
    return nullptr;
}

double FrameSequence::indexOf(double frame) const
{
    return std::round((frame - first) / step);
}
