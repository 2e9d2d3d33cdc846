// How a surface scatters the light that leaves it in one direction.
#pragma once

#include "render/shading/Material.h"

#include <array>

namespace engine::render {

/// The share of light that a dielectric reflects; `ior` is that of the far side over that of the near side.
float fresnel(float cosine, float ior);

enum class Lobe { Diffuse, Translucent, Reflection, Coat, Refraction, Count };

class Bsdf {
public:
    struct Value {
        /// The scattering function times the cosine.
        Color value = black;
        /// The part of `value` that is scattered diffusely.
        Color diffuse = black;
        float density = 0;
    };

    struct Sample {
        Vec3 direction;
        /// What the path's throughput is multiplied by.
        Color weight;
        /// The part of `weight` that is scattered diffusely.
        Color diffuseWeight;
        /// 0 for refraction, which `evaluate` leaves out.
        float density;
        Lobe lobe;
    };

    /// `normal` is on the viewer's side; `outside` tells whether that is the front of the surface.
    Bsdf(const Surface& surface, const Vec3& normal, const Vec3& toViewer, bool outside);

    Value evaluate(const Vec3& toLight) const;
    std::optional<Sample> sample(float choice, const Vec2& random) const;

private:
    Value evaluateLocal(const Vec3& toLight) const;
    std::optional<Sample> refract(const Vec2& random) const;
    Color reflectance(float cosine) const;
    float chance(Lobe lobe) const { return m_chances[static_cast<size_t>(lobe)]; }

    const Surface& m_surface;
    Basis m_basis;
    Vec3 m_toViewer;
    float m_ior;
    float m_alpha;
    float m_coatAlpha;
    Color m_belowCoat;
    /// What is left for the diffuse and the refracted light.
    Color m_belowReflection;
    std::array<float, static_cast<size_t>(Lobe::Count)> m_chances;
};

} // namespace engine::render
