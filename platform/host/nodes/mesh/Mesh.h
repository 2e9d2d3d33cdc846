#pragma once

// Polygon geometry as a plain value. A "corner" is one use of a vertex by a face; corners run face after face.

#include <maya/MBoundingBox.h>
#include <maya/MColor.h>
#include <maya/MFloatVector.h>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

struct MeshEdge {
    int from = 0, to = 0;
    bool smooth = false;
};

struct UvSet {
    std::string name;
    std::vector<float> u, v;
    /// One UV index per corner, -1 where a face has none. Empty when no face has any.
    std::vector<int> cornerIds;
};

struct ColorSet {
    std::string name;
    std::vector<MColor> colors;
    /// As in UvSet.
    std::vector<int> cornerIds;
    /// 1 for alpha only, 3 for RGB, 4 for RGBA.
    int channels = 4;
};

/// The corners around a vertex share a normal unless a hard edge or a locked normal parts them.
struct MeshNormals {
    std::vector<MFloatVector> directions;
    std::vector<int> cornerIds;
};

/// A copy starts empty, because a mesh is copied in order to be changed.
struct NormalCache {
    NormalCache() = default;
    NormalCache(const NormalCache&) {}
    NormalCache& operator=(const NormalCache&)
    {
        normals.reset();
        return *this;
    }

    std::optional<MeshNormals> normals;
};

struct Mesh {
    /// Scene files write this in every component of a normal that is not locked.
    static constexpr float kUnlockedNormal = 1e20f;

    std::vector<MFloatVector> points;
    std::vector<int> faceSizes;
    std::vector<int> cornerVertices;
    std::vector<MeshEdge> edges;
    /// The edge from each corner to the next one of its face.
    std::vector<int> cornerEdges;
    /// One per corner, one per vertex, or none.
    std::vector<MFloatVector> lockedNormals;
    std::vector<UvSet> uvSets;
    std::vector<ColorSet> colorSets;
    std::map<int, double> edgeCreases, vertexCreases;
    /// The faces of each group id, as groupParts nodes record them.
    std::map<int, std::vector<int>> faceGroups;
    mutable NormalCache normalCache;

    void addFace(std::span<const int> vertices);
    /// Whether the faces fit the corners, and the corners the points.
    bool hasSoundFaces() const;
    /// Derives `edges` and `cornerEdges` from the faces.
    void buildEdges(bool smooth);
    /// Whether every count and index fits. Everything else relies on it, so check meshes that come from outside.
    bool isConsistent() const;
    void transform(const MMatrix& matrix);
    MBoundingBox bounds() const;

    /// Calls `visit(face, firstCorner, size)`.
    template <class Visit>
    void forEachFace(Visit visit) const
    {
        int first = 0;
        for (int face = 0; face < static_cast<int>(faceSizes.size()); first += faceSizes[face++])
            visit(face, first, faceSizes[face]);
    }
};

/// Computed once, so only for a mesh that no longer changes, as those on plugs don't.
const MeshNormals& normalsOf(const Mesh& mesh);

} // namespace host
