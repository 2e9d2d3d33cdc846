/*
 * Collects the creased edges and vertices of a mesh with their sharpness, in separate arrays for
 * each time sample, and loads them into an engine node as animated arrays. The constructor makes
 * the slots, sample appends to the slot of its index, and compile hands them all over. An index
 * must therefore be below the sample count and be sampled only once.
 */
#include "translators/geometry/MeshCreases.h"

#include <maya/MFnMesh.h>

using namespace Vantor;

MeshCreases::MeshCreases(std::size_t sampleCount)
    : m_aCreaseEdgeVertexIds(sampleCount), m_aCreaseVertexIds(sampleCount), m_aCreaseEdgeValues(sampleCount),
      m_aCreaseVertexValues(sampleCount)
{
}

bool MeshCreases::sample(const MFnMesh& mesh, const SampleReport& report, std::size_t index)
{
    if (const MStatus status = sampleEdges(mesh, index); !status)
        return report.error("crease edges indices data", status);
    if (const MStatus status = sampleVertices(mesh, index); !status)
        return report.error("crease corners indices data", status);
    return true;
}

MStatus MeshCreases::sampleEdges(const MFnMesh& mesh, std::size_t index)
{
    MUintArray edges;
    MDoubleArray values;
    if (!mesh.getCreaseEdges(edges, values)) // which is how Maya says that there are none
        return MS::kSuccess;
    // Indices and values are paired by position, so lists of different length can't be matched.
    if (edges.length() != values.length())
        return MS::kFailure;
    for (unsigned i = 0; i < edges.length(); ++i) {
        int2 vertices;
        if (const MStatus status = mesh.getEdgeVertices(static_cast<int>(edges[i]), vertices); !status)
            return status;
        // Maya's edge number is replaced by the edge's two vertices. Edges (0, 1) with 2 and (1,
        // 5) with 3 give the indices 0 1 1 5 and the values 2 3.
        m_aCreaseEdgeVertexIds[index].append(vertices[0]);
        m_aCreaseEdgeVertexIds[index].append(vertices[1]);
        m_aCreaseEdgeValues[index].append(static_cast<float>(values[i]));
    }
    return MS::kSuccess;
}

MStatus MeshCreases::sampleVertices(const MFnMesh& mesh, std::size_t index)
{
    MUintArray vertices;
    MDoubleArray values;
    // With no creased vertices the slot for this sample stays empty, which counts as success.
    if (!mesh.getCreaseVertices(vertices, values))
        return MS::kSuccess;
    if (vertices.length() != values.length())
        return MS::kFailure;
    for (unsigned i = 0; i < vertices.length(); ++i) {
        m_aCreaseVertexIds[index].append(static_cast<int>(vertices[i]));
        m_aCreaseVertexValues[index].append(static_cast<float>(values[i]));
    }
    return MS::kSuccess;
}

bool MeshCreases::compile(VantorLoader& loader, ApiNode* node, const ApiTimeSampling& sampling) const
{
    return loader.loadAnimatedArray(node, Attr::CreaseEdgeIndices, sampling, m_aCreaseEdgeVertexIds) &&
           loader.loadAnimatedArray(node, Attr::CreaseEdgeSharpness, sampling, m_aCreaseEdgeValues) &&
           loader.loadAnimatedArray(node, Attr::CreaseVertexIndices, sampling, m_aCreaseVertexIds) &&
           loader.loadAnimatedArray(node, Attr::CreaseVertexSharpness, sampling, m_aCreaseVertexValues);
}
