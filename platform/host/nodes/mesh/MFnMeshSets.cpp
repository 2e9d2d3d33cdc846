// MFnMesh: UV sets and colour sets.

#include "graph/Api.h"
#include "nodes/mesh/MeshShape.h"

#include <maya/MFnMesh.h>

#include <limits>

using namespace host;

namespace {

// The caller picks the list through a member pointer, so UV sets and colour sets share one body.
// Names come out in the order in which the mesh stores its sets.
template <class Set>
MStatus listNames(const MeshPtr& mesh, std::vector<Set> Mesh::*sets, MStringArray& names)
{
    if (!mesh)
        return MS::kFailure;
    // Cleared only once the mesh is known to exist, so a failure leaves the caller's array as it
    // was.
    names.clear();
    for (const Set& set : (*mesh).*sets)
        names.append(toMString(set.name));
    return MS::kSuccess;
}

bool isMapped(const UvSet& set, int firstCorner, int size)
{
    // One unmapped corner unmaps the whole face: ids {4, -1, 6} have the minimum -1. Emptiness is
    // tested first because subspan must not reach past the end of an empty list.
    return !set.cornerIds.empty() && std::ranges::min(std::span(set.cornerIds).subspan(firstCorner, size)) >= 0;
}

struct Nearest {
    // Infinity stands for "nothing found yet"; getUVAtPoint tests for it at the end.
    double distance = std::numeric_limits<double>::infinity();
    MVector weights;
};

/// The point of a triangle that is nearest to the origin, as weights of its corners.
Nearest nearestOnTriangle(const MVector (&corners)[3])
{
    Nearest best;
    const auto consider = [&](const MVector& weights) {
        const double distance = (corners[0] * weights.x + corners[1] * weights.y + corners[2] * weights.z).length();
        if (distance < best.distance)
            best = {distance, weights};
    };
    const MVector normal = (corners[1] - corners[0]) ^ (corners[2] - corners[0]);
    // Each component is the signed area of the triangle between the origin and two corners, scaled
    // by the normal; the three add up to normal * normal. For (-1,-1,2), (2,-1,2), (-1,2,2) the
    // normal is (0,0,9), each component is 27, and 27 / 81 gives three weights of 1/3.
    const MVector areas((corners[1] ^ corners[2]) * normal, (corners[2] ^ corners[0]) * normal,
                        (corners[0] ^ corners[1]) * normal);
    // All positive means that the origin projects inside the triangle, so no edge can be nearer. A
    // triangle without area has a zero normal, fails this test and is handled by its edges, which
    // also avoids a division by zero.
    if (std::min({areas.x, areas.y, areas.z}) > 0) {
        consider(areas / (normal * normal));
        return best;
    }
    for (unsigned from = 0; from < 3; ++from) {
        const unsigned to = (from + 1) % 3;
        const MVector edge = corners[to] - corners[from];
        MVector weights;
        // The clamp keeps the point between the two ends. From (-1,1,0) to (3,1,0) the result is 4
        // / 16 = 0.25, so the weights are 0.25 and 0.75. An edge of no length falls back to its
        // first corner.
        weights[to] = edge * edge > 0 ? std::clamp(-(corners[from] * edge) / (edge * edge), 0.0, 1.0) : 0;
        weights[from] = 1 - weights[to];
        consider(weights);
    }
    return best;
}

} // namespace

// A name that is given must match, or the result is null. Without a name, or with an empty one, a
// mesh node's current-set attribute decides, and the first set steps in when that finds no match.
template <class Set>
std::shared_ptr<const Set> MFnMesh::findSet(std::vector<Set> Mesh::*member, const MString* name,
                                            const char* currentAttribute) const
{
    const MeshPtr geometry = mesh();
    if (!geometry || ((*geometry).*member).empty())
        return nullptr;
    const std::vector<Set>& sets = (*geometry).*member;
    const bool named = name && name->length() > 0;
    std::string wanted = named ? name->asChar() : "";
    if (!named && m_object.hasFn(MFn::kMesh))
        wanted = hostNode()->plug(currentAttribute).read().toString();
    const auto found = std::ranges::find(sets, wanted, &Set::name);
    if (found == sets.end() && named)
        return nullptr;
    // The pointer addresses the set but shares ownership of the whole mesh, so the set stays valid
    // for as long as the caller holds it.
    return {geometry, found == sets.end() ? &sets[0] : &*found};
}

std::shared_ptr<const UvSet> MFnMesh::uvSetNamed(const MString* name) const
{
    return findSet(&Mesh::uvSets, name, "currentUVSet");
}

MStatus MFnMesh::getUVSetNames(MStringArray& names) const
{
    return listNames(mesh(), &Mesh::uvSets, names);
}

MStatus MFnMesh::getColorSetNames(MStringArray& names) const
{
    return listNames(mesh(), &Mesh::colorSets, names);
}

MString MFnMesh::currentUVSetName(MStatus* status, int) const
{
    const auto set = uvSetNamed(nullptr);
    return succeedIf(set != nullptr, status) ? toMString(set->name) : MString();
}

MStatus MFnMesh::getCurrentUVSetName(MString& name, int instance) const
{
    MStatus status;
    name = currentUVSetName(&status, instance);
    return status;
}

MStatus MFnMesh::getUVs(MFloatArray& u, MFloatArray& v, const MString* uvSet) const
{
    const auto set = uvSetNamed(uvSet);
    if (!set || injectedFailure("MFnMesh::getUVs", set->name))
        return MS::kFailure;
    u = MFloatArray(set->u.data(), static_cast<unsigned>(set->u.size()));
    v = MFloatArray(set->v.data(), static_cast<unsigned>(set->v.size()));
    return MS::kSuccess;
}

MStatus MFnMesh::getAssignedUVs(MIntArray& countPerPolygon, MIntArray& uvIds, const MString* uvSet) const
{
    const auto set = uvSetNamed(uvSet);
    if (!set || injectedFailure("MFnMesh::getAssignedUVs", set->name))
        return MS::kFailure;
    countPerPolygon = MIntArray(numPolygons(), 0);
    // Sized for every corner first and cut to the part written at the end. Three quads with the
    // middle one unmapped give the counts 4, 0, 4 and shorten 12 ids to 8.
    uvIds.setLength(static_cast<unsigned>(set->cornerIds.size()));
    auto next = uvIds.begin();
    mesh()->forEachFace([&](int face, int first, int size) {
        if (isMapped(*set, first, size)) {
            countPerPolygon[face] = size;
            next = std::copy_n(set->cornerIds.begin() + first, size, next);
        }
    });
    return uvIds.setLength(static_cast<unsigned>(next - uvIds.begin()));
}

MStatus MFnMesh::getUVAtPoint(const MPoint& point, float2& uv, MSpace::Space space, const MString* uvSet,
                              int* closestPolygon) const
{
    const auto set = uvSetNamed(uvSet);
    MMatrix matrix;
    if (!set || !matrixTo(space, matrix))
        return MS::kFailure;
    const MeshPtr geometry = mesh();
    // The search runs in object space, where the points are stored, so the query point is brought
    // there once instead of moving the whole mesh.
    const MVector local = point * matrix.inverse();
    // Subtracting the query point makes it the origin, which is what nearestOnTriangle measures
    // from.
    const auto offsetOf = [&](int corner) {
        return MVector(geometry->points[geometry->cornerVertices[corner]]) - local;
    };

    Nearest best;
    geometry->forEachFace([&](int face, int first, int size) {
        if (!isMapped(*set, first, size))
            return;
        // Faces are split into a fan from their first corner: a quad that starts at corner 8 gives
        // (8, 9, 10) and (8, 10, 11).
        for (int last = first + 2; last < first + size; ++last) {
            const Nearest nearest = nearestOnTriangle({offsetOf(first), offsetOf(last - 1), offsetOf(last)});
            // On a tie the triangle met first is kept.
            if (nearest.distance >= best.distance)
                continue;
            best = nearest;
            const auto blend = [&](const std::vector<float>& values) {
                const auto at = [&](int corner) { return values[set->cornerIds[corner]]; };
                return static_cast<float>(MVector(at(first), at(last - 1), at(last)) * best.weights);
            };
            uv[0] = blend(set->u);
            uv[1] = blend(set->v);
            if (closestPolygon)
                *closestPolygon = face;
        }
    });
    // Still infinite when no face is mapped in this set; uv and closestPolygon are then untouched.
    return std::isfinite(best.distance) ? MS::kSuccess : MS::kFailure;
}

MStatus MFnMesh::getVertexColors(MColorArray& colors, const MString* colorSet, const MColor* unset) const
{
    const auto set = findSet(&Mesh::colorSets, colorSet, "currentColorSet");
    if (!set)
        return MS::kFailure;
    const MeshPtr geometry = mesh();
    colors = MColorArray(numVertices(), unset ? *unset : MColor(-1, -1, -1, -1));
    std::vector<float> counts(colors.length());
    for (std::size_t corner = 0; corner < set->cornerIds.size(); ++corner) {
        if (set->cornerIds[corner] < 0)
            continue;
        const int vertex = geometry->cornerVertices[corner];
        // A running mean: the first colour has share 1 and replaces the unset value entirely, the
        // next has 1/2, then 1/3. Channel values 0.2, 0.4, 0.9 go through 0.2 and 0.3 to 0.5.
        const float share = 1 / ++counts[vertex];
        for (unsigned channel = 0; channel < 4; ++channel)
            colors[vertex][channel] =
                std::lerp(colors[vertex][channel], set->colors[set->cornerIds[corner]][channel], share);
    }
    return MS::kSuccess;
}
