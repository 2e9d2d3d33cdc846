/*
 * Generates the points of circles, boxes, quads and spheres, and either sends them to the GL
 * function table at once or appends them to the caller's arrays. The drawing calls all end in
 * drawPrimitive, and Plane lets one two-axis recipe serve XY, XZ and YZ alike. The data calls make
 * indexed triangles instead, numbered from the points that the arrays already hold. A face looks
 * to the side from which its corners run counterclockwise, so the order of corners matters
 * throughout.
 */
#include "nodes/lights/GLRoutines.h"

#include <maya/MGLFunctionTable.h>

#include <cmath>
#include <numbers>

namespace GLRoutines {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// A coordinate plane, by its two axes.
struct Plane {
    unsigned u, v;

    // The axis numbers 0, 1 and 2 add up to 3, so taking two away leaves the third: for XZ, 3 - 0
    // - 2 = 1, which is Y.
    unsigned normalAxis() const { return 3 - u - v; }
    MPoint point(double a, double b) const
    {
        MPoint result;
        result[u] = a;
        result[v] = b;
        return result;
    }
};
constexpr Plane kXy{0, 1}, kXz{0, 2}, kYz{1, 2};

void drawCircle(MGLFunctionTable* gl, Plane plane, float radius, int segments)
{
    MPointArray points;
    // The line loop closes itself, so the first point is not repeated: 30 segments give angles
    // from 0 to 348 degrees in steps of 12.
    for (int i = 0; i < segments; ++i) {
        const float angle = static_cast<float>(i) * 360 / static_cast<float>(segments) * kPi / 180;
        points.append(plane.point(radius * std::cos(angle), radius * std::sin(angle)));
    }
    drawPrimitive(gl, MGL_LINE_LOOP, points);
}

MPointArray quad(Plane plane, double a, double b, bool flip)
{
    // Negating v keeps the same four corners but reverses their winding, which turns the quad to
    // face the other way.
    const double u = a / 2, v = flip ? -b / 2 : b / 2;
    return {plane.point(-u, -v), plane.point(u, -v), plane.point(u, v), plane.point(-u, v)};
}

void drawBox(MGLFunctionTable* gl, const MPoint& min, const MPoint& max, bool facesOutward)
{
    const MVector size = max - min;
    for (const Plane plane : {kXy, kXz, kYz}) {
        const unsigned axis = plane.normalAxis();
        for (const bool isUpper : {true, false}) {
            MPoint centre = min + size / 2;
            centre[axis] = isUpper ? max[axis] : min[axis];
            // An unflipped quad faces +Z, +X or -Y, so the one that looks into the box is the
            // lower face on Z and X but the upper face on Y.
            const bool looksInward = isUpper == (axis == 1);
            gl->glPushMatrix();
            gl->glTranslated(centre.x, centre.y, centre.z);
            drawPrimitive(gl, MGL_QUADS, quad(plane, size[plane.u], size[plane.v], facesOutward && looksInward));
            gl->glPopMatrix();
        }
    }
}

/// Ring 1 is the one next to the +Z pole.
MPoint spherePoint(float radius, unsigned ring, unsigned step)
{
    // With 14 rings the step is 180 / 15 = 12 degrees, so ring 14 stops 12 degrees short of the -Z
    // pole and no ring shrinks to a point.
    const float latitude = static_cast<float>(ring) * kPi / (kSphereRings + 1);
    // The remainder makes step 32 give exactly the same point as step 0, so a strip or fan that
    // runs once round closes without a gap.
    const float longitude = static_cast<float>(step % kSphereRingPoints) * 2 * kPi / kSphereRingPoints;
    const float reach = radius * std::sin(latitude);
    return {reach * std::cos(longitude), reach * std::sin(longitude), radius * std::cos(latitude)};
}

void appendAll(MUintArray& indices, unsigned offset, std::initializer_list<unsigned> more)
{
    for (const unsigned index : more)
        indices.append(offset + index);
}

} // namespace

void drawPrimitive(MGLFunctionTable* gl, unsigned mode, const MPointArray& vertices)
{
    gl->glBegin(mode);
    for (const MPoint& vertex : vertices)
        gl->glVertex3f(static_cast<float>(vertex.x), static_cast<float>(vertex.y), static_cast<float>(vertex.z));
    gl->glEnd();
}

void drawLine(MGLFunctionTable* gl, const MPoint& from, const MPoint& to)
{
    drawPrimitive(gl, MGL_LINES, {from, to});
}

void drawCircleXy(MGLFunctionTable* gl, float radius, int segments)
{
    drawCircle(gl, kXy, radius, segments);
}

void drawCircleXz(MGLFunctionTable* gl, float radius, int segments)
{
    drawCircle(gl, kXz, radius, segments);
}

void drawCircleYz(MGLFunctionTable* gl, float radius, int segments)
{
    drawCircle(gl, kYz, radius, segments);
}

void drawSphere(MGLFunctionTable* gl, float radius)
{
    for (const auto draw : {drawCircleXy, drawCircleXz, drawCircleYz})
        draw(gl, radius, 30);
}

void drawFilledQuadXy(MGLFunctionTable* gl, float a, float b, bool flip)
{
    drawPrimitive(gl, MGL_QUADS, quad(kXy, a, b, flip));
}

void drawFilledQuadXz(MGLFunctionTable* gl, float a, float b, bool flip)
{
    drawPrimitive(gl, MGL_QUADS, quad(kXz, a, b, flip));
}

void drawFilledQuadYz(MGLFunctionTable* gl, float a, float b, bool flip)
{
    drawPrimitive(gl, MGL_QUADS, quad(kYz, a, b, flip));
}

void drawFilledCube(MGLFunctionTable* gl, float x, float y, float z)
{
    drawBox(gl, MPoint(x, y, z) / -2, MPoint(x, y, z) / 2, false);
}

void drawFilledCube(MGLFunctionTable* gl, const MPoint& min, const MPoint& max)
{
    drawBox(gl, min, max, true);
}

void drawFilledSphere(MGLFunctionTable* gl, float radius)
{
    MPointArray top{MPoint(0, 0, radius)}, bottom{MPoint(0, 0, -radius)};
    for (unsigned step = 0; step <= kSphereRingPoints; ++step) {
        top.append(spherePoint(radius, 1, step));
        // The last ring is walked backwards, so that its fan winds to face -Z as the top fan faces
        // +Z.
        bottom.append(spherePoint(radius, kSphereRings, kSphereRingPoints - step));
    }

    drawPrimitive(gl, MGL_TRIANGLE_FAN, top);
    for (unsigned ring = 2; ring <= kSphereRings; ++ring) {
        MPointArray band;
        for (unsigned step = 0; step <= kSphereRingPoints; ++step) {
            band.append(spherePoint(radius, ring - 1, step));
            band.append(spherePoint(radius, ring, step));
        }
        drawPrimitive(gl, MGL_QUAD_STRIP, band);
    }
    drawPrimitive(gl, MGL_TRIANGLE_FAN, bottom);
}

void getFilledQuadXyData(float a, float b, MPointArray& points, MUintArray& indices)
{
    appendAll(indices, points.length(), {0, 1, 2, 0, 2, 3});
    for (const MPoint& corner : quad(kXy, a, b, false))
        points.append(corner);
}

void getFilledCubeData(float x, float y, float z, MPointArray& points, MUintArray& indices)
{
    getFilledCubeData(MPoint(x, y, z) / -2, MPoint(x, y, z) / 2, points, indices);
}

void getFilledCubeData(const MPoint& min, const MPoint& max, MPointArray& points, MUintArray& indices)
{
    // Corners 0 to 3 lie at max.y and 4 to 7 at min.y, in the order of the loop below. The twelve
    // triangles are wound to face outward and depend on that order. The offset is read before the
    // corners go in, so the indices must be appended first.
    appendAll(indices, points.length(), {0, 1, 2, 0, 2, 3, 3, 2, 6, 3, 6, 7, 7, 6, 5, 7, 5, 4,
                                         4, 5, 1, 4, 1, 0, 1, 5, 6, 1, 6, 2, 0, 3, 7, 0, 7, 4});
    for (const double y : {max.y, min.y}) {
        points.append({min.x, y, min.z});
        points.append({min.x, y, max.z});
        points.append({max.x, y, max.z});
        points.append({max.x, y, min.z});
    }
}

void getFilledSphereData(float radius, MPointArray& points, MUintArray& indices)
{
    // Taken before the first append, since every index below counts from this sphere's own +Z
    // pole.
    const unsigned first = points.length();
    points.append({0, 0, radius});
    for (unsigned ring = 1; ring <= kSphereRings; ++ring) {
        for (unsigned step = 0; step < kSphereRingPoints; ++step)
            points.append(spherePoint(radius, ring, step));
    }
    points.append({0, 0, -radius});

    const auto at = [](unsigned ring, unsigned step) {
        // Index 0 is the +Z pole, so at(2, 0) is 1 + 32 = 33. The remainder joins the last step of
        // a ring to its first.
        return 1 + (ring - 1) * kSphereRingPoints + step % kSphereRingPoints;
    };
    for (unsigned step = 0; step < kSphereRingPoints; ++step)
        appendAll(indices, first, {0, at(1, step), at(1, step + 1)});
    for (unsigned ring = 1; ring < kSphereRings; ++ring) {
        for (unsigned step = 0; step < kSphereRingPoints; ++step) {
            appendAll(indices, first, {at(ring + 1, step), at(ring, step + 1), at(ring, step)});
            appendAll(indices, first, {at(ring + 1, step + 1), at(ring, step + 1), at(ring + 1, step)});
        }
    }
    // One ring past the last gives the index just after all ring points, 1 + 14 * 32 = 449, which
    // is where the -Z pole was appended.
    const unsigned bottom = at(kSphereRings + 1, 0);
    for (unsigned step = 0; step < kSphereRingPoints; ++step)
        appendAll(indices, first, {bottom, at(kSphereRings, step + 1), at(kSphereRings, step)});
}

} // namespace GLRoutines
