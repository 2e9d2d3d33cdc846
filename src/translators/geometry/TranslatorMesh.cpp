/*
 * Copies a Maya mesh, sample by sample, into arrays and loads them into an engine node, or
 * requests a plane, which asks for no samples. Preparation sizes the arrays for the number of
 * samples and chooses the UV sets; each sample then evaluates the output mesh at its own time and
 * fills its index in the polygon, vertex and crease data. The shaders are collected after the
 * samples because matching them to faces uses the face counts read there. compile() loads what was
 * collected, and clearCollectedData() replaces the sampled data with empty objects.
 */
#include "translators/geometry/TranslatorMesh.h"

#include "nodes/base/Plugs.h"
#include "translators/geometry/MeshUvs.h"
#include "translators/geometry/PolygonShaders.h"

#include <maya/MFnMesh.h>
#include <vantor/ApiNode.h>

KindDescription TranslatorMesh::describe()
{
    KindDescription kind{.nodeType = "mesh", .functionSet = MFn::kMesh, .common = PolygonAttributes::commonOptions()};
    m_Attributes.appendSurfaceRows(kind.attributes);
    kind.attributes.push_back(MeshVertexData::motionScaleRow());
    m_Attributes.appendSubdivisionRows(kind.attributes);
    MeshVertexData::appendSetNameRows(kind.attributes);
    return kind;
}

TranslatorMesh::TranslatorMesh(const MObject& node) : TranslatorSpecificBase(node)
{
    bindMeshPlugs();
}

bool TranslatorMesh::setNode(const MObject& node)
{
    // Cleared first because bindMeshPlugs() is not reached when the node is refused, and the flag
    // would still describe the previous node.
    m_bHasParticleSystem = false;
    if (!setNodeOfKind(node, "Vantor: Error accessing mesh-specific plugs of node "))
        return false;
    bindMeshPlugs();
    return true;
}

void TranslatorMesh::bindMeshPlugs()
{
    if (m_Node.isNull())
        return;
    const MFnDependencyNode shape(m_Node);
    m_OutMeshPlug = shape.findPlug("outMesh");
    const MPlug inMesh = shape.findPlug("inMesh");
    if (inMesh.isNull())
        reportWarning("Vantor: no \"inMesh\" plug in node: " + inQuotes(m_NodeName));

    const MPlug source = Plugs::source(inMesh);
    m_bHasParticleSystem =
        !source.isNull() && (source.node().hasFn(MFn::kParticle) || source.node().hasFn(MFn::kNParticle));
}

bool TranslatorMesh::hasInstances() const
{
    MStatus status;
    // The call fills `status` before the right side of && reads it. A failed status outside batch
    // mode ends in the same message as a count of 0.
    if (MFnMesh(m_Node).instanceCount(false, &status) > 0 && status)
        return true;
    const MString name = inQuotes(m_NodeName);
    if (!status && m_bMayaBatchMode)
        return reportError("Vantor: Maya API bug: node " + name + " can't be rendered in batch mode. Skipping...");
    return reportError("Vantor: No data for node " + name + ". Skipping...");
}

bool TranslatorMesh::createVantorNode(bool& needsData)
{
    // A mesh without instances is skipped, not failed: its engine node is deleted and the pointers
    // are cleared, and compile() accepts the null node.
    if (!hasInstances()) {
        deleteVntNode(m_Node);
        m_pVntNode = m_pObjectLayerWrapper = nullptr;
        needsData = false;
        return true;
    }
    m_pVntNode = m_Attributes.requestNode(m_Node, m_bIsVisible, nodeCallbacks(), m_pObjectLayerWrapper);
    if (!m_pVntNode)
        return false;
    m_bPlaneGeometry = m_pVntNode->type() == Vantor::Type::Plane;
    needsData = !m_bPlaneGeometry;
    return true;
}

bool TranslatorMesh::preSamplingProcessing()
{
    if (m_uiSamplesCnt == 0)
        return false;
    const MFnMesh shape(m_Node);
    m_Polygons.prepare(m_Node, m_Attributes, m_uiSamplesCnt);
    m_VertexData.prepare(shape, m_uiSamplesCnt);
    m_Creases = MeshCreases(m_uiSamplesCnt);
    m_UvSetNames = chooseUvSets(shape);
    m_Polygons.m_UvData.setCount = m_UvSetNames.length();
    return true;
}

bool TranslatorMesh::processOneSample(double frame, std::size_t index)
{
    const auto read = [&] { return readSample(frame, index); };
    return m_bHasParticleSystem ? readAtRealTime(frame, index, read) : read();
}

bool TranslatorMesh::readSample(double frame, std::size_t index)
{
    const MDGContext context = timeWarpContextAt(frame);
    // The mesh is read from the plug in the sample's context; a function set on m_Node would give
    // it at Maya's current time.
    const PlugValue value(m_OutMeshPlug, context);
    MFnMesh mesh;
    if (!value.attach(mesh, frame))
        return false;

    const SampleReport report{m_NodeName, frame};
    PolygonData& data = m_Polygons;
    MStatus status;
    if (!(status = mesh.getPoints(data.m_aPoints[index])))
        return report.error("vertices data", status);
    if (data.sendsNormals() && !(status = mesh.getNormals(data.m_aNormals[index])))
        return report.error("normals data", status);
    // Has to follow the reading of the points, whose number it is given.
    m_VertexData.sample(mesh, data.m_aPoints[index].length(), report, index);

    // Vertex counts and ids must be in place before the normal ids, which are compared with them,
    // and before the UVs, whose reading is given them.
    if (!(status = mesh.getVertices(data.m_aPolyVertexCnts[index], data.m_aPolyVertexIds[index])))
        return report.error("vertex indices data", status);
    if (data.sendsNormals() && !readNormalIds(mesh, report, index))
        return false;
    sampleUvs(mesh, m_UvSetNames, data.m_aPolyVertexCnts[index], data.m_aPolyVertexIds[index].length(), report,
              data.m_UvData, index);

    data.sampleSubdivision(m_Node, m_Attributes, context, index);
    return m_Creases.sample(mesh, report, index);
}

bool TranslatorMesh::readNormalIds(const MFnMesh& mesh, const SampleReport& report, std::size_t index)
{
    MIntArray normalsPerFace;
    MIntArray& ids = m_Polygons.m_aNormalIds[index];
    if (const MStatus status = mesh.getNormalIds(normalsPerFace, ids); !status)
        return report.error("normal indices data", status);

    // One normal id is expected for each face corner: a cube of 6 quads has 24 of both, though
    // only 8 points. A mismatch is reported but does not stop the sample, and an empty list passes
    // without a warning.
    if (ids.length() > 0 && ids.length() != m_Polygons.m_aPolyVertexIds[index].length()) {
        reportWarning("Vantor: number of normals indices is not the same as number of vertices indices in " +
                      report.object() + ".");
    }
    if (normalsPerFace.length() > 0 && normalsPerFace.length() != m_Polygons.m_aPolyVertexCnts[index].length()) {
        reportWarning("Vantor: number of normal polygons is not the same as number of vertex polygons in " +
                      report.object() + ".");
    }
    return true;
}

bool TranslatorMesh::postSamplingProcessing()
{
    const MFnMesh mesh(m_Node);
    const ShadedShape shape{m_NodeName, mesh.instanceCount(false),
                            [&](unsigned instance, MObjectArray& groups, MIntArray& faceIndices) {
                                return mesh.getConnectedShaders(instance, groups, faceIndices);
                            }};
    // A plane has no sampled faces to match, so its shaders are collected without face counts.
    m_ShadingData = m_bPlaneGeometry
                        ? collectPlaneShaders(shape)
                        : collectPolygonShaders(shape, m_Polygons.m_aPolyVertexCnts, OnFaceMismatch::UseWhatFits);
    return true;
}

bool TranslatorMesh::compile()
{
    if (!m_pVntNode)
        return true;
    // The && chain stops at the first load that fails, and the node is then not evaluated. Creases
    // are left out when there are no samples.
    const bool loaded = m_Polygons.compile(*this, m_pVntNode, m_TimeSampling, m_ShadingData) &&
                        m_VertexData.compile(*this, m_pVntNode, m_TimeSampling, m_Polygons.m_aPolyVertexIds) &&
                        (m_uiSamplesCnt == 0 || m_Creases.compile(*this, m_pVntNode, m_TimeSampling));
    if (loaded)
        m_pVntNode->evaluate();
    return loaded;
}

void TranslatorMesh::clearCollectedData()
{
    m_Polygons = {};
    m_UvSetNames.clear();
    m_VertexData = {};
    m_Creases = MeshCreases();
}
