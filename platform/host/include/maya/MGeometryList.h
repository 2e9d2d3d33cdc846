// The triangles that the legacy viewport hands to a hardware shader, with the data that the shader has asked for.
#pragma once

#include <maya/MString.h>

#include <map>
#include <string>
#include <vector>

namespace host {
struct GeometryBuilder;
}

class MGeometryRequirements {
public:
    void addPosition(int dimension = 3) { m_positionDimension = dimension; }
    void addNormal(int dimension = 3) { m_normalDimension = dimension; }
    void addTexCoord(const MString& uvSetName) { m_uvSets.push_back(uvSetName); }

private:
    friend struct host::GeometryBuilder;
    int m_positionDimension = 0, m_normalDimension = 0;
    std::vector<MString> m_uvSets;
};

/// Floats for each vertex. What was not asked for, or what the shape lacks, has no elements and null data.
class MGeometryData {
public:
    int elementCount() const { return m_count; }
    const void* data() const { return m_count ? m_values.data() : nullptr; }

private:
    friend struct host::GeometryBuilder;
    int m_count = 0;
    std::vector<float> m_values;
};

/// 32-bit vertex indices, three for each triangle.
class MGeometryPrimitive {
public:
    int elementCount() const { return static_cast<int>(m_indices.size()); }
    const void* data() const { return m_indices.data(); }

private:
    friend struct host::GeometryBuilder;
    std::vector<unsigned> m_indices;
};

class MGeometry {
public:
    unsigned primitiveArrayCount() const { return static_cast<unsigned>(m_primitives.size()); }
    const MGeometryPrimitive& primitiveArray(unsigned index) const { return m_primitives.at(index); }
    const MGeometryData& position() const { return m_position; }
    const MGeometryData& normal() const { return m_normal; }
    const MGeometryData& texCoord(const MString& uvSetName) const;

private:
    friend struct host::GeometryBuilder;
    std::vector<MGeometryPrimitive> m_primitives;
    MGeometryData m_position, m_normal;
    std::map<std::string, MGeometryData> m_texCoords;
};

class MGeometryList {
public:
    /// The GL state that geometry() sets up for the shape.
    enum MSetupFlags { kNone = 0, kMatrices = 1, kFixedFunctionLighting = 2, kCulling = 4, kAll = 7 };

    bool isDone() const { return m_current >= m_geometries.size(); }
    void next() { ++m_current; }
    MGeometry& geometry(int setupFlags = kAll);

private:
    friend struct host::GeometryBuilder;
    std::vector<MGeometry> m_geometries;
    std::size_t m_current = 0;
};
