/*
 * Reads a Maya mesh into plain arrays, or builds a small cube for a light, and writes either one
 * to an engine mesh node. Points, normals and UVs are separate lists, and each face corner picks
 * from them through three index lists that run in step. Trouble with UVs or motion vectors costs
 * only that data, while unreadable points or indices give up the whole mesh. The arrays hold no
 * link to Maya, so writing needs nothing but the engine node.
 */
#include "render/MatViewerMesh.h"

#include "core/Report.h"
#include "nodes/base/Plugs.h"

#include <maya/MFnMesh.h>
#include <vantor/ApiNode.h>

#include <numbers>

using namespace Vantor;

namespace {

std::vector<Vec3<float>> toVectors(const auto& array)
{
    std::vector<Vec3<float>> vectors;
    for (const auto& element : array)
        vectors.push_back({element.x, element.y, element.z});
    return vectors;
}

/// `read` is how Maya's filling of the array went.
bool copyIds(const MFnMesh& mesh, const char* what, MStatus read, const MIntArray& array, std::vector<int>& ids)
{
    // The array is copied into raw memory, which must have its full size beforehand. An empty
    // array skips the copy and still counts as read.
    ids.resize(array.length());
    if (read && !ids.empty())
        read = array.get(ids.data());
    return checked(read, MString("Vantor: Error getting ") + what + " of object: " + inQuotes(mesh.name()) + ": ");
}

/// Empty, after a warning, when there is none.
MString chooseUvSet(const MFnMesh& mesh)
{
    MStringArray names;
    if (!mesh.getUVSetNames(names) || names.length() == 0) {
        reportWarning("Vantor: Object " + inQuotes(mesh.name()) + " has no UV sets...");
        return {};
    }
    // The set that is current in Maya wins; the first one stands in when no name is given.
    const MString current = mesh.currentUVSetName();
    return current.length() > 0 ? current : names[0];
}

bool readUvs(const MFnMesh& mesh, const MString& set, std::vector<Vec3<float>>& uvs, MIntArray& ids)
{
    // The name has no closing quote: the warnings read so, like those of the motion vectors.
    const MString where = "\"" + mesh.name() + " (UV set " + inQuotes(set) + "): ";
    MFloatArray u, v;
    MIntArray counts;
    if (const MStatus status = mesh.getUVs(u, v, &set); !status)
        return reportWarning("Vantor: No UV mapping in object: " + where, status);
    if (const MStatus status = mesh.getAssignedUVs(counts, ids, &set); !status)
        return reportWarning("Vantor: No UVs assigned to object: " + where, status);
    if (u.length() != v.length() || u.length() == 0 || ids.length() == 0) {
        return reportWarning("Vantor: Wrong UV data in object: " + where + "U-values cnt: " + u.length() +
                             ", V-values cnt: " + v.length() + ", UV-indices cnt: " + ids.length());
    }
    // The failures above return before this point, so the placeholder UV is dropped only when real
    // ones replace it.
    uvs.clear();
    for (unsigned i = 0; i < u.length(); ++i)
        uvs.push_back({u[i], v[i], 0});
    return true;
}

std::vector<Vec3<float>> readMotionVectors(const MFnMesh& mesh, std::size_t pointCount)
{
    const MString set = Plugs::valueOr(mesh.findPlug("motionVectorColorSet"), MString());
    // Having no color set, or none named, is a normal case and gives no message.
    if (mesh.numColorSets() == 0 || set.length() == 0)
        return {};

    const MString where = "\"" + mesh.name() + " (color set " + inQuotes(set) + ")";
    MColorArray colors;
    std::vector<Vec3<float>> vectors;
    if (const MStatus status = mesh.getVertexColors(colors, &set); !status) {
        reportWarning("Vantor: No motion vectors in object: " + where + ": ", status);
    } else if (colors.length() == 0) {
        reportWarning("Vantor: Wrong motion vectors data in object: " + where);
    } else if (colors.length() != pointCount) {
        // The engine gets one vector per point, so a list of another length can't be matched to
        // the points and is left out as a whole.
        reportError("Vantor: number of motion vectors is not the same as number of vertices in object: " +
                    inQuotes(mesh.name()) + ".");
    } else {
        // Red, green and blue carry x, y and z.
        for (const MColor& color : colors)
            vectors.push_back({color.r, color.g, color.b});
    }
    return vectors;
}

} // namespace

std::optional<MatViewerMesh> MatViewerMesh::of(const MFnMesh& mesh)
{
    const MString uvSet = chooseUvSet(mesh);
    MFloatPointArray points;
    MFloatVectorArray normals;
    if (!mesh.getPoints(points, MSpace::kObject))
        return {};
    mesh.getNormals(normals, MSpace::kObject);
    // The values fill the fields in the order of their declaration, so reordering points, normals
    // and motionVectors in the struct would mix them up here. The fields not named keep their
    // defaults, among them the placeholder UV.
    MatViewerMesh data{toVectors(points), toVectors(normals), readMotionVectors(mesh, points.length())};

    MIntArray sizes, pointIds, normalCounts, normalIds, uvIds;
    const MStatus facesRead = mesh.getVertices(sizes, pointIds);
    const MStatus normalsRead = mesh.getNormalIds(normalCounts, normalIds);
    // readUvs may have filled the indices before it failed. They would point into UVs that were
    // not stored, so they are cleared.
    if (uvSet.length() == 0 || !readUvs(mesh, uvSet, data.uvs, uvIds))
        uvIds.clear();
    // One status covers both the face sizes and the point indices, since one call filled them.
    if (!copyIds(mesh, "polygons vertices counts", facesRead, sizes, data.faceSizes) ||
        !copyIds(mesh, "vertices indexes", facesRead, pointIds, data.pointIds) ||
        !copyIds(mesh, "normals indexes", normalsRead, normalIds, data.normalIds) ||
        !copyIds(mesh, "UV indexes", MS::kSuccess, uvIds, data.uvIds))
        return {};
    // Gives each corner a UV index. For a mesh without UVs the list grows from empty to all zeros,
    // which select the placeholder.
    data.uvIds.resize(data.pointIds.size());
    return data;
}

MatViewerMesh MatViewerMesh::lightCube()
{
    // A corner such as (1, 1, 1) times 1 / sqrt(3) has length 1, so the normals come out as unit
    // vectors that point away from the centre.
    constexpr float halfSide = 0.12f, diagonal = std::numbers::inv_sqrt3_v<float>;
    // Corners 0 to 3 lie at the bottom and 4 to 7 at the top, in the same order around. The index
    // lists below rely on this numbering.
    constexpr Vec3<float> corners[] = {{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1},
                                       {-1, 1, -1},  {-1, 1, 1},  {1, 1, 1},  {1, 1, -1}};
    MatViewerMesh cube;
    for (const auto& [x, y, z] : corners) {
        cube.points.push_back({x * halfSide, y * halfSide, z * halfSide});
        cube.normals.push_back({x * diagonal, y * diagonal, z * diagonal});
    }
    cube.faceSizes.assign(6, 4);
    // Six faces of four corners make 24 indices. Each point has one normal at the same position in
    // its list, so both index lists are the same.
    cube.pointIds = cube.normalIds = {0, 1, 2, 3, 4, 5, 6, 7, 0, 4, 7, 3, 1, 5, 6, 2, 0, 1, 5, 4, 3, 7, 6, 2};
    cube.uvIds.resize(cube.pointIds.size());
    return cube;
}

// Each node is written once, when it is new, so it has no animation to clear.
void MatViewerMesh::writeTo(ApiNode* node) const
{
    const auto write = [&](AttributeId attribute, const auto& elements) {
        node->set(attribute, elements.data(), elements.size(), false);
    };
    write(Attr::Points, points);
    write(Attr::Normals, normals);
    write(Attr::Uvs, uvs);
    write(Attr::MotionVectors, motionVectors);
    write(Attr::FaceVertexCounts, faceSizes);
    write(Attr::PointIndices, pointIds);
    write(Attr::NormalIndices, normalIds);
    write(Attr::UvIndices, uvIds);
    // There is one material name, so each face has index 0. The scene links its material to the
    // mesh's first pin accordingly.
    write(Attr::FaceMaterialIndices, std::vector(faceSizes.size(), 0));
    write(Attr::MaterialNames, std::vector{"m1"});
    // Evaluation comes last, when all the attributes agree with each other.
    node->set(Attr::ConstantTopology, false, false);
    node->evaluate();
}
