// A value over the time that the shutter is open.
#pragma once

#include "render/Math.h"

#include <vector>

namespace engine::render {

/// How many evenly spaced moments describe something that moves. In between it moves in a straight line.
constexpr int motionSteps = 5;

/// One value for what stands still, else `motionSteps` values.
template <class T>
using Motion = std::vector<T>;

template <class T>
const T& atStep(const Motion<T>& motion, size_t step)
{
    return motion[std::min(step, motion.size() - 1)];
}

/// What `part` takes from the steps, at a shutter time of 0..1.
template <class T, class Part>
auto atTime(const Motion<T>& motion, float time, Part part)
{
    if (motion.size() == 1)
        return part(motion[0]);
    const int segments = static_cast<int>(motion.size()) - 1;
    const int step = cellOf(time, segments);
    return mix(part(motion[step]), part(motion[step + 1]), time * static_cast<float>(segments) - step);
}

template <class T>
T atTime(const Motion<T>& motion, float time)
{
    return atTime(motion, time, [](const T& value) { return value; });
}

} // namespace engine::render
