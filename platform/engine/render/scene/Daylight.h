// A clear day, made to look right at an exposure of 1 rather than to match measurements.
#pragma once

#include "render/scene/Environment.h"

namespace engine::render {

struct Daylight {
    /// Of unit length.
    Vec3 toSun{0, 1, 0};
    float turbidity = 2.4f;
    float power = 1;
    float sunIntensity = 1;
    float sunSize = 1;
    Color skyColor{0.05f, 0.3f, 1};
    Color sunsetColor{0.6f, 0.12f, 0.02f};
    Color groundColor = black;
    /// Radians below the horizon at which the ground colour begins, and over which it fades in.
    float groundStart = pi / 2;
    float groundBlend = radians(5);
};

Environment makeEnvironment(const Daylight& daylight);

/// Where the sun stands, with +Y up, -Z north and +X east. The place is in degrees, north and east being positive.
Vec3 sunDirection(float latitude, float longitude, int month, int day, float universalHour);

} // namespace engine::render
