/*
 * Refines a polygon mesh by Catmull-Clark steps into a list of ever finer levels. Level 0 copies
 * the points, the faces and the first UV set; each Refinement then reads the last level and builds
 * the next one wholly in its constructor. Normals come at the end, since refining does not use
 * them. Points are shared between faces by index, while UVs are held per face corner, so UV seams
 * stay split.
 */
#include "nodes/subdiv/Subdiv.h"

#include <algorithm>
#include <numeric>

namespace host {
namespace {

using Face = SubdivLevel::Face;

SubdivLevel baseLevel(const Mesh& mesh)
{
    SubdivLevel level;
    level.points.assign(mesh.points.begin(), mesh.points.end());
    const UvSet* uvSet = mesh.uvSets.empty() || mesh.uvSets[0].cornerIds.empty() ? nullptr : &mesh.uvSets[0];
    mesh.forEachFace([&](int, int first, int size) {
        Face& face = level.faces.emplace_back();
        for (int corner = first; corner < first + size; ++corner) {
            face.vertices.push_back(mesh.cornerVertices[corner]);
            if (const int id = uvSet ? uvSet->cornerIds[corner] : -1; id >= 0)
                face.uvs.emplace_back(uvSet->u[id], uvSet->v[id]);
        }
        // A face with an unmapped corner loses all its UVs, because split() looks them up by
        // corner.
        if (face.uvs.size() != face.vertices.size())
            face.uvs.clear();
    });
    return level;
}

struct Mean {
    void add(const MVector& value)
    {
        sum += value;
        ++count;
    }
    // Needs at least one add() before it.
    MVector value() const { return sum / count; }

    MVector sum;
    int count = 0;
};

/// The finer level has the old points, then one for each face, then one for each edge.
class Refinement {
public:
    // Edge points need the face points beside them, smoothed() needs the middles that
    // addEdgePoint() collects, and split() needs the index of each edge point. A cube has 8
    // points, 6 faces and 12 edges, so its face points land at 8 to 13 and its edge points at 14
    // to 25.
    explicit Refinement(const SubdivLevel& coarse) : m_coarse(coarse), m_around(coarse.points.size())
    {
        fine.points = coarse.points;
        for (const Face& face : coarse.faces)
            addFacePoint(face);
        for (auto& [ends, edge] : m_edges)
            addEdgePoint(ends.first, ends.second, edge);
        for (std::size_t vertex = 0; vertex < coarse.points.size(); ++vertex)
            fine.points[vertex] = smoothed(coarse.points[vertex], m_around[vertex]);
        for (std::size_t face = 0; face < coarse.faces.size(); ++face)
            split(coarse.faces[face], static_cast<int>(coarse.points.size() + face));
    }

    SubdivLevel fine;

private:
    struct Edge {
        Mean faces;
        int point = 0;
    };
    struct Surroundings {
        Mean faces, edges, borderEdges;
    };

    // Sorting the ends lets two faces that walk a shared edge in opposite directions, as 5, 2 and
    // 2, 5, reach the same entry.
    Edge& edgeAfter(const Face& face, std::size_t corner)
    {
        return m_edges[std::minmax(face.vertices[corner], face.vertices[(corner + 1) % face.vertices.size()])];
    }

    void addFacePoint(const Face& face)
    {
        Mean centre;
        for (const int vertex : face.vertices)
            centre.add(m_coarse.points[vertex]);
        fine.points.push_back(centre.value());
        for (std::size_t corner = 0; corner < face.vertices.size(); ++corner) {
            m_around[face.vertices[corner]].faces.add(centre.value());
            edgeAfter(face, corner).faces.add(centre.value());
        }
    }

    void addEdgePoint(int from, int to, Edge& edge)
    {
        const MVector middle = (m_coarse.points[from] + m_coarse.points[to]) / 2;
        // An edge with more than two faces counts as a border too.
        const bool isBorder = edge.faces.count != 2;
        edge.point = static_cast<int>(fine.points.size());
        fine.points.push_back(isBorder ? middle : (middle + edge.faces.value()) / 2);
        for (const int end : {from, to})
            (isBorder ? m_around[end].borderEdges : m_around[end].edges).add(middle);
    }

    // Next to border neighbours a and b, a point becomes 3/4 of itself plus 1/8 of each. Inside,
    // at valence 4, the mean face point and the old point weigh 1/4 each and the mean edge middle
    // 1/2; at valence 3 the old point drops out.
    static MVector smoothed(const MVector& point, const Surroundings& around)
    {
        if (around.borderEdges.count > 0)
            return (point + around.borderEdges.value()) / 2;
        const int valence = around.edges.count;
        return valence == 0 ? point
                            : (around.faces.value() + around.edges.value() * 2 + point * (valence - 3)) / valence;
    }

    // Makes one quad per corner, so a triangle gives three, and keeps the direction in which the
    // face runs. UVs are only averaged, not smoothed.
    void split(const Face& face, int centre)
    {
        const std::size_t size = face.vertices.size();
        const MVector centreUv = std::accumulate(face.uvs.begin(), face.uvs.end(), MVector()) / double(size);
        for (std::size_t corner = 0; corner < size; ++corner) {
            const std::size_t next = (corner + 1) % size, previous = (corner + size - 1) % size;
            Face& quad = fine.faces.emplace_back();
            quad.vertices = {face.vertices[corner], edgeAfter(face, corner).point, centre,
                             edgeAfter(face, previous).point};
            if (const std::vector<MVector>& uvs = face.uvs; !uvs.empty())
                quad.uvs = {uvs[corner], (uvs[corner] + uvs[next]) / 2, centreUv, (uvs[corner] + uvs[previous]) / 2};
        }
    }

    const SubdivLevel& m_coarse;
    std::vector<Surroundings> m_around;
    std::map<std::pair<int, int>, Edge> m_edges;
};

// The cross products around a face add up to twice its area along its normal, wherever the origin
// is: a unit square gives length 2.
void computeNormals(SubdivLevel& level)
{
    level.normals.assign(level.points.size(), MVector());
    for (const Face& face : level.faces) {
        const std::vector<int>& vertices = face.vertices;
        MVector area;
        for (std::size_t corner = 0; corner < vertices.size(); ++corner)
            area += level.points[vertices[corner]] ^ level.points[vertices[(corner + 1) % vertices.size()]];
        for (const int vertex : vertices)
            level.normals[vertex] += area;
    }
}

} // namespace

Subdiv::Subdiv(const Mesh& base, int finestLevel) : levels{baseLevel(base)}
{
    // Each Refinement is finished before push_back can move the level it refers to. With a
    // finestLevel of 0 or less only the base remains.
    while (std::ssize(levels) <= finestLevel)
        levels.push_back(Refinement(levels.back()).fine);
    std::ranges::for_each(levels, computeNormals);
}

} // namespace host
