/*
 * Makes materials that give the same surface at every point, from a copy held in the function, so
 * the caller's `Surface` need not live on.
 */
#include "render/shading/Material.h"

namespace engine::render {

MaterialPtr plainMaterial(const Surface& surface)
{
    return std::make_shared<Material>(Material{.surface = [surface](const ShadingPoint&, float) { return surface; },
                                               .solid = surface.opacity >= 1 && surface.transmission == black});
}

MaterialPtr greyMaterial()
{
    return plainMaterial({.diffuse = Color(0.7f)});
}

} // namespace engine::render
