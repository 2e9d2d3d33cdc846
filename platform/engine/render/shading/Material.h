// The one surface model, and materials as functions that give its parameters at a point.
#pragma once

#include "render/shading/Texture.h"

namespace engine::render {

struct Emission {
    Texture color;
    /// `color` is a radiance. Otherwise it is a power, which the emitting faces of an instance share.
    bool isRadiance = false;
    bool doubleSided = false;
    bool onDiffuse = true;
    bool onSpecular = true;
    bool castsShadows = true;
    /// It lights the scene in full however transparent its surface is.
    bool ignoresOpacity = true;
};

/// A clear coat over a blend of metal and dielectric. What the dielectric does not reflect is scattered by
/// `diffuse` and `translucent` or refracted by `transmission`.
struct Surface {
    Color diffuse = black;
    Color translucent = black;
    Color transmission = black;
    Color specular = black;
    float ior = 1.5f;
    float roughness = 0;
    /// Refracted light leaves in the direction it came in.
    bool thinWall = false;
    /// Per unit of length inside.
    Color absorption = black;

    float metallic = 0;
    Color metal = white;

    Color coat = black;
    float coatIor = 1.5f;
    float coatRoughness = 0;

    float opacity = 1;
    bool smooth = true;
    const Emission* emission = nullptr;
};

struct Material {
    /// `random` (0..1) lets a blend of materials answer with one of its parts.
    std::function<Surface(const ShadingPoint&, float random)> surface;
    /// Any one of the emissions that `surface` may answer with: what light sampling goes by.
    std::shared_ptr<const Emission> emission;
    /// No light gets through anywhere, so a shadow ray need not ask `surface`.
    bool solid = true;
    uint32_t id = 0;
};

using MaterialPtr = std::shared_ptr<const Material>;

MaterialPtr plainMaterial(const Surface& surface);

/// What stands in for a material that is missing or not shaded.
MaterialPtr greyMaterial();

} // namespace engine::render
