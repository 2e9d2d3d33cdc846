// The camera's part in live updates.
#include "core/Report.h"
#include "nodes/base/NodeVantor.h"
#include "nodes/base/Plugs.h"
#include "render/CommandRender.h"
#include "render/RenderManager.h"
#include "settings/NodeVantorSettings.h"
#include "translators/camera/CameraSettings.h"
#include "translators/camera/TranslatorCamera.h"

#include <maya/MItDependencyNodes.h>
#include <vantor/ApiNode.h>

#include <algorithm>

namespace {

// Plugs are matched by attribute, so the node they belong to plays no part. A setting in the table
// counts only if it is marked as an override.
bool isOverride(const MPlug& plug)
{
    return std::ranges::any_of(cameraSettings(), [&](const CameraSetting& setting) {
        return setting.isOverride() && plug == setting.object();
    });
}

bool isShaderSource(const MPlug& plug)
{
    return plug == TranslatorCamera::m_FileAttr || plug == TranslatorCamera::m_CodeAttr ||
           plug == TranslatorCamera::m_ReloadFileAttr;
}

bool isImageTexture(const MFnDependencyNode& node)
{
    constexpr const char* types[] = {"vantorImageTexture", "vantorAlphaImageTexture", "vantorFloatImageTexture",
                                     "vantorImageTilesTexture"};
    return std::ranges::any_of(types, [typeName = node.typeName()](const char* type) { return typeName == type; });
}

} // namespace

void TranslatorCamera::nodeAdded(const MObject& camera)
{
    CommandRender::addNodeToVantorPanel(camera);
}

void TranslatorCamera::nodeRemoved(const MObject& camera)
{
    CommandRender::removeNodeFromVantorPanel(MFnDependencyNode(camera).name(), camera);
}

void TranslatorCamera::nodeRenamed(const MObject& camera, const MString& previousName)
{
    // Camera-mapped textures and the export find a camera by the name of its engine node.
    if (Vantor::ApiNode* node = getVntNode(camera))
        node->setName(MFnDependencyNode(camera).name().asChar());
    CommandRender::refreshNodeOnVantorPanel(previousName, camera, false);
}

// Override and shader source plugs are turned down here because nodeGotDirty deals with them
// itself: the first by refreshing the render target, the second through requestCameraNode.
bool TranslatorCamera::wantsToBeReTranslatedWhenPlugGotChanged(const MObject&, const MPlug& plug)
{
    return !isShaderSource(plug) && !isOverride(plug);
}

bool TranslatorCamera::nodeGotDirty(const MObject& camera, const MPlug& plug, bool, bool)
{
    // An override touches the output settings and not the engine camera, so this returns before
    // the camera type and the OSL code are looked at.
    if (isOverride(plug)) {
        NodeVantorSettings::refreshTargetOuput(true);
        return true;
    }

    MString code;
    // A camera type that can't be read turns into CameraKind::Count. If the lookup gives no
    // traits, the update ends below with false, and no node is requested.
    const KindTraits* kind = traitsOf(Plugs::valueOr<short>(MPlug(camera, m_CamTypeAttr), CameraKind::Count));
    if (!requireOslCode(camera, code) || !kind)
        return false;

    // The last argument is true for a null plug, a change of camera type or a change of shader
    // source. For other plugs, such as a plain lens value, it is false.
    return requestCameraNode(camera, *kind, plug.isNull() || plug == m_CamTypeAttr || isShaderSource(plug)) != nullptr;
}

void TranslatorCamera::worldMatrixModified(const MObject& camera, bool isRendering)
{
    // A camera that has no engine node yet has nothing to move, and an active viewport ends the
    // call as well.
    if (RenderManager::isViewportActive() || !getVntNode(camera))
        return;
    bool dirty = true;
    setNodeDirty(camera, dirty);
    // At once, so that the picture follows while the user drags the view.
    if (isRendering)
        TranslatorCamera(camera).translate();
}

void TranslatorCamera::sceneScaleChanged()
{
    // A new scale is handled as if each camera had moved, so the conditions of worldMatrixModified
    // hold here too, and during a render the cameras are translated at once.
    forEachCamera([](const MObject& camera) { worldMatrixModified(camera, RenderManager::isRendering()); });
}

void TranslatorCamera::refreshCamMappedImageTextures()
{
    MStatus status;
    MItDependencyNodes nodes(MFn::kPluginDependNode, &status);
    if (!checked(status, "Vantor: Error iterating image texture objects: "))
        return;
    for (; !nodes.isDone(); nodes.next()) {
        const MFnDependencyNode node(nodes.thisNode());
        // The iterator stops at plug-in nodes of many kinds, so the type name has to be checked
        // before the camMapped plug is looked up.
        if (!isImageTexture(node))
            continue;
        MPlug mapping = node.findPlug("camMapped");
        if (const short mode = mapping.asShort(); mode != 0) {
            // Setting a plug dirties its node, even when the value stays. Nothing else pulls it if the meshes are
            // clean.
            mapping.setShort(mode);
            NodeVantorBase::getOutNode(NodeVantorBase::of(node.object()));
        }
    }
}
