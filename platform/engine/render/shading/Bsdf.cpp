/*
 * Scatters light at one surface point through five lobes, in a local frame whose z axis is the
 * given normal. The constructor works out, for one view direction, what light gets past the coat
 * and past the reflection, and turns the strength of each lobe into the chance of picking it.
 * `sample` picks a lobe, then weighs the direction by the lobes together through `evaluateLocal`,
 * so its density agrees with `evaluate` for that direction. Refraction leaves through `refract`
 * instead. The surface is held by reference and must outlive the object.
 */
#include "render/shading/Bsdf.h"

#include "render/Sampling.h"

#include <numeric>

namespace engine::render {
namespace {

/// A mirror is a very narrow GGX lobe, which spares the tracer a special case.
float alphaOf(float roughness)
{
    // The floor takes over below a roughness of about 0.032: 0.02 would give 0.0004. With an alpha
    // of 0, `ggxDistribution` would divide by zero.
    return std::max(square(saturate(roughness)), 1e-3f);
}

float ggxDistribution(const Vec3& half, float alpha)
{
    return 1 / (pi * square(alpha) * square((square(half.x) + square(half.y)) / square(alpha) + square(half.z)));
}

float ggxMasking(const Vec3& direction, float alpha)
{
    const float cosine = std::abs(direction.z);
    return 2 * cosine / (cosine + std::sqrt(square(alpha) + (1 - square(alpha)) * square(cosine)));
}

/// One of the microfacet normals that `toViewer` sees.
Vec3 sampleVisibleNormal(const Vec3& toViewer, float alpha, const Vec2& random)
{
    // Stretching by alpha reduces the problem to a hemisphere. There, the view direction plus an
    // even point on the sphere's cap from -stretched.z up to 1 is a visible normal, and the last
    // line undoes the stretch.
    const Vec3 stretched = Vec3(toViewer.x * alpha, toViewer.y * alpha, toViewer.z).normalized();
    const float z = (1 - random.x) * (1 + stretched.z) - stretched.z;
    const float radius = std::sqrt(saturate(1 - z * z));
    const Vec3 half = stretched + Vec3(radius * std::cos(2 * pi * random.y), radius * std::sin(2 * pi * random.y), z);
    return Vec3(half.x * alpha, half.y * alpha, half.z).normalized();
}

Vec3 reflect(const Vec3& toViewer, const Vec3& normal)
{
    return normal * (2 * toViewer.dot(normal)) - toViewer;
}

} // namespace

float fresnel(float cosine, float ior)
{
    const float squaredSine = (1 - square(cosine)) / square(ior);
    // Total reflection: leaving glass with an `ior` of 1/1.5 at a cosine of 0.6 gives 0.64 * 2.25
    // = 1.44. The negated test also catches NaN.
    if (!(squaredSine < 1))
        return 1;
    const float refracted = std::sqrt(1 - squaredSine);
    return (square((cosine - ior * refracted) / (cosine + ior * refracted)) +
            square((ior * cosine - refracted) / (ior * cosine + refracted))) /
           2;
}

Bsdf::Bsdf(const Surface& surface, const Vec3& normal, const Vec3& toViewer, bool outside)
    : m_surface(surface), m_basis(Basis::around(normal)), m_toViewer(m_basis.toLocal(toViewer)),
      m_ior(outside || surface.thinWall || surface.transmission == black ? surface.ior : 1 / surface.ior),
      m_alpha(alphaOf(surface.roughness)), m_coatAlpha(alphaOf(surface.coatRoughness))
{
    // `evaluateLocal` divides by this z, which is 0 for a viewer at the horizon.
    m_toViewer.z = std::max(m_toViewer.z, 1e-4f);
    const Color coat = surface.coat * fresnel(m_toViewer.z, surface.coatIor);
    m_belowCoat = white - coat;
    m_belowReflection =
        m_belowCoat * (1 - surface.metallic) * (white - surface.specular * fresnel(m_toViewer.z, m_ior));

    const float reflected = largest(m_belowCoat * reflectance(m_toViewer.z));
    // The order must be that of `Lobe`, since `chance` and `sample` use the enum as the index.
    m_chances = {largest(m_belowReflection * surface.diffuse), largest(m_belowReflection * surface.translucent),
                 reflected, largest(coat), largest(m_belowReflection * surface.transmission)};
    // The root gives faint reflections more than their share of rays, since they often show something bright.
    for (float& share : m_chances)
        share = std::sqrt(share);
    const float total = std::accumulate(m_chances.begin(), m_chances.end(), 0.0f);
    // Strengths of 0.96 and 0.04 have the roots 0.98 and 0.2, so the chances are 0.83 and 0.17. A
    // surface that scatters nothing keeps zeros, and `sample` then returns nothing.
    for (float& share : m_chances)
        share = total > 0 ? share / total : 0;
}

Color Bsdf::reflectance(float cosine) const
{
    const Color metal = mix(m_surface.metal, white, square(square(1 - cosine)) * (1 - cosine));
    return mix(m_surface.specular * fresnel(cosine, m_ior), metal, m_surface.metallic);
}

Bsdf::Value Bsdf::evaluate(const Vec3& toLight) const
{
    return evaluateLocal(m_basis.toLocal(toLight));
}

Bsdf::Value Bsdf::evaluateLocal(const Vec3& toLight) const
{
    // This is both the Lambert factor and the density of `sampleCosine`, so the two cancel in a
    // sample's weight.
    const float cosine = std::abs(toLight.z) / pi;
    const bool behind = toLight.z < 0;
    const Color diffuse = m_belowReflection * (behind ? m_surface.translucent : m_surface.diffuse) * cosine;
    Value result{diffuse, diffuse, chance(behind ? Lobe::Translucent : Lobe::Diffuse) * cosine};
    if (behind)
        return result;

    const Vec3 half = (m_toViewer + toLight).normalized();
    const auto addGgx = [&](Lobe lobe, float alpha, const Color& tint) {
        // The density of a direction mirrored at a visible normal. The value differs from it by
        // the tint and the masking towards the light, so a lobe on its own has a weight no larger
        // than its tint.
        const float density = ggxDistribution(half, alpha) * ggxMasking(m_toViewer, alpha) / (4 * m_toViewer.z);
        result.value += tint * (density * ggxMasking(toLight, alpha));
        result.density += chance(lobe) * density;
    };
    if (chance(Lobe::Reflection) > 0)
        addGgx(Lobe::Reflection, m_alpha, m_belowCoat * reflectance(half.dot(toLight)));
    if (chance(Lobe::Coat) > 0)
        addGgx(Lobe::Coat, m_coatAlpha, m_surface.coat * fresnel(half.dot(toLight), m_surface.coatIor));
    return result;
}

std::optional<Bsdf::Sample> Bsdf::sample(float choice, const Vec2& random) const
{
    size_t index = 0;
    // With chances of 0.83, 0 and 0.17, a choice of 0.9 leaves 0.07, passes the empty second lobe
    // and stops at the third. If rounding runs past the end, the index is `Lobe::Count`.
    while (index < m_chances.size() && choice >= m_chances[index])
        choice -= m_chances[index++];

    const auto lobe = static_cast<Lobe>(index);
    Vec3 direction;
    switch (lobe) {
    case Lobe::Diffuse: direction = sampleCosine(random); break;
    case Lobe::Translucent: direction = -sampleCosine(random); break;
    case Lobe::Reflection: direction = reflect(m_toViewer, sampleVisibleNormal(m_toViewer, m_alpha, random)); break;
    case Lobe::Coat: direction = reflect(m_toViewer, sampleVisibleNormal(m_toViewer, m_coatAlpha, random)); break;
    case Lobe::Refraction: return refract(random);
    case Lobe::Count: return std::nullopt;
    }
    // Mirroring at a tilted microfacet can send the ray below the surface, where this lobe has no
    // value.
    if ((direction.z < 0) != (lobe == Lobe::Translucent))
        return std::nullopt;
    const Value value = evaluateLocal(direction);
    if (!(value.density > 0))
        return std::nullopt;
    return Sample{m_basis.toWorld(direction), value.value / value.density, value.diffuse / value.density, value.density,
                  lobe};
}

std::optional<Bsdf::Sample> Bsdf::refract(const Vec2& random) const
{
    Vec3 direction = -m_toViewer;
    if (!m_surface.thinWall) {
        const Vec3 normal = sampleVisibleNormal(m_toViewer, m_alpha, random);
        const float cosine = m_toViewer.dot(normal);
        // Snell's law for the squared cosine behind the surface. If it is not above 0 there is
        // total reflection, and the ray is mirrored but still counts as refraction.
        const float squaredCosine = 1 - (1 - square(cosine)) / square(m_ior);
        direction = squaredCosine > 0 ? direction / m_ior + normal * (cosine / m_ior - std::sqrt(squaredCosine))
                                      : reflect(m_toViewer, normal);
    }
    const Color weight = m_belowReflection * m_surface.transmission / chance(Lobe::Refraction);
    return Sample{m_basis.toWorld(direction).normalized(), weight, black, 0, Lobe::Refraction};
}

} // namespace engine::render
