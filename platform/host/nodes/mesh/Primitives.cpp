/*
 * Builds the polygon primitives with points, faces, UVs and edges. Each maker adds its points to a
 * builder, lays grids, fans or single faces over them by index, and finishes by deriving the
 * edges. Cylinder and cone first describe a profile of rings, which is then turned about the Y
 * axis and closed at both ends. Vertex numbers follow from the order in which points are added,
 * and the index formulas rely on that order. Counts must be at least 1 wherever they divide.
 */
#include "nodes/mesh/Primitives.h"

#include <array>
#include <numbers>
#include <optional>

namespace host {
namespace {

using std::numbers::pi;

// The default covers the whole unit square. A negative width or height runs the UVs backwards, as
// the torus needs.
struct UvRect {
    double left = 0, bottom = 0, width = 1, height = 1;
};

class Builder {
public:
    // The set has to exist from the start, since uvs() refers to the first one without looking.
    Builder() { m_mesh.uvSets.push_back({"map1"}); }

    int addPoint(const MVector& point)
    {
        m_mesh.points.emplace_back(point);
        return static_cast<int>(m_mesh.points.size()) - 1;
    }

    int addUv(double u, double v)
    {
        uvs().u.push_back(static_cast<float>(u));
        uvs().v.push_back(static_cast<float>(v));
        return static_cast<int>(uvs().u.size()) - 1;
    }

    // Needs one UV id per vertex, otherwise the corner ids fall out of step with the corners of
    // the mesh.
    void addFace(const std::vector<int>& vertices, const std::vector<int>& uvIds)
    {
        m_mesh.addFace(vertices);
        uvs().cornerIds.insert(uvs().cornerIds.end(), uvIds.begin(), uvIds.end());
    }

    /// A sheet of quads over `vertexAt(column, row)`, with its own UVs.
    template <class VertexAt>
    void addGrid(int columns, int rows, UvRect rect, VertexAt vertexAt)
    {
        // Grids append to one common UV list, so the ids of this one start where the list ends
        // now.
        const int firstUv = static_cast<int>(uvs().u.size());
        // There is one more UV than faces in each direction. On a closed surface the last column
        // reuses the first vertices but has UVs of its own, which forms the seam. With 0 rows one
        // row of UVs remains and no face is made.
        for (int row = 0; row <= rows; ++row)
            for (int column = 0; column <= columns; ++column)
                addUv(rect.left + rect.width * column / columns, rect.bottom + rect.height * row / std::max(rows, 1));
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // With 2 columns and firstUv 0 the rows hold 0 1 2 and 3 4 5, so the second face
                // uses 1, 2, 5, 4.
                const int uv = firstUv + row * (columns + 1) + column;
                addFace({vertexAt(column, row), vertexAt(column + 1, row), vertexAt(column + 1, row + 1),
                         vertexAt(column, row + 1)},
                        {uv, uv + 1, uv + columns + 2, uv + columns + 1});
            }
        }
    }

    /// A circle about the Y axis.
    void addRing(double radius, double height, int segments)
    {
        // The first point lies one step into the circle and the last at the full turn. Negative z
        // makes the ring run anticlockwise when seen from above.
        for (int segment = 1; segment <= segments; ++segment) {
            const double angle = 2 * pi * segment / segments;
            addPoint({radius * std::cos(angle), height, -radius * std::sin(angle)});
        }
    }

    Mesh finish(bool smooth)
    {
        // The edges need the complete list of faces, so this comes last. The mesh is moved out,
        // which leaves the builder spent.
        m_mesh.buildEdges(smooth);
        return std::move(m_mesh);
    }

private:
    UvSet& uvs() { return m_mesh.uvSets[0]; }

    Mesh m_mesh;
};

using Lattice = std::array<int, 3>;

/// A profile that is turned about the Y axis, from the bottom up.
struct Lathe {
    struct Ring {
        double radius, height;
        bool isRim = false; // its edges are hard
    };
    std::vector<Ring> rings;
    // The heights of the points that close the ends. An end without one is a single face.
    std::optional<double> bottom, top;
};

void closeEnd(Builder& builder, int firstVertex, int segments, std::optional<double> pole, bool facesUp)
{
    std::vector<int> vertices, uvs;
    // The caps are discs below and above the side's strip: v runs to 0.3125 for the bottom, from
    // there to 0.6875 for the side, and on to 1 for the top.
    const double middle = facesUp ? 0.84375 : 0.15625, reach = 0.15625;
    for (int step = 0; step < segments; ++step) {
        const double angle = 2 * pi * step / segments;
        // The bottom is walked backwards so that it faces down: 4 segments from vertex 0 give 3,
        // 2, 1, 0.
        vertices.push_back(firstVertex + (facesUp ? step : segments - 1 - step));
        uvs.push_back(builder.addUv(0.5 + reach * std::cos(angle), middle + reach * std::sin(angle)));
    }
    if (!pole)
        return builder.addFace(vertices, uvs);
    const int center = builder.addPoint({0, *pole, 0}), centerUv = builder.addUv(0.5, middle);
    // `next` wraps to 0 at the last step, which closes the fan: with 4 segments the pairs are 0-1,
    // 1-2, 2-3, 3-0.
    for (int step = 0, next = 1; step < segments; next = (++step + 1) % segments)
        builder.addFace({vertices[step], vertices[next], center}, {uvs[step], uvs[next], centerUv});
}

Mesh turn(const Lathe& lathe, int segments)
{
    Builder builder;
    // Rings go in before the centre points, so point s of ring r has the number r * segments + s.
    for (const Lathe::Ring& ring : lathe.rings)
        builder.addRing(ring.radius, ring.height, segments);
    const int lastRing = static_cast<int>(lathe.rings.size()) - 1;
    // A single ring has no side to cover, as in a cone with one band and no cap cuts.
    if (lastRing > 0)
        builder.addGrid(segments, lastRing, {0.375, 0.3125, 0.25, 0.375},
                        [&](int column, int row) { return row * segments + column % segments; });
    closeEnd(builder, 0, segments, lathe.bottom, false);
    closeEnd(builder, lastRing * segments, segments, lathe.top, true);

    Mesh mesh = builder.finish(true);
    for (MeshEdge& edge : mesh.edges)
        if (const int ring = edge.from / segments; ring == edge.to / segments && ring <= lastRing)
            edge.smooth = !lathe.rings[ring].isRim;
    return mesh;
}

/// The bottom cap up to its rim.
Lathe flatBottom(double radius, double height, int capRings)
{
    Lathe lathe;
    // With 3 cap rings the radii are 1/3 and 2/3 of the full one, followed by the rim. With 0 only
    // the rim is left and `bottom` stays unset, so the end becomes a single face.
    for (int ring = 1; ring < capRings; ++ring)
        lathe.rings.push_back({radius * ring / capRings, height});
    lathe.rings.push_back({radius, height, true});
    if (capRings > 0)
        lathe.bottom = height;
    return lathe;
}

} // namespace

Mesh makePlane(double width, double height, int columns, int rows)
{
    Builder builder;
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            builder.addPoint({width * column / columns - width / 2, 0, height / 2 - height * row / rows});
    builder.addGrid(columns, rows, {}, [&](int column, int row) { return row * (columns + 1) + column; });
    return builder.finish(true);
}

Mesh makeCube(const MVector& size, int cutsX, int cutsY, int cutsZ)
{
    Builder builder;
    std::map<Lattice, int> vertices;
    const auto vertexAt = [&](const Lattice& at) {
        // Sides that meet ask for the same lattice position and get the same vertex, so the cube
        // is closed along its edges.
        const auto [entry, isNew] = vertices.try_emplace(at);
        if (isNew)
            entry->second = builder.addPoint(
                MVector(size.x * at[0] / cutsX, size.y * at[1] / cutsY, size.z * at[2] / cutsZ) - size / 2);
        return entry->second;
    };
    // The front, top, back and bottom form one belt around the X axis.
    std::vector<std::array<int, 2>> belt;
    for (int step = 0; step < cutsY; ++step)
        belt.push_back({step, cutsZ});
    for (int step = 0; step < cutsZ; ++step)
        belt.push_back({cutsY, cutsZ - step});
    for (int step = 0; step < cutsY; ++step)
        belt.push_back({cutsY - step, 0});
    // The last step repeats the first entry, so the bottom joins the front again. With one cut
    // each the belt is (0,1), (1,1), (1,0), (0,0), (0,1) in y and z.
    for (int step = 0; step <= cutsZ; ++step)
        belt.push_back({0, step});
    const auto onBelt = [&](int column, int row) { return vertexAt({column, belt[row][0], belt[row][1]}); };
    // Visits the belt before any face is made, which fixes the vertex numbers row by row.
    // Otherwise they would follow the order of the faces.
    for (int row = 0; row < static_cast<int>(belt.size()); ++row)
        for (int column = 0; column <= cutsX; ++column)
            onBelt(column, row);

    for (int side = 0, firstRow = 0; side < 4; ++side) {
        const int rows = side % 2 == 0 ? cutsY : cutsZ;
        builder.addGrid(cutsX, rows, {0.375, 0.25 * side, 0.25, 0.25},
                        [&](int column, int row) { return onBelt(column, firstRow + row); });
        firstRow += rows;
    }
    // The two remaining sides run their columns in opposite z directions, so that both face
    // outwards.
    builder.addGrid(cutsZ, cutsY, {0.625, 0, 0.25, 0.25}, [&](int column, int row) {
        return vertexAt({cutsX, row, cutsZ - column});
    });
    builder.addGrid(cutsZ, cutsY, {0.125, 0, 0.25, 0.25}, [&](int column, int row) {
        return vertexAt({0, row, column});
    });
    return builder.finish(false);
}

Mesh makeSphere(double radius, int segments, int bands)
{
    Builder builder;
    for (int ring = 1; ring < bands; ++ring)
        builder.addRing(radius * std::sin(pi * ring / bands), -radius * std::cos(pi * ring / bands), segments);
    const int bottom = builder.addPoint({0, -radius, 0}), top = builder.addPoint({0, radius, 0});

    // There are bands - 1 rings, numbered from 0. With 20 bands the last is 18, and the grid
    // covers v from 0.05 to 0.95.
    const int lastRing = bands - 2;
    const auto vertexAt = [&](int column, int row) { return row * segments + column % segments; };
    builder.addGrid(segments, lastRing, {0, 1.0 / bands, 1, double(lastRing) / bands}, vertexAt);
    // Uses the column as UV id directly, which holds because the grid was the first to add UVs.
    // Each triangle gets its own pole UV, halfway between its two columns.
    for (int column = 0; column < segments; ++column)
        builder.addFace({vertexAt(column + 1, 0), vertexAt(column, 0), bottom},
                        {column + 1, column, builder.addUv((column + 0.5) / segments, 0)});
    // Starts at the first UV of the grid's top row: with 20 segments and 20 bands that is 18 * 21
    // = 378.
    for (int column = 0, uv = lastRing * (segments + 1); column < segments; ++column, ++uv)
        builder.addFace({vertexAt(column, lastRing), vertexAt(column + 1, lastRing), top},
                        {uv, uv + 1, builder.addUv((column + 0.5) / segments, 1)});
    return builder.finish(true);
}

Mesh makeCylinder(double radius, double height, int segments, int bands, int capRings)
{
    Lathe lathe = flatBottom(radius, -height / 2, capRings);
    for (int band = 1; band < bands; ++band)
        lathe.rings.push_back({radius, height * band / bands - height / 2});
    const Lathe lid = flatBottom(radius, height / 2, capRings);
    // Added in reverse, so the profile goes on from the upper rim inwards after climbing the side.
    lathe.rings.insert(lathe.rings.end(), lid.rings.rbegin(), lid.rings.rend());
    lathe.top = lid.bottom;
    return turn(lathe, segments);
}

Mesh makeCone(double radius, double height, int segments, int bands, int capRings)
{
    Lathe lathe = flatBottom(radius, -height / 2, capRings);
    // With 4 bands the radii shrink to 3/4, 1/2 and 1/4. The tip is no ring but the point set as
    // `top`, so the cone ends in a fan.
    for (int band = 1; band < bands; ++band)
        lathe.rings.push_back({radius * (bands - band) / bands, height * band / bands - height / 2});
    lathe.top = height / 2;
    return turn(lathe, segments);
}

Mesh makeTorus(double radius, double sectionRadius, int segments, int bands)
{
    Builder builder;
    for (int ring = 0; ring < bands; ++ring) {
        // Angle 0 is the innermost ring, a quarter turn the top and half a turn the outermost.
        const double angle = 2 * pi * ring / bands;
        builder.addRing(radius - sectionRadius * std::cos(angle), sectionRadius * std::sin(angle), segments);
    }
    // The rings climb the inner wall first, so the columns run backwards to keep the faces pointing out.
    builder.addGrid(segments, bands, {1, 1, -1, -1},
                    [&](int column, int row) { return row % bands * segments + (segments - column) % segments; });
    return builder.finish(true);
}

} // namespace host
