// The creased edges and vertices of a mesh, which stay sharp when the engine subdivides it.
#pragma once

#include "translators/base/SampleReading.h"
#include "translators/base/VantorLoader.h"

class MFnMesh;

class MeshCreases {
public:
    explicit MeshCreases(std::size_t sampleCount = 0);

    /// Reports a failure.
    bool sample(const MFnMesh& mesh, const SampleReport& report, std::size_t index);
    bool compile(VantorLoader& loader, Vantor::ApiNode* node, const Vantor::ApiTimeSampling& sampling) const;

private:
    MStatus sampleEdges(const MFnMesh& mesh, std::size_t index);
    MStatus sampleVertices(const MFnMesh& mesh, std::size_t index);

    /// An edge is given by its two vertices.
    std::vector<MIntArray> m_aCreaseEdgeVertexIds, m_aCreaseVertexIds;
    std::vector<MFloatArray> m_aCreaseEdgeValues, m_aCreaseVertexValues;
};
