#include "render/FrameSequence.h"

#include <maya/MString.h>

#include <algorithm>
#include <cmath>

namespace {

/// As much of a step as a frame may pass the end by and still count: far more than Maya's time loses to its ticks or
/// a sum of steps to rounding, far less than any step.
constexpr double kSlack = 1e-4;

/// Frame texts are the frame as Maya writes a double, which is what names the frame's files.
bool areNamedAlike(double one, double other)
{
    return MString() + one == MString() + other;
}

} // namespace

double FrameSequence::count() const
{
    return std::max(0.0, std::floor((end - first) / step + kSlack) + 1);
}

const char* FrameSequence::flaw() const
{
    if (!(step > 0) || !std::isfinite(step))
        return "never reaches the end frame";
    // The frames lie furthest apart from zero at one end or the other, where their texts are least precise.
    const double last = count() - 1;
    if (last >= 1 && (areNamedAlike(frame(0), frame(1)) || areNamedAlike(frame(last - 1), frame(last))))
        return "gives frames that no file name tells apart";
    return nullptr;
}

double FrameSequence::indexOf(double frame) const
{
    return std::round((frame - first) / step);
}
