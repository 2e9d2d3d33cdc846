/*
 * Flattens the leaf faces of a subdivision surface into plain polygons for one sample of
 * `PolygonData`. `sampleLeafFaces` walks the faces twice: first to count faces and corners, so
 * that `makeRoom` can size the arrays, then to let a `FaceWriter` fill them by index. Both walks
 * must meet the same faces in the same order, so they share `forEachLeafFace`, and the surface
 * mustn't change between them.
 */
#include "translators/geometry/SubdivFaces.h"

#include <maya/MFnSubd.h>
#include <maya/MItSubdFace.h>

#include <numeric>
#include <optional>

namespace {

/// Calls `visit(face, vertices)`.
template <class Visit>
void forEachLeafFace(const MObject& shape, const MFnSubd& surface, Visit visit)
{
    MItSubdFace face(shape);
    MUint64Array vertices;
    for (face.setLevel(surface.levelMaxCurrent()); !face.isDone(); face.next()) {
        const MUint64 id = face.index();
        // A face whose vertices can't be read is skipped in both walks, so the counts still match.
        // `vertices` is reused for the next face, so a visitor mustn't keep a reference to it.
        if (!surface.polygonHasChildren(id) && surface.polygonVertices(id, vertices))
            visit(id, vertices);
    }
}

/// Every corner is a vertex of its own, so all indices just count the corners.
void makeRoom(PolygonData& data, std::size_t index, unsigned faces, unsigned corners)
{
    MIntArray& ids = data.m_aPolyVertexIds[index];
    // Two quads give the ids 0 to 7, with no vertex shared between them.
    ids.setLength(corners);
    std::iota(ids.begin(), ids.end(), 0);
    data.m_aPolyVertexCnts[index].setLength(faces);
    data.m_aPoints[index].setLength(corners);
    // A face without usable UVs keeps these zeros, as `writeUvs` then writes nothing.
    data.m_UvData.samples[index][0] = {MFloatArray(corners, 0), MFloatArray(corners, 0), ids};
    if (data.sendsNormals()) {
        data.m_aNormals[index].setLength(corners);
        data.m_aNormalIds[index] = ids;
    }
}

class FaceWriter {
public:
    FaceWriter(const MFnSubd& surface, PolygonData& data, std::size_t index)
        : m_Surface(surface), m_FaceSizes(data.m_aPolyVertexCnts[index]), m_Points(data.m_aPoints[index]),
          m_pNormals(data.sendsNormals() ? &data.m_aNormals[index] : nullptr), m_Uvs(data.m_UvData.samples[index][0])
    {
    }

    void operator()(MUint64 face, const MUint64Array& vertices)
    {
        const unsigned size = vertices.length();
        writeVertices(vertices);
        writeUvs(face, size);
        // The two counters say where the next face goes. After a quad and a triangle they stand at
        // 2 and 7.
        m_FaceSizes[m_uiFace++] = static_cast<int>(size);
        m_uiFirstCorner += size;
    }

private:
    /// A corner that can't be read falls onto one that can, so that the face keeps its size and its place.
    void writeVertices(const MUint64Array& vertices)
    {
        std::optional<MUint64> soundVertex;
        std::vector<unsigned> unread;
        for (unsigned k = 0; k < vertices.length(); ++k) {
            if (writeVertex(vertices[k], m_uiFirstCorner + k))
                soundVertex = vertices[k];
            else
                unread.push_back(m_uiFirstCorner + k);
        }
        // If only the third corner of a quad can't be read, `soundVertex` ends as the fourth, and
        // its position goes into the third corner too. The face still has 4 corners.
        for (std::size_t i = 0; soundVertex && i < unread.size(); ++i)
            writeVertex(*soundVertex, unread[i]);
    }

    bool writeVertex(MUint64 vertex, unsigned corner)
    {
        // This is compared with the squared length, so normals of length 1e-10 or less are kept as
        // they are; they are too short to give a dependable direction.
        constexpr double kLeastSquaredLength = 1e-20;
        MPoint point;
        if (!m_Surface.vertexIsValid(vertex) || !m_Surface.vertexPositionGet(vertex, point, MSpace::kObject))
            return false;
        m_Points[corner] = MFloatPoint(point);
        if (MVector normal; m_pNormals && m_Surface.vertexNormal(vertex, normal))
            (*m_pNormals)[corner] = MFloatVector(normal * normal > kLeastSquaredLength ? normal.normal() : normal);
        return true;
    }

    void writeUvs(MUint64 face, unsigned size)
    {
        // All or nothing: a quad with only three UVs stays at (0, 0) in all four corners.
        if (!m_Surface.polygonHasVertexUVs(face) || !m_Surface.polygonGetVertexUVs(face, m_FaceUs, m_FaceVs) ||
            m_FaceUs.length() < size || m_FaceVs.length() < size)
            return;
        for (unsigned k = 0; k < size; ++k) {
            m_Uvs.uValues[m_uiFirstCorner + k] = static_cast<float>(m_FaceUs[k]);
            m_Uvs.vValues[m_uiFirstCorner + k] = static_cast<float>(m_FaceVs[k]);
        }
    }

    const MFnSubd& m_Surface;
    MIntArray& m_FaceSizes;
    MFloatPointArray& m_Points;
    // Null when the engine smooths by angle, as there is then no array of normals for this sample.
    MFloatVectorArray* m_pNormals;
    VantorLoader::UVData::UVSet& m_Uvs;
    MDoubleArray m_FaceUs, m_FaceVs;
    unsigned m_uiFace = 0, m_uiFirstCorner = 0;
};

} // namespace

MStatus sampleLeafFaces(const MObject& shape, const MFnSubd& surface, PolygonData& data, std::size_t index)
{
    unsigned faces = 0, corners = 0;
    forEachLeafFace(shape, surface, [&](MUint64, const MUint64Array& vertices) {
        ++faces;
        corners += vertices.length();
    });
    // Checked before `makeRoom`, so a surface without corners leaves the sample as it was.
    if (corners == 0)
        return MS::kFailure;
    makeRoom(data, index, faces, corners);
    forEachLeafFace(shape, surface, FaceWriter(surface, data, index));
    return MS::kSuccess;
}
