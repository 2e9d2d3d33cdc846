/*
 * Turns strands of points into the segments that Embree intersects, and answers shading queries
 * about a hit. Building walks the point counts, lists the usable segments in `m_segments` and
 * uploads one vertex buffer for each motion step with a single index buffer. A primitive number is
 * a place in that list, so the queries look up the segment there first and reach its strand or
 * points through it. They need the build to have run.
 */
#include "render/scene/Strands.h"

namespace engine::render {

void Strands::addSegments(unsigned strand, unsigned firstPoint, unsigned count) const
{
    const SharedArray<Vec3>& points = m_data.points[0];
    const auto lengthOf = [&](unsigned point) { return (points[point + 1] - points[point]).length(); };
    const auto extentOf = [&](unsigned point) {
        return m_data.interpolation == Vantor::HairInterpolation::Length ? lengthOf(point) : 1;
    };
    const unsigned lastPoint = firstPoint + count - 1;
    float total = 0, passed = 0;
    for (unsigned point = firstPoint; point < lastPoint; ++point)
        total += extentOf(point);

    for (unsigned point = firstPoint; point < lastPoint; ++point) {
        // Each segment gets its share of the strand's extent. Lengths 1, 1 and 2 give the ranges 0
        // to 0.25, 0.25 to 0.5 and 0.5 to 1; without length interpolation every extent is 1 and
        // the steps are thirds.
        Segment segment{point, strand, passed / total, (passed + extentOf(point)) / total};
        passed += extentOf(point);
        if (m_data.interpolation == Vantor::HairInterpolation::HairWs) {
            // A point with `ws` (0.2, 0.7) ends the segment before it at 0.2 and starts the one
            // after it at 0.7, so the value may jump there.
            segment.startW = m_data.ws.valueOr(point, Vec2(0.0f)).y;
            segment.endW = m_data.ws.valueOr(point + 1, Vec2(0.0f)).x;
        }
        // A strand of length zero can give NaN shares, but its segments all fail this test.
        if (std::isfinite(total) && lengthOf(point) > 0)
            m_segments.push_back(segment);
    }
}

void Strands::build(EmbreeScene& scene) const
{
    const size_t pointCount = m_data.points[0].size();
    unsigned firstPoint = 0;
    for (unsigned strand = 0; strand < m_data.pointCounts.size(); ++strand) {
        const auto count = static_cast<unsigned>(std::max(m_data.pointCounts[strand], 0));
        // `firstPoint` never exceeds `pointCount`, so the subtraction cannot wrap. Counts 3 and 4
        // over 5 points keep the first strand; the second wants 4 of the 2 left, and reading ends.
        if (count > pointCount - firstPoint)
            break;
        if (count >= 2)
            addSegments(strand, firstPoint, count);
        firstPoint += count;
    }
    if (m_segments.empty())
        return;

    const auto steps = static_cast<unsigned>(m_data.points.size());
    scene.attach(RTC_GEOMETRY_TYPE_ROUND_LINEAR_CURVE, steps, [&](RTCGeometry geometry) {
        for (unsigned step = 0; step < steps; ++step) {
            auto* vertices = static_cast<Imath::V4f*>(rtcSetNewGeometryBuffer(
                geometry, RTC_BUFFER_TYPE_VERTEX, step, RTC_FORMAT_FLOAT4, sizeof(Imath::V4f), pointCount));
            for (size_t i = 0; i < pointCount; ++i) {
                const Vec3& point = m_data.points[step][i];
                vertices[i] = {point.x, point.y, point.z, std::max(0.0f, m_data.thickness.valueOr(i, 0) / 2)};
            }
        }
        auto* indices = static_cast<unsigned*>(rtcSetNewGeometryBuffer(
            geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT, sizeof(unsigned), m_segments.size()));
        for (const Segment& segment : m_segments)
            *indices++ = segment.firstPoint;
    });
}

ShapePoint Strands::pointAt(unsigned primitive, const Vec2& barycentric, float time) const
{
    const Segment& segment = m_segments[primitive];
    const Vec3 onAxis = atTime(m_data.points, time, [&](const SharedArray<Vec3>& points) {
        return mix(points[segment.firstPoint], points[segment.firstPoint + 1], barycentric.x);
    });
    return {onAxis, Vec3(0.0f), Vec3(0.0f), m_data.uvs.valueOr(segment.strand, Vec2(0.0f))};
}

unsigned Strands::materialSlot(unsigned primitive) const
{
    return static_cast<unsigned>(m_data.materials.valueOr(m_segments[primitive].strand, 0));
}

float Strands::w(const ShadingPoint& point) const
{
    const Segment& segment = m_segments[point.primitive];
    return mix(segment.startW, segment.endW, point.barycentric.x);
}

} // namespace engine::render
