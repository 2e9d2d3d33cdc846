// The meshes that the engine makes itself, for lights, planes and previews.
#pragma once

#include "render/scene/Mesh.h"

namespace engine::render {

/// Of radius 1 around the origin, with latitude and longitude as its UVs.
std::shared_ptr<const Shape> unitSphere();

/// From -0.5 to 0.5 in X and Y, facing +Z, with the UVs 0..1.
std::shared_ptr<const Shape> unitSquare();

/// The XZ plane as far as floats reach usefully, facing +Y. Its UVs are (x, -z), taken through `uvTransform`.
std::shared_ptr<const Shape> groundPlane(const Matrix& uvTransform);

} // namespace engine::render
