/*
 * Turns a subdivision surface into polygon data taken from its leaf faces, and loads that data
 * into an engine node. createVantorNode() settles whether the node is a plane, which asks for no
 * samples. Otherwise the output plug is found once, each sample evaluates it at its own time and
 * fills its index in m_Polygons, and the shaders are then matched against the sampled face counts.
 * compile() loads the result.
 */
#include "translators/geometry/TranslatorSubdiv.h"

#include "translators/base/SampleReading.h"
#include "translators/geometry/PolygonShaders.h"
#include "translators/geometry/SubdivFaces.h"

#include <maya/MFnSubd.h>
#include <vantor/ApiNode.h>

KindDescription TranslatorSubdiv::describe()
{
    KindDescription kind{
        .nodeType = "subdiv", .functionSet = MFn::kSubdiv, .common = PolygonAttributes::commonOptions()};
    m_Attributes.appendSurfaceRows(kind.attributes);
    m_Attributes.appendSubdivisionRows(kind.attributes);
    return kind;
}

bool TranslatorSubdiv::setNode(const MObject& node)
{
    return setNodeOfKind(node, "Vantor: Error accessing mesh-specific plugs of node: ");
}

bool TranslatorSubdiv::createVantorNode(bool& needsData)
{
    m_pVntNode = m_Attributes.requestNode(m_Node, m_bIsVisible, nodeCallbacks(), m_pObjectLayerWrapper);
    if (!m_pVntNode)
        return false;
    m_bPlaneGeometry = m_pVntNode->type() == Vantor::Type::Plane;
    needsData = !m_bPlaneGeometry;
    return true;
}

bool TranslatorSubdiv::preSamplingProcessing()
{
    if (m_uiSamplesCnt == 0)
        return false;
    MStatus status;
    m_OutSubdivPlug = MFnDependencyNode(m_Node).findPlug("outSubdiv", &status);
    if (!status)
        return reportError("Vantor: no \"outSubdiv\" plug in node: " + inQuotes(m_NodeName) + ": ", status);
    m_Polygons.prepare(m_Node, m_Attributes, m_uiSamplesCnt);
    m_Polygons.m_UvData.setCount = 1;
    return true;
}

bool TranslatorSubdiv::processOneSample(double frame, std::size_t index)
{
    const MDGContext context = timeWarpContextAt(frame);
    const PlugValue value(m_OutSubdivPlug, context);
    MFnSubd surface;
    if (!value.attach(surface, frame))
        return false;
    // m_Node is the shape in the scene, while `surface` is its data at the sample's time. A
    // surface without leaf faces fails the sample.
    if (const MStatus status = sampleLeafFaces(m_Node, surface, m_Polygons, index); !status)
        return SampleReport{m_NodeName, frame}.error("vertices data", status);
    m_Polygons.sampleSubdivision(m_Node, m_Attributes, context, index);
    return true;
}

bool TranslatorSubdiv::postSamplingProcessing()
{
    const MFnSubd surface(m_Node);
    const ShadedShape shape{m_NodeName, surface.instanceCount(false),
                            [&](unsigned instance, MObjectArray& groups, MIntArray& faceIndices) {
                                // getConnectedShaders() also hands back the ids of the faces. They
                                // are dropped, since the callback passes on just the groups and
                                // the shader index of each face.
                                MUint64Array faces;
                                return surface.getConnectedShaders(instance, groups, faces, faceIndices);
                            }};
    m_ShadingData = m_bPlaneGeometry
                        ? collectPlaneShaders(shape)
                        : collectPolygonShaders(shape, m_Polygons.m_aPolyVertexCnts, OnFaceMismatch::UseOneMaterial);
    return true;
}

bool TranslatorSubdiv::compile()
{
    // The motion vectors are loaded as an empty list, because the samples collect none for a
    // subdivision surface.
    const bool loaded =
        m_Polygons.compile(*this, m_pVntNode, m_TimeSampling, m_ShadingData) &&
        loadAnimatedArray<MFloatVectorArray>(m_pVntNode, Vantor::Attr::MotionVectors, m_TimeSampling, {});
    if (loaded)
        m_pVntNode->evaluate();
    return loaded;
}
