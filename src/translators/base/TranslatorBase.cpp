// Binding a translator to its Maya node.
#include "translators/base/TranslatorBase.h"

#include "core/Report.h"
#include "settings/NodeVantorSettings.h"
#include "translators/base/SampleReading.h"

#include <maya/MAnimControl.h>
#include <maya/MDagPathArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MUuid.h>
#include <vantor/ApiNode.h>

namespace {

/// False too when the plug is missing or unreadable.
bool reads(const MPlug& plug, bool expected)
{
    bool value = false;
    return !plug.isNull() && plug.getValue(value) && value == expected;
}

bool holdsNoShape(const MDagPath& path)
{
    unsigned shapes = 0;
    return path.numberOfShapesDirectlyBelow(shapes) && shapes == 0;
}

bool hasVisiblePath(const MObject& transform)
{
    MDagPathArray paths;
    if (!MFnDagNode(transform).getAllPaths(paths))
        return false;
    for (unsigned i = 0; i < paths.length(); ++i) {
        if (paths[i].isVisible() && !paths[i].isTemplated())
            return true;
        if (!NodeVantorSettings::m_Settings.renderSetupEnabled && holdsNoShape(paths[i]))
            return true;
    }
    return false;
}

} // namespace

TranslatorBase::TranslatorBase(const MObject& node, const CommonAttributes& attributes)
    : m_Node(node), m_CommonAttrs(attributes)
{
    if (node.isNull())
        return;
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        if (!attributes[i].isNull())
            m_CommonPlugs[i] = MPlug(node, attributes[i]);
    }
    bindDagNode();
}

bool TranslatorBase::setNode(const MObject& node)
{
    clearCollectedBaseData();
    m_pObjectLayerWrapper = nullptr;
    m_Node = node;
    if (node.isNull())
        return true;
    if (!bindDagNode())
        return false;

    const MFnDependencyNode dependencyNode(node);
    MStatus firstFailure;
    for (std::size_t i = 0; i < m_CommonAttrs.size(); ++i) {
        MStatus status;
        m_CommonPlugs[i] = m_CommonAttrs[i].isNull() ? MPlug() : dependencyNode.findPlug(m_CommonAttrs[i], &status);
        if (firstFailure)
            firstFailure = status;
    }
    if (!firstFailure)
        return reportError("Vantor: Error accessing common plugs of node: " + inQuotes(m_NodeName) + ": ",
                           firstFailure);
    return true;
}

bool TranslatorBase::bindDagNode()
{
    MStatus status;
    const MFnDagNode node(m_Node, &status);
    const auto find = [&](const char* name) { return status ? node.findPlug(name) : MPlug(); };
    m_IntermediateObjectPlug = find("intermediateObject");
    m_TemplatePlug = find("template");
    m_VisibilityPlug = find("visibility");
    m_LodVisibilityPlug = find("lodVisibility");
    m_NodeName = status ? node.name() : MString();
    m_NodeUuid = status ? node.uuid().asString() : MString();
    m_bIsVisible = status && isMayaVisible();
    return checked(status, "Vantor: Error accessing dependency node: ");
}

bool TranslatorBase::isMayaVisible() const
{
    if (m_Node.hasFn(MFn::kCamera))
        return true;
    if (reads(m_VisibilityPlug, false) || reads(m_LodVisibilityPlug, false) || reads(m_IntermediateObjectPlug, true) ||
        reads(m_TemplatePlug, true))
        return false;
    return !m_Node.hasFn(MFn::kTransform) || hasVisiblePath(m_Node);
}

MDGContext TranslatorBase::contextAt(double frame) const
{
    const MTime time(frame, MTime::uiUnit());
    const bool isNow = m_uiFramesCnt == 1 && !m_bMayaBatchMode && time == MAnimControl::currentTime();
    return isNow ? MDGContext() : MDGContext(time);
}

MDGContext TranslatorBase::timeWarpContextAt(double frame) const
{
    const bool isNow = m_bTimeWarpEnabled && MTime(frame, MTime::uiUnit()) == MAnimControl::currentTime();
    return isNow ? MDGContext() : contextAt(frame);
}

bool TranslatorBase::readAtRealTime(double frame, std::size_t index, const std::function<bool()>& read)
{
    if (m_bSampledByMovingTime)
        return read();
    if (index == 0)
        m_dInitialFrame = MAnimControl::currentTime().as(MTime::uiUnit());
    const bool sampled = goToSampleFrame(frame) && read();
    if (sampled && index + 1 < m_uiSamplesCnt)
        return true;
    return restoreInitialFrame(m_dInitialFrame) && sampled;
}

Vantor::ApiNode* TranslatorBase::geometryItem() const
{
    return m_pVntNode && m_pObjectLayerWrapper && !m_pVntNode->isOutputLinker() ? m_pObjectLayerWrapper : m_pVntNode;
}

void TranslatorBase::clearCollectedBaseData()
{
    m_pVntNode = nullptr;
    m_uiSamplesCnt = m_uiFramesCnt = 0;
    m_TimeSampling = Vantor::ApiTimeSampling();
    m_ShadingData = {};
    m_ObjectLayer = {};
}
