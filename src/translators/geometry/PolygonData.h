// The samples of a polygon surface, as meshes and subdivision surfaces both collect them for an engine mesh node.
#pragma once

#include "translators/base/VantorLoader.h"
#include "translators/geometry/PolygonAttributes.h"

#include <maya/MFloatPointArray.h>
#include <maya/MFloatVectorArray.h>

/// Each vector has one element for each time sample. As it is constructed it has none, and compiles to an empty mesh.
struct PolygonData {
    /// Reads the settings that hold for the whole translation and makes room for the samples.
    void prepare(const MObject& shape, const PolygonAttributes& attributes, std::size_t sampleCount);
    void sampleSubdivision(const MObject& shape, const PolygonAttributes& attributes, const MDGContext& context,
                           std::size_t index);

    /// Otherwise the engine smooths by angle, and the vectors of normals stay empty.
    bool sendsNormals() const { return m_fAutoSmoothAngle < 0; }

    /// Leaves evaluating the node to the caller.
    bool compile(VantorLoader& loader, Vantor::ApiNode* node, const Vantor::ApiTimeSampling& sampling,
                 const ShadingData& shading) const;

    bool m_bConstantTopology = false;
    bool m_bMergeUnweldedVertices = false;
    /// In degrees.
    float m_fAutoSmoothAngle = -1;

    /// Points and normals are in object space. The ids are those of each face-vertex, face after face.
    std::vector<MFloatPointArray> m_aPoints;
    std::vector<MIntArray> m_aPolyVertexCnts, m_aPolyVertexIds;
    std::vector<MFloatVectorArray> m_aNormals;
    std::vector<MIntArray> m_aNormalIds;
    VantorLoader::UVData m_UvData;

    std::vector<int> m_aSubdLevel, m_aSubdBoundInterp, m_aSubdScheme;
    std::vector<float> m_aSubdSharpness;
};

/// For each array, as many zeros as it is long.
std::vector<MIntArray> zerosLike(const std::vector<MIntArray>& samples);
