/*
 * Samples the local matrix of a Maya transform over time and loads it into the transform pin of an
 * engine placement, together with the rotation order and the instance ID. The steps build on each
 * other: createVantorNode secures the placement and its matrix node, preSamplingProcessing finds
 * the plugs and makes one zero matrix for each sample, processOneSample fills these in, and
 * compile loads them and evaluates both nodes. An instancer takes the same path, except that its
 * placement lies below its registered node. A change is passed down the hierarchy by nodeGotDirty,
 * which dirties the child transforms.
 */
#include "translators/camera/TranslatorTransform.h"

#include "core/Report.h"
#include "core/Utils.h"
#include "nodes/base/Plugs.h"
#include "settings/NodeVantorSettings.h"
#include "translators/base/EngineTree.h"
#include "translators/base/HierarchyChanges.h"
#include "translators/base/SampleReading.h"
#include "translators/base/SlowCallTimer.h"

#include <maya/MDagPath.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnMatrixData.h>
#include <vantor/ApiNode.h>

using namespace Vantor;

namespace {

constexpr int kNoInstanceId = -1;

int engineRotationOrder(short mayaOrder)
{
    using namespace RotationOrder;
    // The position in the table is Maya's rotateOrder value, so the entries must keep this
    // sequence: 3 gives Xzy, while -1 or 6 lies outside and gives Xyz.
    constexpr int kOrders[] = {Xyz, Yzx, Zxy, Xzy, Yxz, Zyx};
    return mayaOrder >= 0 && mayaOrder < std::ssize(kOrders) ? kOrders[mayaOrder] : Xyz;
}

/// Which instance of its one shape the transform shows.
int automaticInstanceId(const MFnDagNode& transform)
{
    // The number is clear only with a single child that is a shape. A group, or a transform with
    // several children, gets none.
    if (transform.childCount() != 1 || transform.child(0).hasFn(MFn::kTransform))
        return kNoInstanceId;
    MDagPath path;
    // For a shape shared by two transforms, the path through one gives 0 and the path through the
    // other gives 1. A shape that is reached by one path alone is not instanced and gives -1.
    const bool instanced = transform.getPath(path) && path.extendToShape() && path.isInstanced();
    return instanced ? static_cast<int>(path.instanceNumber()) : kNoInstanceId;
}

} // namespace

KindDescription TranslatorTransform::describe()
{
    using namespace Ext;
    constexpr AttributeFlags kConnectionOnly{.storable = false, .hidden = true};
    // clang-format off
    return {
        .nodeType = "transform",
        .functionSet = MFn::kTransform,
        .common = {.samplesPerFrameKeyable = false,
                   .otherNames = {{CommonAttr::SamplesPerFrame, "otrspf", "vntTrSampPerFrame"},
                                  {CommonAttr::ForceAnim, "otrandt", "vntTrAnimData"}}},
        .attributes = {
            intAttr(m_InstanceIdAttr, {"vntTrInstanceId", "otrinid", "Instance ID override"},
                    {.min = kNoInstanceId, .initial = kNoInstanceId}),
            colorAttr(m_MaterialColorAttr, {"vntMaterial", "om", "Material"}, {0.7, 0.7, 0.7}, kConnectionOnly),
            messageAttr(m_HairColorConnectAttr, {"hairColorConnect", "hcc", "Hair color connect"}, kConnectionOnly),
            floatAttr(m_HairWMinAttr, {"vntHairWMin", "ohwmn", "Hair W min."}, {.min = 0, .max = 1}, kHidden),
            floatAttr(m_HairWMaxAttr, {"vntHairWMax", "ohwmx", "Hair W max."}, {.min = 0, .max = 1, .initial = 1},
                      kHidden),
        }};
    // clang-format on
}

// Writing a plug's own value back dirties its node, which then passes the change on to its children in turn.
bool TranslatorTransform::nodeGotDirty(const MObject& node, const MPlug&, bool, bool)
{
    const MFnDagNode transform(node);
    for (unsigned i = 0; i < transform.childCount(); ++i) {
        const MObject child = transform.child(i);
        // Shapes are passed over: only transforms, joints among them, have placements that nest
        // below this one.
        if (!child.hasFn(MFn::kTransform))
            continue;
        // A write that fails dirties nothing, and the change would stop at this child.
        // HierarchyChanges is therefore told about it directly.
        MPlug visibility = MFnDependencyNode(child).findPlug("visibility");
        if (!visibility.isNull() && !visibility.setBool(visibility.asBool())) // it is locked
            HierarchyChanges::ancestorChanged(child);
    }
    return true;
}

bool TranslatorTransform::setNode(const MObject& node)
{
    return setNodeOfKind(node, "Vantor: Error accessing transform-specific plugs of node: ");
}

bool TranslatorTransform::createVantorNode(bool& needsData)
{
    m_pObjectLayerWrapper = nullptr;
    // An instancer's registered node shows its copies, and the callbacks on it bring this translation along.
    const bool isInstancer = m_Node.hasFn(MFn::kInstancer);
    m_pVntNode =
        isInstancer ? requestPlacementBelow(m_Node) : requestVntNode(m_Node, Type::Placement, nullptr, nodeCallbacks());
    if (m_pVntNode) {
        const ApiNode* matrix = m_pVntNode->inputNode(Pin::Transform);
        // A matrix node left from an earlier translation is used again. An empty pin, or one that
        // holds another type of node, gets a new internal node.
        if ((matrix && matrix->type() == Type::TransformValue) ||
            m_pVntNode->createInternal(Pin::Transform, Type::TransformValue)) {
            needsData = true;
            return true;
        }
        // For an instancer, m_Node stands for the registered node that shows the copies, not for
        // this placement, so deleting by m_Node would remove the wrong one.
        if (!isInstancer)
            deleteVntNode(m_Node);
        m_pVntNode = nullptr;
    }
    return reportError("Vantor: Error creating Vantor node: " + inQuotes(m_NodeName));
}

bool TranslatorTransform::preSamplingProcessing()
{
    if (m_uiSamplesCnt == 0)
        return false;
    // Unlike resize, assign also overwrites matrices that are still there from before, so a sample
    // that is skipped later can't show an old position.
    m_Matrices.assign(m_uiSamplesCnt, {});

    const MFnDagNode transform(m_Node);
    MStatus status;
    m_MatrixPlug = transform.findPlug("matrix", &status);
    if (!status)
        return reportError("Vantor: Error accessing \"matrix\" plug of node " + inQuotes(m_NodeName) + ": ", status);
    const MPlug rotateOrder = transform.findPlug("rotateOrder", &status);
    if (!status)
        return reportError("Vantor: no \"rotateOrder\" plug in node: " + inQuotes(m_NodeName));

    m_RotationOrder = engineRotationOrder(Plugs::valueOr<short>(rotateOrder, 0));
    // Zero and above is the user's own choice and is kept. The default of -1 asks for the
    // automatic number, which can be -1 again if the shape is not instanced.
    m_InstanceId = Plugs::valueOr(MPlug(m_Node, m_InstanceIdAttr), kNoInstanceId);
    if (m_InstanceId < 0)
        m_InstanceId = automaticInstanceId(transform);
    m_bAtTopLevel = EngineTree::hangsAtTopLevel(transform);
    return true;
}

// A sample that is hidden or can't be read keeps its zero matrix, and never ends the translation.
bool TranslatorTransform::processOneSample(double frame, std::size_t index)
{
    if (!isMayaVisible())
        return true;
    MMatrix matrix;
    if (const MStatus status = readMatrix(frame, matrix); !status) {
        SampleReport{m_NodeName, frame}.error("transformation matrix", status);
        return true;
    }
    if (m_bAtTopLevel) // the placements below inherit the correction
        correctUpAxis(matrix);
    m_Matrices[index] = toEngineMatrix(matrix);
    return true;
}

MStatus TranslatorTransform::readMatrix(double frame, MMatrix& matrix) const
{
    const MDGContext context = timeWarpContextAt(frame);
    // The timer lives only as long as the lambda, so the evaluation of the plug is counted and the
    // unpacking of the matrix below is not.
    const PlugValue value = [&] {
        const SlowCallTimer timer(m_ullMayaApiInefficiencyTime);
        return PlugValue(m_MatrixPlug, context);
    }();

    MStatus status = value.status();
    if (!status)
        return status;
    const MFnMatrixData data(value.data(), &status);
    // On a failure the caller's matrix stays as it was, so the status must be checked before the
    // matrix is used.
    if (status)
        matrix = data.matrix();
    return status;
}

bool TranslatorTransform::compile()
{
    ApiNode* matrix = m_pVntNode->inputNode(Pin::Transform);
    if (!matrix)
        return false;
    // Without samples, preSamplingProcessing returns before it reads the rotation order and the
    // instance ID, so the members may be out of date. The rotation order is then left alone and
    // the ID is set to -1.
    const bool sampled = m_uiSamplesCnt > 0;
    loadAnimatedValue(matrix, Attr::Transform, m_TimeSampling, m_Matrices, m_uiSamplesCnt, {});
    if (sampled)
        matrix->set(Attr::RotationOrder, m_RotationOrder, false);
    m_pVntNode->set(Attr::InstanceId, sampled ? m_InstanceId : kNoInstanceId, false);
    // Both nodes are evaluated after their values are set, the matrix first because the placement
    // takes it as input.
    matrix->evaluate();
    m_pVntNode->evaluate();
    return true;
}
