// Turns places on the film into rays.
#pragma once

#include "render/Motion.h"

#include <optional>

namespace engine::render {

struct Camera {
    enum class Lens { Perspective, Orthographic, Spherical, Cylindrical, CubeMap, CubeFace };

    Motion<Vec3> position{Vec3(0, 0, 1)};
    Motion<Vec3> target{Vec3(0, 0, 0)};
    Motion<Vec3> up{Vec3(0, 1, 0)};
    /// Levels the view, whatever the pitch and roll.
    bool upright = false;

    Lens lens = Lens::Perspective;
    /// Radians; the panoramic lenses alone use the vertical one.
    Vec2 fieldOfView{radians(45), pi};
    float orthographicWidth = 1;
    /// For `CubeFace`: +X, -X, +Y, -Y, +Z, -Z. A `CubeMap` shows them side by side in this order.
    int cubeFace = 0;
    /// In widths and heights of the film.
    Vec2 shift{0.0f};
    float pixelAspect = 1;
    float nearClip = 0;
    float farClip = infinity;

    float apertureRadius = 0;
    float focalDepth = 1;
    bool autofocus = false;

    /// `film` runs from (0, 0) at the top left to (1, 1); `aperture` is a point of the unit disk. Nothing comes back
    /// for a camera whose numbers make no sense.
    std::optional<Ray> ray(const Vec2& film, const Size& size, const Vec2& aperture, float time) const;

    /// How far along the view direction a point lies; for a panorama, how far away.
    float depthOf(const Vec3& point, float time) const;
};

} // namespace engine::render
