/*
 * Follows a camera ray from surface to surface and sums the light it brings back. At a surface it
 * aims shadow rays at the sun, an emitter and the sky, then lets the material pick the next
 * direction. Light that a scattered ray runs into is weighted against light that was aimed at, so
 * that the two together count it once. `Path` carries the throughput, the last bounce and the
 * bounce counts from one step to the next: `advance` reads them to find a vertex, and `scatter`
 * updates them along with the ray before `advance` runs again.
 */
#include "render/trace/PathTracer.h"

#include "render/shading/Bsdf.h"

namespace engine::render {
namespace {

// Bounds the loops that step through surfaces. A path ray that uses it up finds no vertex, and a
// shadow ray counts as blocked.
constexpr int mostSurfacesCrossed = 256;
// Compared after the new bounce is counted, so the fifth bounce is the first that can be cut.
constexpr int bouncesBeforeRoulette = 4;
/// After a diffuse bounce nothing is smoother than this, which turns the sparkles of caustics into a soft glow.
constexpr float causticRoughness = 0.5f;
/// And no path then takes more than this of the sun's irradiance, which is twice what a white wall facing it gives.
constexpr float mostIndirectSunlight = 2 / pi;

/// The power heuristic.
float shareOf(float density, float otherDensity)
{
    // Written with the ratio, so `density` must not be 0. Densities 2 and 1 give 1 / (1 + 0.25) =
    // 0.8, and the other side gets 0.2, which adds up to 1.
    return 1 / (1 + square(otherDensity / density));
}

Color limited(const Color& color, float limit)
{
    // Scales the channels together to keep the hue: (4, 2, 0) with a limit of 2 becomes (2, 1, 0).
    // An infinite limit changes nothing.
    return largest(color) > limit ? color * (limit / largest(color)) : color;
}

bool castsShadows(const Hit& hit, const Surface& surface)
{
    return hit.object->castsShadows && (!surface.emission || surface.emission->castsShadows);
}

/// What is left of light that has come `distance` to a hit, which is through the medium if it hits from inside.
Color unabsorbed(const Hit& hit, const Surface& surface, float distance)
{
    // Only a hit from inside has the medium behind it, and a thin wall has no inside. An
    // absorption of 0.5 over a distance of 2 leaves exp(-1), about 0.37.
    if (hit.point.front || surface.absorption == black || surface.thinWall)
        return white;
    return perChannel(surface.absorption, [&](float x) { return std::exp(-x * distance); });
}

/// The part of the scattered light that an emission is allowed to give.
Color allowedPart(const Emission* emission, const Color& all, const Color& diffuse)
{
    if (!emission)
        return all;
    // `all` must include `diffuse`, because the specular part is what remains after subtracting
    // it.
    return (emission->onDiffuse ? diffuse : black) + (emission->onSpecular ? all - diffuse : black);
}

// The state of a single trace. Nothing resets it, so each camera ray needs a new object.
class Path {
public:
    Path(const Scene& scene, Sampler& sampler)
        : m_scene(scene), m_snapshot(scene.snapshot()), m_kernel(m_snapshot.kernel), m_sampler(sampler)
    {
    }

    PathResult trace(Ray ray, bool lit)
    {
        m_time = ray.time;
        while (std::optional<Vertex> vertex = advance(ray)) {
            if (!m_bounce) {
                m_result.first = vertex;
                // Ends before alpha becomes 1, so the object cuts a hole in the picture that keeps
                // only the fog in front of it.
                if (vertex->hit.object->toCamera == ObjectLayer::ToCamera::Holdout)
                    break;
                m_result.alpha = 1;
            }
            // The limits are tested after `advance`, so the last scattered ray still gathers the
            // light it meets, but the surface it stops at is not lit.
            if (!lit || isExhausted() || !scatter(*vertex, ray))
                break;
        }
        return m_result;
    }

private:
    bool isExhausted() const
    {
        // The two limits differ by one. A diffuse depth of 2 allows two diffuse bounces, while a
        // specular depth of 2 allows a third specular bounce and stops at the surface after it.
        return m_diffuseBounces >= m_kernel.diffuseDepth || m_specularBounces > m_kernel.specularDepth;
    }

    bool lastBounceWasDiffuse() const
    {
        return m_bounce && (m_bounce->lobe == Lobe::Diffuse || m_bounce->lobe == Lobe::Translucent);
    }

    void add(const Color& light, bool indirect)
    {
        m_result.light += indirect ? limited(light, m_kernel.indirectLimit) : light;
    }

    /// The share of a light that the scattered ray accounts for, next to the ray that was aimed at it.
    float scatteredShare(float lightDensity) const
    {
        // A camera ray has no aimed ray to share with, and a bounce without a positive density
        // takes the light in full.
        return m_bounce && m_bounce->density > 0 ? shareOf(m_bounce->density, lightDensity) : 1;
    }

    /// Finds the surface that stops the ray, and gathers the light emitted on the way or beyond.
    std::optional<Vertex> advance(Ray ray)
    {
        // The last ray stands in for the bounces that are no longer traced: if nothing is within
        // this distance, it takes the light of the environment, even if a surface lies farther
        // off.
        if (m_diffuseBounces >= m_kernel.diffuseDepth)
            ray.far = m_kernel.occlusionDistance;
        for (int crossed = 0; crossed < mostSurfacesCrossed; ++crossed) {
            const std::optional<Hit> hit = m_scene.intersect(ray);
            // Done before anything at the hit is added, because the fog dims that too. `beyond`
            // moves the near end on, so no stretch of fog is counted twice.
            addFog(ray, hit ? hit->distance : ray.far);
            if (!hit) {
                addEnvironment(ray.direction);
                break;
            }
            ray = beyond(ray, *hit);
            if (!m_bounce && hit->object->toCamera == ObjectLayer::ToCamera::Hidden)
                continue;
            // The second number settles opacity by chance: at an opacity of 0.25 and full
            // visibility, a quarter of the rays stop and the others go on unweakened.
            const Vec2 random = m_sampler.next2();
            const Surface surface = hit->material->surface(hit->point, random.x);
            if (surface.emission && (m_bounce || hit->object->toCamera == ObjectLayer::ToCamera::Seen))
                addEmission(*hit, surface);
            // After a diffuse bounce the ray must ignore what shadow rays ignore, or the two ways
            // of finding a light would disagree.
            const bool isIgnored = lastBounceWasDiffuse() && !castsShadows(*hit, surface);
            if (!isIgnored && random.y < surface.opacity * hit->object->visibility)
                return Vertex{*hit, surface};
        }
        return std::nullopt;
    }

    void addFog(Ray ray, float distance)
    {
        if (m_snapshot.fogs.empty())
            return;
        using enum Scene::RayKind;
        ray.far = distance;
        const FogCrossing fog = m_scene.crossFog(ray, !m_bounce ? Camera : lastBounceWasDiffuse() ? Diffuse : Specular);
        // Added before the throughput is dimmed, since `emitted` is already what arrives at the
        // near end of the ray.
        add(m_throughput * fog.emitted, m_diffuseBounces > 1);
        if (!m_bounce) {
            m_result.emitters += m_throughput * fog.emitted;
            // Fog covers what is still uncovered: a transmittance of 0.4 lifts alpha from 0 to
            // 0.6, and a second such stretch lifts it to 0.84.
            m_result.alpha = mix(m_result.alpha, 1.0f, luminance(white - fog.transmittance));
        }
        m_throughput *= fog.transmittance;
        m_diffuseThroughput *= fog.transmittance;
    }

    void addEmission(const Hit& hit, const Surface& surface)
    {
        const Color radiance = m_scene.lights().emitted(hit, surface, !m_bounce);
        if (!m_bounce)
            m_result.emitters += radiance;
        const Color throughput =
            m_bounce ? allowedPart(surface.emission, m_throughput, m_diffuseThroughput) : m_throughput;
        // One diffuse bounce more than in `addLight` makes light indirect here, because this ray
        // has already left the surface that it lights. Both tests thus treat the same light alike.
        add(throughput * radiance * scatteredShare(m_scene.lights().emitterDensity(hit)), m_diffuseBounces > 1);
    }

    bool seesVisibleEnvironment() const
    {
        const VisibleEnvironment& visible = m_snapshot.visibleEnvironment;
        if (!m_bounce)
            return visible.backplate;
        // A diffuse bounce ends this for the rest of the path, so what is shown in the background
        // or in mirrors does not change how diffuse surfaces are lit.
        return m_diffuseBounces == 0 &&
               (m_bounce->lobe == Lobe::Refraction ? visible.refractions : visible.reflections);
    }

    void addEnvironment(const Vec3& direction)
    {
        const bool isReplaced = seesVisibleEnvironment();
        const Environment& environment =
            isReplaced ? m_snapshot.visibleEnvironment.environment : m_snapshot.environment;
        Color radiance = environment.sky(direction) * scatteredShare(m_scene.lights().skyDensity(direction));
        // The sun's shadow rays pass through glass, so a refracted path must not find that light a second time.
        if (const auto& sun = environment.sun; sun && sun->covers(direction) && !m_refractedAfterDiffuse)
            radiance += sun->radiance() * scatteredShare(1 / sun->solidAngle());

        if (!m_bounce)
            m_result.environment = radiance;
        // With alpha on, the backdrop stays out of the light unless it is to be kept. Bounced rays
        // add it regardless, since there it is lighting.
        if (m_bounce || !m_kernel.alpha || m_kernel.keepEnvironment)
            add(m_throughput * radiance, m_diffuseBounces > 1);
    }

    /// Lights the vertex and turns `ray` into the next one. False when the path ends.
    bool scatter(Vertex& vertex, Ray& ray)
    {
        const Hit& hit = vertex.hit;
        Surface& surface = vertex.surface;
        // Must precede the lighting below, which uses the throughput as it arrives at this
        // surface.
        m_throughput *= unabsorbed(hit, surface, hit.distance);
        surface.roughness = std::max(surface.roughness, m_leastRoughness);
        surface.coatRoughness = std::max(surface.coatRoughness, m_leastRoughness);

        const Bsdf bsdf(surface, vertex.shadingNormal(), hit.point.toViewer, hit.point.front);
        const Lights& lights = m_scene.lights();
        // The aimed lights come before the bounce is sampled, because `addLight` reads the
        // throughput and the diffuse count that the bounce changes. Only the sun's shadow rays may
        // pass through glass.
        if (m_snapshot.environment.sun)
            addLight(vertex, bsdf, sampleSun(*m_snapshot.environment.sun, m_sampler.next2()), true);
        if (lights.hasEmitters())
            addLight(vertex, bsdf, lights.sampleEmitter(hit.point.position, m_time, m_sampler), false);
        if (lights.samplesSky())
            addLight(vertex, bsdf, lights.sampleSky(m_sampler), false);

        // The first number picks the lobe; the second is kept for the roulette at the end.
        const Vec2 choice = m_sampler.next2();
        m_bounce = bsdf.sample(choice.x, m_sampler.next2());
        if (!m_bounce)
            return false;
        ++(lastBounceWasDiffuse() ? m_diffuseBounces : m_specularBounces);
        // After a reflection at roughness 0.2, a surface of 0.05 is treated as 0.2. Refraction
        // leaves the bound as it is, and it never exceeds 0.5.
        if (lastBounceWasDiffuse())
            m_leastRoughness = causticRoughness;
        else if (m_bounce->lobe == Lobe::Reflection)
            m_leastRoughness = std::min(surface.roughness, causticRoughness);
        m_refractedAfterDiffuse = m_diffuseBounces > 0 && m_bounce->lobe == Lobe::Refraction;

        // A smooth normal can send a reflection under the facet; mirroring it back loses no light.
        Vec3 direction = m_bounce->direction;
        // At a side of -0.1, the normal times -0.2 is subtracted, which brings the direction to
        // +0.1.
        if (const float side = direction.dot(vertex.flatNormal());
            side < 0 && m_bounce->lobe != Lobe::Translucent && m_bounce->lobe != Lobe::Refraction)
            direction -= vertex.flatNormal() * (2 * side);
        ray = leave(m_scene, hit, direction, m_time);

        const bool plays = m_diffuseBounces + m_specularBounces > bouncesBeforeRoulette;
        // Dividing by the chance of survival keeps the average right: at 0.25, one path in four
        // goes on with four times the weight. At 0 the division gives nothing usable, but the
        // final comparison then fails and the path ends.
        const float survival = plays ? saturate(largest(m_throughput * m_bounce->weight)) : 1;
        m_diffuseThroughput = m_throughput * m_bounce->diffuseWeight / survival;
        m_throughput *= m_bounce->weight / survival;
        return choice.y < survival;
    }

    void addLight(const Vertex& vertex, const Bsdf& bsdf, const LightSample& light, bool isSun)
    {
        // The negated test also rejects a density that is not a number; the weight below divides
        // by it.
        if (light.radiance == black || !(light.density > 0))
            return;
        const Bsdf::Value scattered = bsdf.evaluate(light.direction);
        const Color value = limited(m_throughput * allowedPart(light.emission, scattered.value, scattered.diffuse),
                                    isSun && m_diffuseBounces > 0 ? mostIndirectSunlight : infinity);
        if (value == black)
            return;

        // Starting on the curved surface keeps the facets from showing at the edge of the object's own shadow.
        const Hit& hit = vertex.hit;
        Ray ray = leave(m_scene, hit, light.direction, m_time);
        if (vertex.surface.smooth && hit.point.front && light.direction.dot(hit.point.normal) > 0)
            ray.origin = leave(m_scene, hit, hit.flatNormal, m_time).origin + hit.bulge;
        // The origin may have moved, so the direction is taken anew from it to the same point on
        // the light. Stopping just short, at 9.99 of 10, keeps the emitter from shadowing itself.
        if (light.distance < infinity) {
            const Vec3 toLight = hit.point.position + light.direction * light.distance - ray.origin;
            ray.direction = toLight.normalized();
            ray.far = toLight.length() * 0.999f;
        }
        // The share makes room for the scattered ray, and the division undoes the odds of the
        // choice: densities 2 and 1 give 0.8 / 2 = 0.4.
        const float weight = shareOf(light.density, scattered.density) / light.density;
        add(value * light.radiance * transmittance(ray, isSun) * weight, m_diffuseBounces > 0);
    }

    Color transmittance(Ray ray, bool throughGlass)
    {
        // Covers the whole ray at once, so the loop below deals with surfaces only.
        Color result = m_scene.crossFog(ray, Scene::RayKind::Diffuse).transmittance;
        for (int crossed = 0; crossed < mostSurfacesCrossed && result != black; ++crossed) {
            const std::optional<Hit> hit = m_scene.intersect(ray);
            if (!hit)
                return result;
            // The length since the previous surface, which has to be read before `beyond` moves
            // the near end.
            const float crossing = hit->distance - ray.near;
            ray = beyond(ray, *hit);
            // Spares the material lookup for what is known to block the ray completely.
            if (hit->material->solid && hit->object->castsShadows && hit->object->visibility >= 1)
                break;
            const Surface surface = hit->material->surface(hit->point, m_sampler.next());
            const float reflected = fresnel(std::abs(ray.direction.dot(hit->point.normal)), surface.ior);
            const Color refracted =
                surface.transmission * unabsorbed(*hit, surface, crossing) * ((1 - surface.metallic) * (1 - reflected));
            // An opacity of 0.5 halves the light of an emitter or the sky. For the sun, the
            // covered half still passes what the glass refracts.
            if (castsShadows(*hit, surface))
                result *= mix(white, throughGlass ? refracted : black, surface.opacity * hit->object->visibility);
        }
        return black;
    }

    const Scene& m_scene;
    const Snapshot& m_snapshot;
    const Kernel& m_kernel;
    Sampler& m_sampler;
    PathResult m_result;
    // The camera ray's time, given to the later rays too, so that the path sees moving objects at
    // one moment.
    float m_time = 0;
    Color m_throughput = white;
    /// The part of the throughput that the last bounce scattered diffusely.
    Color m_diffuseThroughput = black;
    /// Nothing while the ray is the camera's.
    std::optional<Bsdf::Sample> m_bounce;
    int m_diffuseBounces = 0;
    int m_specularBounces = 0;
    /// A blurred reflection cannot show a sharp one, so a path only gets rougher.
    float m_leastRoughness = 0;
    bool m_refractedAfterDiffuse = false;
};

} // namespace

Vec3 Vertex::shadingNormal() const
{
    // Near a silhouette the smooth normal can point away from the viewer even though the facet is
    // visible; the facet's normal then takes over.
    const Vec3 smooth = hit.point.front ? hit.point.normal : -hit.point.normal;
    return surface.smooth && smooth.dot(hit.point.toViewer) > 0 ? smooth : flatNormal();
}

PathResult tracePath(const Scene& scene, const Ray& ray, Sampler& sampler, bool lit)
{
    return Path(scene, sampler).trace(ray, lit);
}

Ray leave(const Scene& scene, const Hit& hit, const Vec3& direction, float time)
{
    // Floats get coarser away from the origin, so the gap grows with the position: a coordinate of
    // 1000 adds 0.002. It is put on the side that the direction leaves to, so a refracted ray
    // starts below the surface.
    const float gap = scene.snapshot().kernel.rayEpsilon + 2e-6f * largest(hit.point.position);
    return {hit.point.position + hit.flatNormal * std::copysign(gap, direction.dot(hit.flatNormal)), direction, time};
}

} // namespace engine::render
