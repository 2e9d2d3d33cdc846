/*
 * Collects the calls and shapes of one draw and hands them over as a Drawing. Vertices enter
 * through addPrimitives, which reduces each GL mode to points, lines or triangles, while push and
 * pop count the open stacks by name. finish must end each draw: it checks the balance, then
 * empties the log and resets GlGeometry, so that the next draw starts fresh. The rest measures
 * finished shapes.
 */
#include "ui/drawing/DrawLog.h"

#include "graph/Host.h"
#include "ui/drawing/GlGeometry.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

using Corners = std::vector<std::size_t>;

/// The corners of the point, line or triangles that vertex `n` completes.
Corners completedBy(MGLenum mode, std::size_t n)
{
    switch (mode) {
    case MGL_POINTS: return {n};
    case MGL_LINES: return n % 2 == 1 ? Corners{n - 1, n} : Corners();
    case MGL_LINE_LOOP:
    case MGL_LINE_STRIP: return n >= 1 ? Corners{n - 1, n} : Corners();
    case MGL_TRIANGLES: return n % 3 == 2 ? Corners{n - 2, n - 1, n} : Corners();
    case MGL_TRIANGLE_FAN: return n >= 2 ? Corners{0, n - 1, n} : Corners();
    case MGL_QUADS: return n % 4 == 3 ? Corners{n - 3, n - 2, n - 1, n - 3, n - 1, n} : Corners();
    // Every second triangle swaps its first two corners to keep the winding: vertex 2 completes 0,
    // 1, 2 and vertex 3 completes 2, 1, 3.
    default: return n >= 2 ? Corners{n - 2 + n % 2, n - 1 - n % 2, n} : Corners(); // the strips
    }
}

} // namespace

void DrawLog::pop(const std::string& stack)
{
    // The depth stays at 0 after a surplus pop, so finish doesn't report the same mistake again.
    if (m_depths[stack] == 0)
        violation("A draw popped the empty stack of " + stack + ".");
    else
        --m_depths[stack];
}

// The kind and points in `style` are overwritten. The returned reference holds only until the next
// shape is added.
control::DrawnShape& DrawLog::add(control::DrawnShape::Kind kind, std::vector<MPoint> points, control::DrawnShape style)
{
    style.kind = kind;
    style.points = std::move(points);
    return m_shapes.emplace_back(std::move(style));
}

void DrawLog::addPrimitives(MGLenum mode, const std::vector<MPoint>& vertices, const control::DrawnShape& style)
{
    std::vector<MPoint> points;
    for (std::size_t last = 0; last < vertices.size(); ++last) {
        for (const std::size_t corner : completedBy(mode, last))
            points.push_back(vertices[corner]);
    }
    // completedBy can't know which vertex is the last, so the closing line of a loop is added
    // here.
    if (mode == MGL_LINE_LOOP && vertices.size() > 1)
        points.insert(points.end(), {vertices.back(), vertices.front()});
    using enum control::DrawnShape::Kind;
    // Relies on the order of GL's constants, where the line modes follow points and end with the
    // line strip.
    add(mode == MGL_POINTS ? Points : mode <= MGL_LINE_STRIP ? Lines : Triangles, std::move(points), style);
}

control::Drawing DrawLog::finish(bool ok)
{
    for (const auto& [stack, depth] : std::exchange(m_depths, {})) {
        if (depth != 0)
            violation("A draw left something on the stack of " + stack + ".");
    }
    // Must come before the reset below, which would hide the change.
    if (service<GlGeometry>().lineWidth != 1)
        violation("A draw left the line width changed.");
    service<GlGeometry>() = {};
    pen = {};
    return {.ok = ok, .calls = std::exchange(m_calls, {}), .shapes = std::exchange(m_shapes, {})};
}

std::vector<control::DrawCall> control::Drawing::callsOf(const std::string& name) const
{
    std::vector<DrawCall> found;
    std::ranges::copy_if(calls, std::back_inserter(found), [&](const DrawCall& call) { return call.name == name; });
    return found;
}

control::DrawnShape control::Drawing::all(DrawnShape::Kind kind) const
{
    const auto first = std::ranges::find(shapes, kind, &DrawnShape::kind);
    if (first == shapes.end())
        return {.kind = kind};
    // The joined shape has the style of the first match; the colours and widths of later ones are
    // lost.
    DrawnShape joined = *first;
    for (auto shape = first + 1; shape != shapes.end(); ++shape) {
        if (shape->kind == kind)
            joined.points.insert(joined.points.end(), shape->points.begin(), shape->points.end());
    }
    return joined;
}

MBoundingBox control::DrawnShape::bounds() const
{
    MBoundingBox box;
    for (const MPoint& point : points)
        box.expand(point);
    return box;
}

double control::DrawnShape::area() const
{
    double sum = 0;
    // Takes the points as triangles, three at a time. Legs of 3 and 4 at a right angle give a
    // cross product of length 12 and so an area of 6.
    for (std::size_t i = 0; i + 2 < points.size(); i += 3)
        sum += ((points[i + 1] - points[i]) ^ (points[i + 2] - points[i])).length() / 2;
    return sum;
}

double control::DrawnShape::volume() const
{
    double sum = 0;
    // Adds the signed tetrahedra between the origin and each triangle. The sum is the volume only
    // for a closed surface, and it is negative if the triangles wind inwards.
    for (std::size_t i = 0; i + 2 < points.size(); i += 3)
        sum += (points[i] - MPoint()) * ((points[i + 1] - points[i]) ^ (points[i + 2] - points[i])) / 6;
    return sum;
}

control::Drawing control::recordDrawing(const std::function<void()>& draw)
{
    draw();
    return service<DrawLog>().finish(true);
}

} // namespace host
