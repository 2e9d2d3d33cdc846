// The light that comes from beyond the scene: a sky, and perhaps a sun in it.
#pragma once

#include "render/shading/Texture.h"

namespace engine::render {

/// An evenly bright disc.
struct Sun {
    Vec3 direction;
    /// Radians.
    float radius;
    /// On a surface that faces it.
    Color irradiance;

    float solidAngle() const { return 4 * pi * square(std::sin(radius / 2)); }
    Color radiance() const { return irradiance / solidAngle(); }
    bool covers(const Vec3& ray) const { return (ray - direction).length() < 2 * std::sin(radius / 2); }
};

struct Environment {
    std::function<Color(const Vec3& direction)> sky = [](const Vec3&) { return Color(0.5f); };
    std::optional<Sun> sun;
    /// The sky may have small bright spots, which are worth aiming rays at.
    bool sampleSky = false;
};

/// An environment that replaces the main one where it is looked at, and lights nothing.
struct VisibleEnvironment {
    Environment environment;
    bool backplate = false;
    bool reflections = false;
    bool refractions = false;
};

/// A texture as seen from inside a sphere, with latitude and longitude as its UVs.
Color lookUpSky(const Texture& texture, const Vec3& direction);

} // namespace engine::render
