// Assembles the engine's render target from the nodes on the settings' inputs, or those that the camera prefers.
#include "core/Mel.h"
#include "core/PinData.h"
#include "core/Report.h"
#include "nodes/base/DescribedNode.h"
#include "render/RenderManager.h"
#include "settings/NodeLayer.h"
#include "settings/NodePasses.h"
#include "settings/NodeVantorSettings.h"
#include "translators/base/TranslatorBase.h"
#include "translators/camera/CameraAttributes.h"

#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MFileIO.h>
#include <maya/MTime.h>
#include <vantor/ApiChangeManager.h>
#include <vantor/ApiNode.h>
#include <vantor/ApiProjectManager.h>
#include <vantor/ApiRenderEngine.h>

using namespace Vantor;

namespace {

using Camera = CameraAttributes;
using Settings = NodeVantorSettings;

void warnAboutKernel()
{
    reportWarning("Vantor: there is no kernel node attached to the scene");
}

void warnAboutEnvironment()
{
    reportWarning("Vantor: there is no environment node attached to the scene");
}

/// The node on a camera's override, or else on the settings' input.
template <class Node>
Node* chosenNode(const MObject& camera, const MObject& cameraOverride, const MObject& settings, const MObject& input,
                 const PinDataKind& kind)
{
    // The settings' input is asked only when the override has no producer. A producer of another
    // class than Node gives null, with no second try on the settings.
    NodeVantorBase* node = producerOf(camera, cameraOverride, kind);
    return dynamic_cast<Node*>(node ? node : producerOf(settings, input, kind));
}

// One pin of the render target and where its node comes from. The attributes are held by
// reference, so a row shows what they hold when it is used, not what they held when the table was
// built.
struct TargetInput {
    PinId pin;
    const PinDataKind& kind;
    const MObject& attribute;
    const MObject& cameraOverride;
    // Called when neither the camera nor the settings supply a node; null where an empty pin needs
    // no warning.
    void (*whenEmpty)() = nullptr;
};

// assembleTarget() links these from top to bottom. A further input needs only a row here, as long
// as linkInput() can treat it like the others.
const TargetInput kTargetInputs[] = {
    {Pin::Kernel, DataKernel::kind, Settings::m_Kernel, Camera::m_KernelAttr, warnAboutKernel},
    {Pin::RenderPasses, DataPasses::kind, Settings::m_Passes, Camera::m_PassesAttr},
    {Pin::Imager, DataImager::kind, Settings::m_Imager, Camera::m_ImagerAttr},
    {Pin::PostProcessor, DataPostProcessor::kind, Settings::m_PostProcessor, Camera::m_PostProcessorAttr},
    {Pin::Environment, DataEnvironment::kind, Settings::m_Environment, Camera::m_EnvironmentAttr, warnAboutEnvironment},
    {Pin::VisibleEnvironment, DataEnvironment::kind, Settings::m_VisibleEnvironment, Camera::m_VisibleEnvironmentAttr},
    {Pin::RenderLayer, DataLayer::kind, Settings::m_Layer, Camera::m_LayerAttr},
};

/// An input that the camera overrides is not read, and so stays dirty until it is needed again.
MStatus linkInput(const TargetInput& input, MDataBlock& data, ApiNode& target)
{
    const MObject& camera = RenderManager::m_CamToRender;
    ApiNode* node = NodeVantorBase::getOutNode(producerOf(camera, input.cameraOverride, input.kind));
    if (!node) {
        MStatus status;
        // Asking for the value makes Maya evaluate the node upstream if the input is dirty, so the
        // pin data read below is current.
        MDataHandle handle = data.inputValue(input.attribute, &status);
        const DataVantor* pinData = status ? input.kind.findOrCreate(handle) : nullptr;
        if (!pinData)
            return MS::kFailure;
        // Null is a valid answer here: nothing supplies this input. Only missing pin data is a
        // failure.
        node = pinData->m_pNode;
        if (!node && input.whenEmpty)
            input.whenEmpty();
    }
    // Null is compared and passed on like any node, so a pin that was linked earlier is also
    // updated when its input becomes empty.
    if (target.inputNode(input.pin) != node)
        target.connectTo(input.pin, node, false, false);
    return MS::kSuccess;
}

/// A passes node that is clean when it gets linked does not compute, and so would not choose its pass.
void showPreviewPass(const MObject& settings)
{
    const auto* passes = chosenNode<NodePasses>(RenderManager::m_CamToRender, Camera::m_PassesAttr, settings,
                                                Settings::m_Passes, DataPasses::kind);
    // Without a passes node the choice goes back to Beauty, so an earlier node's preview pass does
    // not linger.
    NodePasses::show(passes ? passes->previewPass() : Pass::Beauty);
}

// Anything but Before and Symmetric becomes After. shutterFrames() follows the same rule when it
// chooses which frames to load, so the two have to change together, or the shutter would open over
// frames that are not held.
int engineAlignment(int alignment)
{
    switch (alignment) {
    case SettingsValues::ShutterBefore: return ShutterAlignment::Before;
    case SettingsValues::ShutterSymmetric: return ShutterAlignment::Symmetric;
    default: return ShutterAlignment::After;
    }
}

// Here and below, only what differs is set: any write would restart the render.
MStatus sendAnimationSettings(MDataBlock& data, ApiNode& target)
{
    // Found on the pin again after the first call, so one node is created and then reused.
    ApiNode* animation = target.connectedNode(Pin::AnimationSettings);
    if (!animation)
        animation = target.createInternal(Pin::AnimationSettings, Type::AnimationSettings, true, true);
    if (!animation)
        return MS::kFailure;

    // The length of one frame in seconds, inverted: at film speed a frame lasts 1/24 s, which
    // gives 24.
    ApiRenderEngine::setFps(static_cast<float>(1.0 / MTime(1.0, MTime::uiUnit()).as(MTime::kSeconds)));
    const auto sendPercent = [&](PinId pin, const MObject& attribute) {
        // The attributes hold whole percents and the pins hold shares: 50 becomes 0.5. The same
        // percent always gives the same float, which is why an exact comparison will do.
        const float share = static_cast<float>(data.inputValue(attribute).asInt()) / 100.0f;
        if (animation->getPinFloat(pin) != share)
            animation->setPinValue(pin, share, true);
    };
    sendPercent(Pin::ShutterTime, Settings::m_MotionBlurShutterPercent);
    sendPercent(Pin::SubframeStart, Settings::m_MotionBlurSubframeStart);
    sendPercent(Pin::SubframeEnd, Settings::m_MotionBlurSubframeEnd);

    const int alignment = engineAlignment(data.inputValue(Settings::m_MotionBlurMBdirection).asShort());
    if (animation->getPinInt(Pin::ShutterAlignment) != alignment)
        animation->setPinValue(Pin::ShutterAlignment, alignment, true);
    return MS::kSuccess;
}

void sendSubsampling(MDataBlock& data)
{
    ApiItem* project = ApiProjectManager::projectSettings();
    const int mode = data.inputValue(Settings::m_SubSamplingMode).asShort();
    // The mode belongs to the project and not to the target. Without project settings it is
    // skipped, and the target is still assembled.
    if (project && project->getInt(Attr::SubsamplingMode) != mode)
        project->set(Attr::SubsamplingMode, mode, true);
}

// A null `target` is allowed: compute() uses it to clear the output of an unused node.
MStatus publish(ApiNode* target, MDataBlock& data)
{
    MStatus status;
    MDataHandle output = data.outputValue(Settings::m_OutTarget, &status);
    DataVantor* pinData = status ? DataTarget::kind.findOrCreate(output) : nullptr;
    if (!pinData)
        return MS::kFailure;
    pinData->m_pNode = target;
    // Marks the output as computed, so that Maya does not call compute() for it again until
    // something dirties it.
    output.setClean();
    return MS::kSuccess;
}

} // namespace

MStatus NodeVantorSettings::compute(const MPlug& plug, MDataBlock& data)
{
    if (plug != m_OutTarget)
        return MS::kUnknownParameter;
    // Merely looking at the node must not build anything in the engine.
    const bool isWanted = RenderManager::isRendering() || MFileIO::isOpeningFile() || MFileIO::isReadingFile();
    // A context that is not normal asks for another time than the current one. There is a single
    // engine target, so answering would put that other time's values into the running render. The
    // output is not marked clean on this path.
    if (!isWanted || !data.context().isNormal())
        return MS::kFailure;
    // Comes before assembleTarget(), so that an unused node never creates a target in the engine.
    if (isUnusedNode())
        return publish(nullptr, data);

    MStatus status = assembleTarget(data);
    // The target is published before it is evaluated, and a failure in either step leaves the
    // engine without an evaluation.
    if (!status || !(status = publish(m_pVntNode, data)))
        return status;
    m_pVntNode->evaluate();
    if (RenderManager::isRendering())
        ApiChangeManager::update();
    return MS::kSuccess;
}

MStatus NodeVantorSettings::assembleTarget(MDataBlock& data)
{
    // Created on the first wanted compute and kept. Later calls compare against what this node
    // already has linked, which is how they avoid needless writes.
    if (!m_pVntNode) {
        m_pVntNode = ApiNode::create(Vantor::Type::RenderTarget, ApiProjectManager::rootNodeGraph(), true);
        if (!m_pVntNode)
            return MS::kFailure;
        m_pVntNode->setName("Scene target");
    }

    for (const TargetInput& input : kTargetInputs) {
        // The first failure ends the assembly. Pins linked before it keep their new nodes, but
        // compute() then neither publishes nor evaluates.
        if (!linkInput(input, data, *m_pVntNode))
            return MS::kFailure;
    }
    // Follows the loop because reading the passes input there may compute the passes node; the
    // pass set here is the one that stands.
    showPreviewPass(thisMObject());
    if (!sendAnimationSettings(data, *m_pVntNode))
        return MS::kFailure;
    sendSubsampling(data);

    // The geometry comes from the translators and not from an attribute, so it has no row in the
    // table.
    ApiNode* placement = TranslatorBase::requestMainPlacement(false);
    if (m_pVntNode->inputNode(Pin::Mesh) != placement)
        m_pVntNode->connectTo(Pin::Mesh, placement, true, false);
    return MS::kSuccess;
}

void NodeVantorSettings::refreshTargetOuput(bool touchAlignment)
{
    if (touchAlignment && !requireSettingsObject().isNull()) {
        MPlug alignment(m_SettingsObject, m_MotionBlurMBdirection);
        // The value stays the same; the write is what counts, since setting a plug makes Maya
        // dirty the outputs that depend on it.
        alignment.setShort(alignment.asShort());
    }
    // Outside a render compute() would normally refuse, so there is no use in pulling the output.
    if (RenderManager::isRendering())
        pullPlugOnIdle("vantorSettings.outTarget");
}

NodeLayer* NodeVantorSettings::getLayerUserNode(const MObject& camera)
{
    // Takes the caller's camera, which need not be the one being rendered. The settings node may
    // get created on the way, even if the camera's override decides. Null means that no layer node
    // was found.
    return chosenNode<NodeLayer>(camera, Camera::m_LayerAttr, requireSettingsObject(), m_Layer, DataLayer::kind);
}
