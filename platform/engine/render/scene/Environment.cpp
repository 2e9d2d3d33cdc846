/*
 * Evaluates a texture as surroundings: the direction serves as position and normal, and its
 * latitude and longitude become the UVs.
 */
#include "render/scene/Environment.h"

namespace engine::render {

Color lookUpSky(const Texture& texture, const Vec3& direction)
{
    return texture({.position = direction,
                    .objectPosition = direction,
                    .normal = direction,
                    .objectNormal = direction,
                    .toViewer = -direction,
                    .uv = toLatLong(direction)});
}

} // namespace engine::render
