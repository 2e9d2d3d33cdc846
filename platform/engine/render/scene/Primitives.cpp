/*
 * Makes the engine's own shapes as meshes of quads. Each function gives grid() a rule that turns
 * (u, v) into a vertex, and grid() uses one index list for points, normals and UVs alike. The
 * sphere and the square are made once and shared, while each call for a plane makes a new one,
 * because its UVs depend on the transform.
 */
#include "render/scene/Primitives.h"

namespace engine::render {
namespace {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec3 uv;
};

/// A grid of quads over the unit square of (u, v).
std::shared_ptr<const Shape> grid(int columns, int rows, const std::function<Vertex(const Vec2&)>& vertexAt)
{
    std::vector<Vec3> points, normals, uvs;
    std::vector<int> corners;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vertex vertex = vertexAt(Vec2(column, row) / Vec2(columns, rows));
            const auto index = static_cast<int>(points.size());
            points.push_back(vertex.position);
            normals.push_back(vertex.normal);
            uvs.push_back(vertex.uv);
            // A row holds columns + 1 vertices, and the last row and column start no quad. With
            // one column and one row the corners are 0, 1, 3, 2, which runs anticlockwise in (u,
            // v).
            if (row < rows && column < columns)
                corners.insert(corners.end(), {index, index + 1, index + columns + 2, index + columns + 1});
        }
    }
    const SharedArray<int> indices(std::move(corners));
    MeshData data{.points = {SharedArray<Vec3>(std::move(points))},
                  .cornersPerFace = std::vector<int>(indices.size() / 4, 4),
                  .pointIndices = indices,
                  .normals = {std::move(normals), indices}};
    data.uvSets[0] = {std::move(uvs), indices};
    return std::make_shared<Mesh>(std::move(data));
}

} // namespace

std::shared_ptr<const Shape> unitSphere()
{
    // The vertices at u = 0 and u = 1 coincide but are separate, so the UVs do not run backwards
    // across the seam.
    static const auto sphere = grid(48, 24, [](const Vec2& uv) {
        // Seen from outside, where +Z shows the middle of the texture.
        const Vec3 direction = fromLatLong(uv) * Vec3(1, 1, -1);
        return Vertex{direction, direction, {uv.x, uv.y, 0}};
    });
    return sphere;
}

std::shared_ptr<const Shape> unitSquare()
{
    static const auto square = grid(1, 1, [](const Vec2& uv) {
        return Vertex{{uv.x - 0.5f, uv.y - 0.5f, 0}, {0, 0, 1}, {uv.x, uv.y, 0}};
    });
    return square;
}

std::shared_ptr<const Shape> groundPlane(const Matrix& uvTransform)
{
    // The cells grow with the distance, which keeps hits near the origin precise.
    const auto spread = [](float t) { return 1e5f * std::pow(2 * t - 1, 5.0f); };
    // The odd power keeps the sign: the middle vertex is at 0, the next at 1e5 * 0.125^5, about 3,
    // and the last at 1e5.
    return grid(16, 16, [&](const Vec2& cell) {
        const Vec3 uv(spread(cell.x), spread(cell.y), 0);
        // Negating v for z makes the quads' winding face +Y, like the normal.
        return Vertex{{uv.x, 0, -uv.y}, {0, 1, 0}, transformPoint(uv, uvTransform)};
    });
}

} // namespace engine::render
