// A polygon mesh. It keeps the graph's arrays as they are and tolerates any content in them.
#pragma once

#include "render/Motion.h"
#include "render/SharedArray.h"
#include "render/scene/Shape.h"

namespace engine::render {

/// Values, and for each corner of each face the index of its value.
template <class T>
struct CornerValues {
    SharedArray<T> values;
    SharedArray<int> indices;
};

struct MeshData {
    /// All of the same length.
    Motion<SharedArray<Vec3>> points{{}};
    SharedArray<int> cornersPerFace;
    SharedArray<int> pointIndices;
    CornerValues<Vec3> normals;
    /// When set, the normals are computed: faces that meet at less than this angle (radians) share theirs.
    std::optional<float> smoothingAngle;
    std::array<CornerValues<Vec3>, 3> uvSets;
    SharedArray<int> faceMaterials;
    SharedArray<int> faceObjects;
    std::vector<std::pair<std::string, CornerValues<Vec3>>> colorAttributes;
    std::vector<std::pair<std::string, CornerValues<float>>> floatAttributes;
};

class Mesh final : public Shape {
public:
    explicit Mesh(MeshData data) : m_data(std::move(data)) {}

    unsigned primitiveCount() const override { return static_cast<unsigned>(m_triangles.size()); }
    void count(Vantor::ApiGeometryStatistics& statistics) const override { statistics.triangles += primitiveCount(); }
    ShapePoint pointAt(unsigned primitive, const Vec2& barycentric, float time) const override;
    unsigned materialSlot(unsigned primitive) const override;
    unsigned objectSlot(unsigned primitive) const override;
    std::optional<std::array<Vec3, 3>> triangle(unsigned primitive) const override;
    Vec2 uv(const ShadingPoint& point, size_t set) const override;
    Color colorAttribute(const ShadingPoint& point, const std::string& name) const override;
    float floatAttribute(const ShadingPoint& point, const std::string& name) const override;

    struct Triangle {
        std::array<unsigned, 3> corners;
        unsigned face;
    };

private:
    void build(EmbreeScene& scene) const override;
    std::array<Vec3, 3> cornersAt(unsigned primitive, float time) const;

    template <class T>
    std::optional<std::array<T, 3>> valuesAt(const CornerValues<T>& data, unsigned primitive) const;
    template <class T>
    std::optional<T> interpolate(const CornerValues<T>& data, unsigned primitive, const Vec2& barycentric) const;

    MeshData m_data;
    mutable std::vector<Triangle> m_triangles;
    mutable CornerValues<Vec3> m_normals;
};

/// Cuts the faces into triangles, concave ones too. Faces with a bad index or a point that is not finite are left out.
std::vector<Mesh::Triangle> triangulate(const MeshData& data);

/// One normal for each corner: the mean of the faces around its point that are within `angle` of its own face.
CornerValues<Vec3> smoothNormals(const MeshData& data, const std::vector<Mesh::Triangle>& triangles, float angle);

} // namespace engine::render
