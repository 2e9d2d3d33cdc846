/*
 * Serves a polygon mesh as triangles. build() cuts up the faces, settles the normals and hands
 * points and indices to Embree; after that the queries take a triangle's number, go through its
 * three corners to the indexed values, and blend these by barycentric coordinates. They read
 * m_triangles and m_normals, which build() fills, so Shape::prepare() has to come first. Values
 * that are missing or badly indexed turn into defaults.
 */
#include "render/scene/Mesh.h"

namespace engine::render {
namespace {

template <class T>
T blend(const std::array<T, 3>& values, const Vec2& barycentric)
{
    // The first corner gets what the other two leave: (0.25, 0.5) weighs the corners 0.25, 0.25
    // and 0.5.
    return values[0] + (values[1] - values[0]) * barycentric.x + (values[2] - values[0]) * barycentric.y;
}

} // namespace

void Mesh::build(EmbreeScene& scene) const
{
    // The triangles come first because smoothNormals() works from them.
    m_triangles = triangulate(m_data);
    m_normals = m_data.smoothingAngle ? smoothNormals(m_data, m_triangles, *m_data.smoothingAngle) : m_data.normals;
    if (m_triangles.empty())
        return;

    const auto steps = static_cast<unsigned>(m_data.points.size());
    scene.attach(RTC_GEOMETRY_TYPE_TRIANGLE, steps, [&](RTCGeometry geometry) {
        // Embree reads a little past the last point, so it needs a padded copy of its own.
        for (unsigned step = 0; step < steps; ++step) {
            const SharedArray<Vec3>& points = m_data.points[step];
            void* buffer = rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, step, RTC_FORMAT_FLOAT3,
                                                   sizeof(Vec3), points.size());
            std::ranges::copy(points, static_cast<Vec3*>(buffer));
        }
        auto* indices = static_cast<unsigned*>(rtcSetNewGeometryBuffer(
            geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, 3 * sizeof(unsigned), m_triangles.size()));
        // Written in the order of m_triangles, so Embree's primitive number is also the index into
        // that vector.
        for (const Triangle& triangle : m_triangles)
            for (const unsigned corner : triangle.corners)
                *indices++ = static_cast<unsigned>(m_data.pointIndices[corner]);
    });
}

std::array<Vec3, 3> Mesh::cornersAt(unsigned primitive, float time) const
{
    std::array<Vec3, 3> result;
    for (size_t i = 0; i < 3; ++i) {
        // Needs no bounds check: triangulate() keeps only faces whose point indices are valid at
        // every time step.
        const int index = m_data.pointIndices[m_triangles[primitive].corners[i]];
        result[i] = atTime(m_data.points, time, [=](const SharedArray<Vec3>& points) { return points[index]; });
    }
    return result;
}

template <class T>
std::optional<std::array<T, 3>> Mesh::valuesAt(const CornerValues<T>& data, unsigned primitive) const
{
    std::array<T, 3> values;
    for (size_t i = 0; i < 3; ++i) {
        // A missing index becomes -1, which `has` rejects. One bad corner discards the values of
        // the whole triangle, as there is nothing to blend it with.
        const int index = data.indices.valueOr(m_triangles[primitive].corners[i], -1);
        if (!data.values.has(index))
            return std::nullopt;
        values[i] = data.values[index];
    }
    return values;
}

template <class T>
std::optional<T> Mesh::interpolate(const CornerValues<T>& data, unsigned primitive, const Vec2& barycentric) const
{
    const auto values = valuesAt(data, primitive);
    return values ? std::optional(blend(*values, barycentric)) : std::nullopt;
}

ShapePoint Mesh::pointAt(unsigned primitive, const Vec2& barycentric, float time) const
{
    const std::array<Vec3, 3> corners = cornersAt(primitive, time);
    // Its length is twice the triangle's area, and its side follows from the order of the corners.
    const Vec3 flat = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    const Vec3 uv = interpolate(m_data.uvSets[0], primitive, barycentric).value_or(Vec3(0.0f));
    ShapePoint point{blend(corners, barycentric), flat, flat, {uv.x, uv.y}};

    const auto normals = valuesAt(m_normals, primitive);
    const Vec3 smooth = normals ? blend(*normals, barycentric) : Vec3(0.0f);
    // Without usable normals, or where they cancel out, the point keeps the flat normal and no
    // bulge.
    if (!isFinite(smooth) || smooth.length2() == 0)
        return point;
    std::array<Vec3, 3> toTangentPlanes;
    for (size_t i = 0; i < 3; ++i) {
        const Vec3 normal = (*normals)[i].normalized();
        // The way from the point to the corner's tangent plane, along that corner's normal. Planes
        // below the point count as 0, so the bulge never pulls inwards on a concave part. At a
        // corner itself the blend is 0, so the corners stay in place.
        toTangentPlanes[i] = normal * std::max((corners[i] - point.position).dot(normal), 0.0f);
    }
    point.smoothNormal = smooth;
    point.bulge = blend(toTangentPlanes, barycentric);
    return point;
}

unsigned Mesh::materialSlot(unsigned primitive) const
{
    // Faces without an entry use slot 0.
    return static_cast<unsigned>(m_data.faceMaterials.valueOr(m_triangles[primitive].face, 0));
}

unsigned Mesh::objectSlot(unsigned primitive) const
{
    return static_cast<unsigned>(m_data.faceObjects.valueOr(m_triangles[primitive].face, 0));
}

std::optional<std::array<Vec3, 3>> Mesh::triangle(unsigned primitive) const
{
    // Takes the corners at time 0, whatever the motion.
    return cornersAt(primitive, 0);
}

Vec2 Mesh::uv(const ShadingPoint& point, size_t set) const
{
    // pointAt() has already interpolated set 0 into the point. A set beyond the array falls back
    // to it too.
    if (set == 0 || set >= m_data.uvSets.size())
        return point.uv;
    const auto value = interpolate(m_data.uvSets[set], point.primitive, point.barycentric);
    return value ? Vec2(value->x, value->y) : point.uv;
}

Color Mesh::colorAttribute(const ShadingPoint& point, const std::string& name) const
{
    // The first entry with the name decides: if its values are unusable here the result is black,
    // and later entries are not tried.
    for (const auto& [key, data] : m_data.colorAttributes)
        if (key == name)
            return interpolate(data, point.primitive, point.barycentric).value_or(black);
    return black;
}

float Mesh::floatAttribute(const ShadingPoint& point, const std::string& name) const
{
    // Searches the float list alone, so a colour attribute of the same name is not found.
    for (const auto& [key, data] : m_data.floatAttributes)
        if (key == name)
            return interpolate(data, point.primitive, point.barycentric).value_or(0.0f);
    return 0;
}

} // namespace engine::render
