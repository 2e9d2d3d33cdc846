// Gives each camera of the live scene a render target in a graph that is being exported.
#include "core/Report.h"
#include "core/Utils.h"
#include "nodes/base/DescribedNode.h"
#include "translators/camera/CameraSettings.h"
#include "translators/camera/TranslatorCamera.h"

#include <vantor/ApiNodeGraph.h>
#include <vantor/ApiProjectManager.h>

using namespace Vantor;

namespace {

// Also the order of the new targets in the list: those of baking cameras come first and those of
// universal cameras last.
constexpr NodeType kExportOrder[] = {Type::BakingCamera,    Type::OslCamera,      Type::OslBakingCamera,
                                     Type::PanoramicCamera, Type::ThinLensCamera, Type::UniversalCamera};

/// The copy as a node. Null, after a message, when copying `what` has failed.
ApiNode* checkedCopy(ApiItem* copy, const MString& what)
{
    // Copying can fail in two ways, by giving nothing or by giving an item that is no node, and
    // both end up as null here.
    ApiNode* node = copy ? copy->toNode() : nullptr;
    if (!node)
        reportError("Vantor: internal error during " + what + " copying. The export has been interrupted.");
    return node;
}

/// A target for a copy of `camera` that shares the other linked inputs of `model`. Null on failure.
ApiNode* copyTargetFor(const ApiNode& camera, const ApiNode& model, ApiRootNodeGraph& graph)
{
    // The camera is copied first, so that if this fails no target is made.
    ApiNode* cameraCopy = checkedCopy(graph.copyItemTree(&camera), "camera");
    ApiNode* target = cameraCopy ? checkedCopy(graph.copyFrom(&model), "camera-target") : nullptr;
    if (!target)
        return nullptr;

    target->setName(cameraCopy->name().c_str());
    for (std::uint32_t i = 0; i < model.pinCount(); ++i) {
        // Pins are relinked one by one: the camera pin gets the new camera, and the others the
        // nodes that the model is linked to. An input that is owned by its pin belongs to the
        // model alone and is not linked.
        ApiNode* input = model.pinIdIx(i) == Pin::Camera ? cameraCopy : model.connectedNodeIx(i);
        target->connectToIx(i, input && !input->pinOwned() ? input : nullptr);
    }
    return target;
}

bool setResolution(ApiNode& target, const Vec2<int>& resolution)
{
    // Film settings that are already there are reused, so their other values survive. A node is
    // created only when the pin has none or holds another type.
    ApiNode* film = target.inputNode(Pin::FilmSettings);
    if (!film || film->type() != Type::FilmSettings)
        film = target.createInternal(Pin::FilmSettings, Type::FilmSettings);
    if (!film)
        return reportError("Vantor: Error setting render resolution");
    // Targets can share a linked film settings node. The first of them writes the resolution, and
    // the others find it already equal.
    if (film->getPinInt2(Pin::Resolution) != resolution)
        film->setPinValue(Pin::Resolution, resolution);
    return true;
}

bool linkOverride(const CameraSetting& setting, const MObject& camera, ApiRootNodeGraph& graph, ApiNode& target)
{
    // The override is looked up on the Maya camera, which gives a node of the live scene. It can't
    // be linked into the exported graph itself, so a counterpart is needed there.
    const ApiNode* live = NodeVantorBase::getOutNode(producerOf(camera, setting.object(), *setting.overrides));
    // Nothing connected means nothing to override, and the target keeps its input.
    if (!live)
        return true;

    ApiItemArray namesakes;
    graph.findItemsByName(live->name().c_str(), namesakes);
    // An override that three cameras share is copied for the first and found by its name for the
    // other two.
    if (!namesakes.empty()) {
        target.connectTo(setting.pin, namesakes.front()->toNode());
        return true;
    }
    ApiNode* copy =
        checkedCopy(graph.copyFrom(live), "camera's " + MString(setting.attribute.names.niceName).toLowerCase());
    if (copy)
        target.connectTo(setting.pin, copy);
    return copy != nullptr;
}

} // namespace

bool TranslatorCamera::convertCamerasToTargets(ApiNode* target, ApiRootNodeGraph* graph, std::vector<ApiNode*>& targets,
                                               int width, int height)
{
    targets.push_back(target);
    // May be null, in which case no camera counts as the target's own and each one gets a copy.
    const ApiNode* ownCamera = target->connectedNode(Pin::Camera);
    for (const NodeType type : kExportOrder) {
        ApiNodeArray cameras;
        ApiProjectManager::rootNodeGraph()->findNodes(type, cameras);
        // With three cameras, one of which is the target's own, the list grows by three: `target`
        // and two copies. If none is its own, it grows by four.
        for (const ApiNode* camera : cameras) {
            const std::string name = camera->name();
            // Compared by name, because the target's camera belongs to the exported graph and this
            // one to the live graph, so the pointers differ.
            const bool isOwn = ownCamera && ownCamera->name() == name;
            if (isOwn)
                target->setName(name.c_str());
            ApiNode* cameraTarget = isOwn ? target : copyTargetFor(*camera, *target, *graph);
            // The settings are found through the camera's name, which therefore has to match the
            // Maya node. A failure ends the export before the current copy is added to the list.
            if (!cameraTarget ||
                !setCameraSpecificSettingsToExportTarget(name.c_str(), graph, cameraTarget, width, height))
                return false;
            if (!isOwn)
                targets.push_back(cameraTarget);
        }
    }
    return true;
}

bool TranslatorCamera::setCameraSpecificSettingsToExportTarget(const char* cameraName, ApiRootNodeGraph* graph,
                                                               ApiNode* target, int width, int height)
{
    const MObject camera = Utils::getObjFromName(cameraName);
    if (camera.isNull()) {
        reportWarning("Vantor: no camera named " + inQuotes(cameraName) + " found.");
        // Returns before the resolution is set, so such a target keeps what it has and the export
        // goes on.
        return true;
    }
    if (!setResolution(*target, {width, height}))
        return false;
    // Settings that are not overrides live on the camera's engine node and came along with its
    // copy.
    for (const CameraSetting& setting : cameraSettings()) {
        if (setting.isOverride() && !linkOverride(setting, camera, *graph, *target))
            return false;
    }
    return true;
}
