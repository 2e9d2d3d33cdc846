// Gradient noise for the procedural textures.
#pragma once

#include "render/Math.h"

namespace engine::render {

/// Smooth, about -1..1, and 0 at whole coordinates.
float noise(const Vec3& point);

/// A weighted mean of `octaves` noises, each twice as fine as the last and `omega` times as strong. With `folded`
/// their absolute values are taken, which gives creases and 0..1.
float fractalNoise(Vec3 point, int octaves, float omega, bool folded);

} // namespace engine::render
