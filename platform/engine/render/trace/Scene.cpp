/*
 * Puts the instances of a snapshot into an Embree scene and turns what Embree finds into
 * world-space hits with their material and object. The constructor's order matters: images and
 * shapes first, then the tree, then the lights, and last the autofocus, which already shoots a
 * ray. `intersect` gives one nearest surface, and callers that want to look further go on from it
 * with `beyond`. Fog is not in the tree; `crossFog` goes through it volume by volume and blends
 * the results.
 */
#include "render/trace/Scene.h"

#include <set>

namespace engine::render {
namespace {

/// Embree's limit for the coordinates of a ray.
constexpr float farthestOrigin = 1e18f;

/// Applies the inverse transpose, which up to a factor is the matrix of cofactors.
Vec3 transformNormal(const Vec3& normal, const Matrix& m)
{
    const Vec3 x(m[0][0], m[0][1], m[0][2]);
    const Vec3 y(m[1][0], m[1][1], m[1][2]);
    const Vec3 z(m[2][0], m[2][1], m[2][2]);
    // Stretching x by 2 turns the normal (1, 1, 0) into (1, 2, 0), which leans away from the
    // stretched axis as it should. No inverse is needed, so a matrix that flattens an axis does
    // not divide by zero.
    const Vec3 result = y.cross(z) * normal.x + z.cross(x) * normal.y + x.cross(y) * normal.z;
    // Cofactors carry the sign of the determinant, so a mirroring transform would turn the normal
    // inside out.
    return (x.dot(y.cross(z)) < 0 ? -result : result).normalized();
}

} // namespace

Ray beyond(Ray ray, const Hit& hit)
{
    // The relative part outgrows rounding at long range, moving a hit at 100 to about 100.001; the
    // constant covers hits at almost no distance.
    ray.near = hit.distance * (1 + 1e-5f) + 1e-7f;
    return ray;
}

// `m_snapshot` is declared before `m_camera`, so it is filled by the time the camera is copied
// from it.
Scene::Scene(std::shared_ptr<const Snapshot> snapshot) : m_snapshot(std::move(snapshot)), m_camera(m_snapshot->camera)
{
    // Called for its effect: the pixels are loaded now and not in the middle of a trace.
    for (const auto& image : m_snapshot->images)
        image->pixels();
    for (const Instance& instance : m_snapshot->instances)
        instance.shape->prepare();

    m_embree.build([this] {
        for (const Instance& instance : m_snapshot->instances) {
            // One matrix for each motion step; Embree interpolates between them over the time from
            // 0 to 1.
            const auto steps = static_cast<unsigned>(instance.transform.size());
            m_embree.attach(RTC_GEOMETRY_TYPE_INSTANCE, steps, [&](RTCGeometry geometry) {
                rtcSetGeometryInstancedScene(geometry, instance.shape->prepare());
                for (unsigned step = 0; step < steps; ++step)
                    rtcSetGeometryTransform(geometry, step, RTC_FORMAT_FLOAT4X4_COLUMN_MAJOR,
                                            instance.transform[step].getValue());
            });
        }
    });
    m_lights = Lights(*this);

    // Focuses on the nearest visible surface at the middle of the picture, halfway through the
    // shutter time. If nothing is there, the focal depth stays as it was.
    if (m_camera.autofocus)
        for (const Hit& hit : pick({0.5f, 0.5f}, 1))
            m_camera.focalDepth = m_camera.depthOf(hit.point.position, 0.5f);
}

SceneStatistics Scene::statistics() const
{
    constexpr uint64_t bytesPerPrimitive = 100;
    SceneStatistics result;
    std::set<const Shape*> shapes;
    for (const Instance& instance : m_snapshot->instances) {
        result.geometry.meshes += instance.shape->primitiveCount() > 0;
        // Instances can share a shape. Three instances of one with 1000 primitives count as three
        // meshes, but their geometry and its 100,000 bytes count once.
        if (shapes.insert(instance.shape.get()).second) {
            instance.shape->count(result.geometry);
            result.bytes += instance.shape->primitiveCount() * bytesPerPrimitive;
        }
    }
    m_lights.count(result.geometry);

    for (const auto& image : m_snapshot->images) {
        const Pixels& pixels = image->pixels();
        auto& [rgb32, rgb64, gray8, gray16] = result.textures;
        if (pixels.isComplete())
            ++(pixels.channels > 2 ? (pixels.isFloat ? rgb64 : rgb32) : (pixels.isFloat ? gray16 : gray8));
        result.bytes += pixels.bytes.size();
    }
    // One `Rgba` per pixel and pass. Starting with `sizeof` keeps the product from being computed
    // in int.
    result.bytes += sizeof(Rgba) * m_snapshot->size.x * m_snapshot->size.y * m_snapshot->passes.size();
    return result;
}

std::optional<Hit> Scene::intersect(const Ray& ray) const
{
    // The sum is not finite if either vector is not, and the negated comparison also catches ends
    // that are not numbers.
    if (!isFinite(ray.origin + ray.direction) || largest(ray.origin) > farthestOrigin || !(ray.near <= ray.far))
        return std::nullopt;
    const auto& [origin, direction, time, near, far] = ray;
    RTCRayHit query{{origin.x, origin.y, origin.z, near, direction.x, direction.y, direction.z, time, far, ~0u},
                    {.geomID = RTC_INVALID_GEOMETRY_ID}};
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    rtcIntersect1(m_embree.handle(), &context, &query);
    if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID)
        return std::nullopt;

    // Embree's instance id serves as the index into the snapshot's instances, so both must keep
    // the same order.
    Hit hit = hitAt(query.hit.instID[0], query.hit.primID, {query.hit.u, query.hit.v}, time, origin);
    // For a round shape, the point and normal come from the ray and from Embree. That normal is in
    // object space and not normalized, so it still has to be transformed.
    if (hit.point.shape->isRound()) {
        const Vec3 normal(query.hit.Ng_x, query.hit.Ng_y, query.hit.Ng_z);
        const Matrix transform = atTime(m_snapshot->instances[hit.instance].transform, time);
        hit.point.position = origin + direction * query.ray.tfar;
        hit.point.objectNormal = normal.normalized();
        hit.point.normal = hit.flatNormal = transformNormal(hit.point.objectNormal, transform);
    }
    hit.distance = query.ray.tfar;
    hit.point.toViewer = -direction;
    // Decided by the facet, so a smooth normal cannot change which side was hit.
    hit.point.front = hit.flatNormal.dot(direction) < 0;
    return hit;
}

FogCrossing Scene::crossFog(const Ray& ray, RayKind kind) const
{
    std::vector<FogCrossing> crossings;
    for (const Instance& instance : m_snapshot->fogs) {
        const ObjectLayer& object = instance.slots->objects[0];
        // Specular rays meet all fog. Diffuse rays, including those towards lights, skip fog that
        // casts no shadows.
        if ((kind == RayKind::Camera && object.toCamera != ObjectLayer::ToCamera::Seen) ||
            (kind == RayKind::Diffuse && !object.castsShadows))
            continue;
        const FogCrossing full = instance.fog->cross(ray, atTime(instance.transform, ray.time));
        if (full.distance < infinity)
            crossings.push_back(
                {mix(white, full.transmittance, object.visibility), full.emitted * object.visibility, full.distance});
    }
    // Stable, so fogs that begin at the same distance keep the snapshot's order.
    std::ranges::stable_sort(crossings, {}, &FogCrossing::distance);

    FogCrossing all;
    // Goes from front to back, dimming each glow by the fog before it: two fogs that emit 1 and
    // pass 0.5 give 1 + 0.5 = 1.5 and pass 0.25.
    for (const auto& [transmittance, emitted, distance] : crossings)
        all = {all.transmittance * transmittance, all.emitted + all.transmittance * emitted,
               std::min(all.distance, distance)};
    return all;
}

Hit Scene::hitAt(unsigned index, unsigned primitive, const Vec2& barycentric, float time, const Vec3& viewer) const
{
    // `viewer` affects only the direction to it and the distance. `front` is left for `intersect`
    // to set. The hit keeps plain pointers to the shape and the material, so it must not outlive
    // the snapshot.
    const Instance& instance = m_snapshot->instances[index];
    const Matrix transform = atTime(instance.transform, time);
    const ShapePoint local = instance.shape->pointAt(primitive, barycentric, time);
    const Vec3 position = transformPoint(local.position, transform);
    const Vec3 flatNormal = transformNormal(local.flatNormal, transform);
    const Vec3 normal = transformNormal(local.smoothNormal, transform);
    const ObjectLayer& object = instance.object(primitive);
    const size_t slot = instance.materialSlot(primitive);
    return {.point = {.position = position,
                      .objectPosition = local.position,
                      .normal = normal,
                      .objectNormal = local.smoothNormal.normalized(),
                      .toViewer = (viewer - position).normalized(),
                      .uv = local.uv,
                      .instanceId = instance.id,
                      .randomSeed = object.randomSeed,
                      .shape = instance.shape.get(),
                      .primitive = primitive,
                      .barycentric = barycentric},
            // The normals that a mesh comes with say better where its front is than the order of its corners.
            .flatNormal = flatNormal.dot(normal) < 0 ? -flatNormal : flatNormal,
            .bulge = transformDirection(local.bulge, transform),
            .distance = (viewer - position).length(),
            .instance = index,
            .materialSlot = slot,
            .material = instance.slots->materials[slot].get(),
            .object = &object};
}

std::vector<Hit> Scene::pick(const Vec2& film, size_t maxCount) const
{
    std::vector<Hit> hits;
    std::optional<Ray> ray = m_camera.ray(film, m_snapshot->size, Vec2(0.0f), 0.5f);
    while (ray && hits.size() < maxCount) {
        const std::optional<Hit> hit = intersect(*ray);
        if (!hit)
            break;
        // Hidden surfaces are stepped over without using up `maxCount`. Opacity is not looked at,
        // so the surfaces behind an opaque one follow as well.
        if (hit->object->toCamera != ObjectLayer::ToCamera::Hidden && hit->object->visibility > 0)
            hits.push_back(*hit);
        ray = beyond(*ray, *hit);
    }
    return hits;
}

} // namespace engine::render
