/*
 * Makes the ray for a place on the film in three steps. The lens gives a ray in the camera's own
 * space, the aperture moves its origin and tilts it towards the plane of focus, and the camera's
 * axes at the given time turn it into the world. Until the last step the direction is left
 * unnormalized, because its length ties depth to distance.
 */
#include "render/scene/Camera.h"

namespace engine::render {
namespace {

/// X to the right, Y up, and the view along -Z.
Basis axesOf(const Camera& camera, float time)
{
    Vec3 back = atTime(camera.position, time) - atTime(camera.target, time);
    Vec3 up = atTime(camera.up, time);
    if (camera.upright) {
        back.y = 0;
        up = {0, 1, 0};
    }
    // An upright camera that looks straight down has nothing left after the levelling, so it faces
    // a fixed way.
    back = back.length2() > 0 ? back.normalized() : Vec3(0, 0, 1);
    const Vec3 right = up.cross(back).normalized();
    // The right vector is zero if up is parallel to the view; any basis around the view then has
    // to do.
    return right.length2() > 0 ? Basis{right, back.cross(right), back} : Basis::around(back);
}

bool isFlat(Camera::Lens lens)
{
    return lens == Camera::Lens::Perspective || lens == Camera::Lens::Orthographic;
}

/// `point` runs from -0.5 to 0.5 over the face.
Vec3 cubeDirection(int face, const Vec2& point)
{
    constexpr Vec3 forward[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    constexpr Vec3 up[] = {{0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, 1, 0}};
    face = std::clamp(face, 0, 5);
    // A face of width 1 at a distance of 0.5 spans exactly 90 degrees, so six of them close the
    // cube.
    return forward[face] * 0.5f + forward[face].cross(up[face]) * point.x + up[face] * point.y;
}

/// The ray through the middle of the lens in the camera's space. A step along its direction is one unit of depth.
Ray chiefRay(const Camera& camera, const Vec2& film, const Size& size)
{
    const Vec2 point(film.x - 0.5f, 0.5f - film.y);
    // Film y runs down and camera Y up, hence the flip above. Heights are scaled to units of the
    // width: 0.5625 for 1920 by 1080 with square pixels. The shift affects the flat lenses alone.
    const Vec2 flat = (point + camera.shift) * Vec2(1, static_cast<float>(size.y) / (size.x * camera.pixelAspect));
    const Vec2 angles = point * camera.fieldOfView;
    Ray ray{Vec3(0.0f), {0, 0, -1}};
    switch (camera.lens) {
    case Camera::Lens::Perspective:
        ray.direction += Vec3(flat.x, flat.y, 0) * (2 * std::tan(camera.fieldOfView.x / 2));
        return ray;
    case Camera::Lens::Orthographic: ray.origin = Vec3(flat.x, flat.y, 0) * camera.orthographicWidth; return ray;
    case Camera::Lens::Spherical: ray.direction = fromLatLong(angles / Vec2(2 * pi, pi) + Vec2(0.5f)); break;
    case Camera::Lens::Cylindrical: {
        // The cap keeps the tangent finite and positive.
        const float height = 2 * std::tan(std::min(camera.fieldOfView.y, radians(170)) / 2);
        ray.direction = {std::sin(angles.x), point.y * height, -std::cos(angles.x)};
        break;
    }
    case Camera::Lens::CubeMap:
        // A film x of 0.25 is 1.5 faces along, which is the middle of face 1.
        ray.direction = cubeDirection(cellOf(film.x, 6), {fraction(film.x * 6) - 0.5f, point.y});
        break;
    case Camera::Lens::CubeFace: ray.direction = cubeDirection(camera.cubeFace, point); break;
    }
    ray.direction.normalize();
    return ray;
}

} // namespace

std::optional<Ray> Camera::ray(const Vec2& film, const Size& size, const Vec2& aperture, float time) const
{
    Ray local = chiefRay(*this, film, size);
    if (apertureRadius > 0 && focalDepth > 0) {
        const Vec3 onLens = Vec3(aperture.x, aperture.y, 0) * apertureRadius;
        const Vec3 offset = isFlat(lens) ? onLens : Basis::around(local.direction).toWorld(onLens);
        local.origin += offset;
        // After focalDepth steps the offset cancels out, so rays from all over the lens meet in
        // one point there.
        local.direction -= offset / focalDepth;
    }
    const Basis axes = axesOf(*this, time);
    // Clip values are depths, while the ray is measured in distance. With a direction of length
    // 1.25, a near clip of 2 starts the ray at 2.5.
    const float length = local.direction.length();
    const Ray result{atTime(position, time) + axes.toWorld(local.origin), axes.toWorld(local.direction) / length, time,
                     nearClip > 0 ? nearClip * length : 0, farClip > 0 ? farClip * length : infinity};
    if (!isFinite(result.origin) || !isFinite(result.direction))
        return std::nullopt;
    return result;
}

float Camera::depthOf(const Vec3& point, float time) const
{
    const Vec3 offset = point - atTime(position, time);
    // Flat lenses measure along the view axis, which is -Z; the others measure the straight
    // distance.
    return isFlat(lens) ? -offset.dot(axesOf(*this, time).z) : offset.length();
}

} // namespace engine::render
