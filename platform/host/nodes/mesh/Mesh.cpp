/*
 * Checks polygon meshes, derives their edges and normals, and transforms and measures them. Faces
 * are appended as runs of corners, and buildEdges then finds the edges that those corners share.
 * Normals build on that result: corners are grouped across smooth edges, and each group sums one
 * direction. Most of the code indexes without checks, so a mesh has to pass isConsistent before
 * its edges and normals are used. normalsOf keeps its result inside the mesh.
 */
#include "nodes/mesh/Mesh.h"

#include <maya/MMatrix.h>

#include <algorithm>
#include <numeric>

namespace host {
namespace {

bool within(int index, std::size_t count)
{
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

bool allWithin(const std::vector<int>& indices, std::size_t count)
{
    return std::ranges::all_of(indices, [&](int index) { return within(index, count); });
}

// Ids are either absent altogether or one per corner. With 10 values, -1 and 0 to 9 pass, while -2
// and 10 do not.
bool fitsCorners(const std::vector<int>& cornerIds, std::size_t corners, std::size_t values)
{
    return (cornerIds.empty() || cornerIds.size() == corners) &&
           std::ranges::all_of(cornerIds, [&](int id) { return id == -1 || within(id, values); });
}

bool isLocked(const MFloatVector& normal)
{
    // Only x is tested, against half the marker. Components of a unit normal are far below that,
    // and a marker that was slightly rounded is still recognised.
    return std::abs(normal.x) < Mesh::kUnlockedNormal / 2;
}

/// Disjoint sets of corners; each set is named by its lowest corner.
class CornerGroups {
public:
    explicit CornerGroups(std::size_t corners) : m_parents(corners)
    {
        std::iota(m_parents.begin(), m_parents.end(), 0);
    }

    int leader(int corner)
    {
        // Each step also links the corner to its grandparent, which shortens later walks: with 5
        // -> 3 -> 1, asking for 5 links it straight to 1.
        while (m_parents[corner] != corner)
            corner = m_parents[corner] = m_parents[m_parents[corner]];
        return corner;
    }

    void join(int first, int second)
    {
        first = leader(first);
        second = leader(second);
        // The higher leader goes under the lower one, so a leader is the lowest corner of its
        // group. computeNormals depends on that. Joining a group with itself changes nothing.
        m_parents[std::max(first, second)] = std::min(first, second);
    }

private:
    std::vector<int> m_parents;
};

const MFloatVector* lockedNormalOf(const Mesh& mesh, int corner)
{
    if (mesh.lockedNormals.empty())
        return nullptr;
    // The length of the list tells how it is indexed; if there are as many corners as points, it
    // is read per corner.
    const bool perCorner = mesh.lockedNormals.size() == mesh.cornerVertices.size();
    const MFloatVector& normal = mesh.lockedNormals[perCorner ? corner : mesh.cornerVertices[corner]];
    return isLocked(normal) ? &normal : nullptr;
}

CornerGroups groupAcrossSmoothEdges(const Mesh& mesh)
{
    CornerGroups groups(mesh.cornerVertices.size());
    // For both ends of every edge, the first corner met there.
    std::vector<int> firstCorner(2 * mesh.edges.size(), -1);
    const auto meet = [&](int edge, int corner) {
        // Edge 7 owns slots 14 and 15, one for the corners at its `from` vertex and one for those
        // at `to`.
        int& other = firstCorner[2 * edge + (mesh.cornerVertices[corner] == mesh.edges[edge].from ? 0 : 1)];
        if (other < 0)
            other = corner;
        const MFloatVector *mine = lockedNormalOf(mesh, corner), *theirs = lockedNormalOf(mesh, other);
        // Two locked corners join only if their normals are equal, and two unlocked ones join
        // freely. A locked and an unlocked corner compare a pointer with null and stay apart.
        if (mine && theirs ? *mine == *theirs : mine == theirs)
            groups.join(other, corner);
    };
    mesh.forEachFace([&](int, int first, int size) {
        for (int offset = 0; offset < size; ++offset) {
            const int edge = mesh.cornerEdges[first + offset];
            if (mesh.edges[edge].smooth) {
                meet(edge, first + offset);
                meet(edge, first + (offset + 1) % size);
            }
        }
    });
    return groups;
}

/// The face's normal, as long as twice its area.
MVector areaNormal(const Mesh& mesh, int first, int size)
{
    const auto point = [&](int offset) { return MVector(mesh.points[mesh.cornerVertices[first + offset]]); };
    const MVector origin = point(0);
    MVector sum;
    // Sums the cross products of a fan around the first corner. A unit square gives two of length
    // 1, so 2 in total; in a concave face, triangles that turn the other way subtract.
    for (int offset = 2; offset < size; ++offset)
        sum += (point(offset - 1) - origin) ^ (point(offset) - origin);
    return sum;
}

MeshNormals computeNormals(const Mesh& mesh)
{
    CornerGroups groups = groupAcrossSmoothEdges(mesh);
    MeshNormals normals;
    normals.cornerIds.resize(mesh.cornerVertices.size());
    std::vector<MVector> sums;
    mesh.forEachFace([&](int, int first, int size) {
        const MVector faceNormal = areaNormal(mesh, first, size);
        for (int corner = first; corner < first + size; ++corner) {
            const int leader = groups.leader(corner);
            if (leader == corner)
                sums.emplace_back();
            // Corners are visited in ascending order and a leader is the lowest of its group, so
            // by the time another member comes up, the leader's id is already stored.
            const int id = leader == corner ? static_cast<int>(sums.size()) - 1 : normals.cornerIds[leader];
            const MFloatVector* locked = lockedNormalOf(mesh, corner);
            normals.cornerIds[corner] = id;
            // Unlocked corners add the face normal at full length, so large faces weigh more.
            // Members of a locked group add equal vectors, which keeps their direction.
            sums[id] += locked ? MVector(*locked) : faceNormal;
        }
    });
    normals.directions.reserve(sums.size());
    for (const MVector& sum : sums)
        normals.directions.emplace_back(sum.normal());
    return normals;
}

} // namespace

// Leaves `edges` and `cornerEdges` alone, so buildEdges has to run once the last face is in.
void Mesh::addFace(std::span<const int> vertices)
{
    faceSizes.push_back(static_cast<int>(vertices.size()));
    cornerVertices.insert(cornerVertices.end(), vertices.begin(), vertices.end());
}

bool Mesh::hasSoundFaces() const
{
    // Sizes are checked before they are summed, because a negative one would wrap around in the
    // unsigned total.
    return std::ranges::all_of(faceSizes, [](int size) { return size >= 3; }) &&
           std::accumulate(faceSizes.begin(), faceSizes.end(), std::size_t(0)) == cornerVertices.size() &&
           allWithin(cornerVertices, points.size());
}

void Mesh::buildEdges(bool smooth)
{
    edges.clear();
    cornerEdges.resize(cornerVertices.size());
    // Each edge is chained to its lower vertex. A fan's hub usually comes last, which keeps the chains short.
    std::vector<int> firstAtVertex(points.size(), -1), nextAtVertex;
    forEachFace([&](int, int first, int size) {
        for (int offset = 0; offset < size; ++offset) {
            const int from = cornerVertices[first + offset], to = cornerVertices[first + (offset + 1) % size];
            // Keyed by the lower vertex, so 4-9 and 9-4 search the same chain. Triangles {0,1,2}
            // and {2,1,3} get the corner edges 0, 1, 2, 1, 3, 4. The vertices must be valid point
            // indices here.
            int& head = firstAtVertex[std::min(from, to)];
            int edge = head;
            while (edge >= 0 && std::max(edges[edge].from, edges[edge].to) != std::max(from, to))
                edge = nextAtVertex[edge];
            if (edge < 0) {
                // Grows in step with `edges`, so an edge's own index finds its successor in the
                // chain.
                nextAtVertex.push_back(head);
                head = edge = static_cast<int>(edges.size());
                edges.push_back({from, to, smooth});
            }
            cornerEdges[first + offset] = edge;
        }
    });
}

bool Mesh::isConsistent() const
{
    using std::ranges::all_of;
    const std::size_t corners = cornerVertices.size();
    return hasSoundFaces() && cornerEdges.size() == corners && allWithin(cornerEdges, edges.size()) &&
           all_of(edges,
                  [&](auto& edge) { return within(edge.from, points.size()) && within(edge.to, points.size()); }) &&
           (lockedNormals.empty() || lockedNormals.size() == corners || lockedNormals.size() == points.size()) &&
           all_of(uvSets,
                  [&](auto& set) {
                      return set.u.size() == set.v.size() && fitsCorners(set.cornerIds, corners, set.u.size());
                  }) &&
           all_of(colorSets, [&](auto& set) { return fitsCorners(set.cornerIds, corners, set.colors.size()); }) &&
           all_of(edgeCreases, [&](auto& crease) { return within(crease.first, edges.size()); }) &&
           all_of(vertexCreases, [&](auto& crease) { return within(crease.first, points.size()); });
}

void Mesh::transform(const MMatrix& matrix)
{
    for (MFloatVector& point : points)
        point = MPoint(point) * matrix;
    // Normals need the inverse transpose to stay perpendicular under uneven scaling: when x is
    // doubled, (1,1,0) turns towards (0.5,1,0).
    const MMatrix forNormals = matrix.inverse().transpose();
    for (MFloatVector& normal : lockedNormals)
        if (isLocked(normal))
            normal = (MVector(normal) * forNormals).normal();
}

MBoundingBox Mesh::bounds() const
{
    MBoundingBox box;
    for (const MFloatVector& point : points)
        box.expand(point);
    return box;
}

// The reference points into the mesh's own cache, so it must not outlive the mesh.
const MeshNormals& normalsOf(const Mesh& mesh)
{
    std::optional<MeshNormals>& normals = mesh.normalCache.normals;
    if (!normals)
        normals = computeNormals(mesh);
    return *normals;
}

} // namespace host
