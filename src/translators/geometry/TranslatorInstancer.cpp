/*
 * Builds a Maya instancer's own graph in the engine and loads it with the transforms and ids
 * collected over the time samples. Each translation empties the graph, hangs a new group on the
 * output linker and has InstancerInputs take in what is connected to the input hierarchy. The
 * samples then fill the scatters, and compile() loads their arrays and evaluates the linker. A
 * null m_pInputs is the shared sign that there is nothing to instance: the samples are passed over
 * and compile() empties the graph.
 */
#include "translators/geometry/TranslatorInstancer.h"

#include "nodes/base/Plugs.h"
#include "translators/camera/TranslatorTransform.h"
#include "translators/geometry/InstancerInputs.h"

#include <vantor/ApiNode.h>

using namespace Vantor;

KindDescription TranslatorInstancer::describe()
{
    return {.nodeType = "instancer",
            .functionSet = MFn::kInstancer,
            .common = {.animatorData = AnimatorDataMode::ForceLoad}};
}

bool TranslatorInstancer::nodeGotDirty(const MObject& node, const MPlug& plug, bool isRendering, bool isNew)
{
    return TranslatorTransform::nodeGotDirty(node, plug, isRendering, isNew);
}

TranslatorInstancer::TranslatorInstancer(const MObject& node) : TranslatorSpecificBase(node)
{
    bindInstancerPlugs();
}

// Defined here, where InstancerInputs is a complete type, because the unique_ptr to it cannot be
// destroyed from the header's forward declaration.
TranslatorInstancer::~TranslatorInstancer() = default;

bool TranslatorInstancer::setNode(const MObject& node)
{
    return TranslatorBase::setNode(objectToTranslate(node)) &&
           checked(bindInstancerPlugs(),
                   "Vantor: Error accessing instancer-specific plugs of node " + inQuotes(m_NodeName) + ": ");
}

MStatus TranslatorInstancer::bindInstancerPlugs()
{
    if (m_Node.isNull())
        return MS::kSuccess;
    const MFnDependencyNode node(m_Node);
    MStatus hierarchyStatus, pointsStatus;
    m_InputHierarchyPlug = node.findPlug("inputHierarchy", &hierarchyStatus);
    m_InputPointsPlug = node.findPlug("inputPoints", &pointsStatus);
    // Both plugs are looked up even if the first is missing; the hierarchy's failure is the one
    // returned when both fail.
    return hierarchyStatus ? pointsStatus : hierarchyStatus;
}

bool TranslatorInstancer::createVantorNode(bool& needsData)
{
    m_pVntNode = requestVntNode(m_Node, Type::GeometryOutputLinker, nullptr, nodeCallbacks(), &m_pChildGraph);
    if (!m_pVntNode)
        return reportError("Vantor: Error creating Vantor nodes for instancer: " + inQuotes(m_NodeName));
    needsData = true;
    return true;
}

void TranslatorInstancer::emptyGraph()
{
    if (!m_pVntNode->inputNodeIx(0))
        return;
    // The group has to be cut from the linker first, or it would still count as connected when the
    // unconnected items are deleted.
    m_pVntNode->connectToIx(0, nullptr, false);
    m_pVntNode->deleteUnconnectedItems();
}

bool TranslatorInstancer::preSamplingProcessing()
{
    if (m_uiSamplesCnt == 0)
        return reportWarning("Vantor: No samples to render" + forInstancer() + ": ", MStatus());
    m_pInputs.reset();
    m_uiMaxIdCount = 0;
    emptyGraph();

    ApiNode* group = ApiNode::create(Type::GeometryGroup, m_pChildGraph, true);
    if (!group)
        return reportError("Vantor: Error creating Vantor group" + forInstancer());
    m_pVntNode->connectToIx(0, group, false);

    MDagPath path;
    if (MStatus status; !(status = MFnDagNode(m_Node).getPath(path)) || !(status = m_Instancer.setObject(path)))
        return reportError("Vantor: Error getting input geometry" + forInstancer() + ": ", status);
    if (!bindParticleSystem())
        return false;
    // Returning before m_pInputs is made leaves it null, so compile() clears out the group
    // connected above.
    if (particlesMakeMesh())
        return true;

    m_pInputs = std::make_unique<InstancerInputs>(m_NodeName, path.fullPathName(), *m_pChildGraph, *group,
                                                  NodePluginData::require(*m_pVntNode).m_LeftOutShapes);
    if (!addInputHierarchy())
        return false;
    if (m_pInputs->isEmpty())
        m_pInputs.reset();
    return true;
}

bool TranslatorInstancer::bindParticleSystem()
{
    const MPlug source = Plugs::source(m_InputPointsPlug);
    const MObject node = source.isNull() ? MObject() : source.node();
    // A source that is no particle node is no error: the flag stays false, and readIds() then
    // numbers the instances itself.
    m_bHasParticleSystem = node.hasFn(MFn::kNParticle) || node.hasFn(MFn::kParticle);
    return !m_bHasParticleSystem ||
           checked(m_ParticleSystem.setObject(node), "Vantor: Error getting particle system" + forInstancer() + ": ");
}

/// Such particles are shown as that mesh, and not by their instances.
bool TranslatorInstancer::particlesMakeMesh() const
{
    const MPlug outMesh = m_bHasParticleSystem ? m_ParticleSystem.findPlug("outMesh") : MPlug();
    return !outMesh.isNull() && outMesh.isConnected();
}

bool TranslatorInstancer::addInputHierarchy()
{
    // Physical indices run without gaps over the elements that exist: with logical elements 0 and
    // 5, the loop visits physical 0 and 1. Elements without a source are passed over.
    for (unsigned i = 0, count = m_InputHierarchyPlug.numElements(); i < count; ++i) {
        const MPlug source = Plugs::source(m_InputHierarchyPlug.elementByPhysicalIndex(i));
        if (!source.isNull() && !m_pInputs->add(source.node()))
            return false;
    }
    return true;
}

bool TranslatorInstancer::compile()
{
    // The id count is still 0 when every sample came back empty, and then the scatters have
    // nothing to load.
    if (m_pInputs && m_uiMaxIdCount > 0) {
        for (const InstancerInputs::ScatterData* data : m_pInputs->scatters()) {
            ApiNode* scatter = data->m_pScatter;
            loadAnimatedValue(scatter, Attr::Transforms, m_TimeSampling, data->m_aMatrices, m_uiSamplesCnt, {});
            loadAnimatedValue(scatter, Attr::InstanceIds, m_TimeSampling, data->m_aIds, m_uiSamplesCnt, 0);
        }
    } else {
        emptyGraph();
    }
    m_pVntNode->evaluate();
    return true;
}

void TranslatorInstancer::clearCollectedData()
{
    m_pChildGraph = nullptr;
    m_pInputs.reset();
    m_uiMaxIdCount = 0;
    m_ParticleSystem.setObject(MObject::kNullObj);
}
