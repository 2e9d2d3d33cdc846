/*
 * Cuts faces into triangles and computes smooth normals from them. triangulate() walks the faces
 * with a running corner offset and passes usable ones to addFace(), which clips ears and makes a
 * fan of what is left. Triangles store corner numbers rather than point numbers, so that values
 * given per corner can still be found. smoothNormals() must get triangles made from the same data,
 * because it reads their points unchecked.
 */
#include "render/scene/Mesh.h"

#include <numeric>

namespace engine::render {
namespace {

/// Ear clipping takes cubic time at worst, so larger faces become a fan.
constexpr size_t largestClippedFace = 512;

const Vec3& pointOf(const MeshData& data, unsigned corner)
{
    // Shapes are judged at the first time step; the resulting triangles then serve for all of
    // them.
    return data.points[0][data.pointIndices[corner]];
}

bool isUsable(const MeshData& data, unsigned corner)
{
    // Checked at each time step, since the same index is later used in all of them.
    const int index = data.pointIndices[corner];
    return std::ranges::all_of(
        data.points, [=](const SharedArray<Vec3>& points) { return points.has(index) && isFinite(points[index]); });
}

/// As long as twice the triangle's area.
Vec3 normalOf(const Vec3& a, const Vec3& b, const Vec3& c)
{
    return (b - a).cross(c - a);
}

/// Whether the corner at `tip` is convex and no other corner lies in the triangle that it forms with its neighbours.
bool isEar(const MeshData& data, const std::vector<unsigned>& ring, size_t tip, const Vec3& normal)
{
    // Needs no wrap-around, as addFace() starts `tip` at 1.
    const Vec3& a = pointOf(data, ring[tip - 1]);
    const Vec3& b = pointOf(data, ring[tip]);
    const Vec3& c = pointOf(data, ring[(tip + 1) % ring.size()]);
    const auto isInside = [&](unsigned corner) {
        const Vec3& p = pointOf(data, corner);
        // Corners that share a position with the triangle's own are skipped, or a point that the
        // outline visits twice would block its own ears. A point on an edge counts as inside.
        return p != a && p != b && p != c && normalOf(a, b, p).dot(normal) >= 0 && normalOf(b, c, p).dot(normal) >= 0 &&
               normalOf(c, a, p).dot(normal) >= 0;
    };
    return normalOf(a, b, c).dot(normal) > 0 && std::ranges::none_of(ring, isInside);
}

void addFace(const MeshData& data, std::vector<unsigned>& ring, unsigned face, std::vector<Mesh::Triangle>& triangles)
{
    // On a concave face some of these triangles are reversed and subtract, so the sum still points
    // to the side that the outline as a whole faces.
    Vec3 normal(0.0f);
    for (size_t i = 2; i < ring.size(); ++i)
        normal += normalOf(pointOf(data, ring[0]), pointOf(data, ring[i - 1]), pointOf(data, ring[i]));

    // Each ear removes a corner and restarts the scan at 1. A quad loses one ear, and the fan
    // below adds the last triangle. If a full scan finds no ear, as can happen when an outline
    // crosses itself, the loop ends and the fan takes the rest.
    for (size_t tip = 1; ring.size() > 3 && ring.size() <= largestClippedFace && tip < ring.size(); ++tip) {
        if (!isEar(data, ring, tip, normal))
            continue;
        triangles.push_back({{ring[tip - 1], ring[tip], ring[(tip + 1) % ring.size()]}, face});
        ring.erase(ring.begin() + static_cast<ptrdiff_t>(tip));
        tip = 0;
    }
    for (size_t i = 2; i < ring.size(); ++i)
        triangles.push_back({{ring[0], ring[i - 1], ring[i]}, face});
}

} // namespace

std::vector<Mesh::Triangle> triangulate(const MeshData& data)
{
    std::vector<Mesh::Triangle> triangles;
    std::vector<unsigned> ring;
    size_t first = 0;
    for (unsigned face = 0; face < data.cornersPerFace.size(); ++face) {
        const auto count = static_cast<size_t>(std::max(data.cornersPerFace[face], 0));
        // The offsets of later faces build on this one, so none of them can be used either.
        if (first + count > data.pointIndices.size())
            break;
        ring.resize(count);
        std::iota(ring.begin(), ring.end(), static_cast<unsigned>(first));
        // Advances before the check, so a face that is left out does not shift the next one.
        first += count;
        if (std::ranges::all_of(ring, [&](unsigned corner) { return isUsable(data, corner); }))
            addFace(data, ring, face, triangles);
    }
    return triangles;
}

CornerValues<Vec3> smoothNormals(const MeshData& data, const std::vector<Mesh::Triangle>& triangles, float angle)
{
    std::vector<Vec3> faceNormals(data.cornersPerFace.size(), Vec3(0.0f));
    std::vector<std::vector<unsigned>> facesAtPoint(data.points[0].size());
    for (const auto& [corners, face] : triangles) {
        // Not normalised yet, so larger triangles weigh more in their face's normal.
        faceNormals[face] += normalOf(pointOf(data, corners[0]), pointOf(data, corners[1]), pointOf(data, corners[2]));
        for (const unsigned corner : corners) {
            std::vector<unsigned>& faces = facesAtPoint[data.pointIndices[corner]];
            // The triangles of a face follow each other, so looking at the last entry is enough to
            // avoid duplicates.
            if (faces.empty() || faces.back() != face)
                faces.push_back(face);
        }
    }
    for (Vec3& normal : faceNormals)
        normal.normalize();

    // Compares cosines: at 60 degrees the limit is 0.5, so faces at a right angle, with a dot
    // product of 0, keep a hard edge.
    const float limit = std::cos(angle);
    std::vector<Vec3> normals(data.pointIndices.size(), Vec3(0.0f));
    for (const auto& [corners, face] : triangles) {
        for (const unsigned corner : corners) {
            // Starting with the face's own normal keeps it in the mean even at an angle of 0.
            Vec3 sum = faceNormals[face];
            for (const unsigned other : facesAtPoint[data.pointIndices[corner]])
                if (other != face && faceNormals[other].dot(faceNormals[face]) > limit)
                    sum += faceNormals[other];
            normals[corner] = sum.normalized();
        }
    }
    // Each corner has a normal of its own, so the indices simply count up.
    std::vector<int> indices(normals.size());
    std::iota(indices.begin(), indices.end(), 0);
    return {std::move(normals), std::move(indices)};
}

} // namespace engine::render
