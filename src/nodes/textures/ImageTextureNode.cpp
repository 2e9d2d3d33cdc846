/*
 * Projects an image texture from a camera and builds the channel format input that image nodes
 * share. The camera is the one connected to the main settings' render target, unless a name leads
 * to another in the engine's root graph. The caller gets false when no projection was made and
 * then sends its own transform and projection.
 */
#include "nodes/textures/ImageTextureNode.h"

#include "core/Report.h"
#include "core/Utils.h"
#include "settings/NodeVantorSettings.h"

#include <maya/MFileObject.h>
#include <vantor/ApiNode.h>
#include <vantor/ApiNodeGraph.h>
#include <vantor/ApiProjectManager.h>

using namespace Vantor;

namespace {

// True for an empty name, and also for a name that is the path of an existing file. Any other name
// is looked up in the engine.
bool namesRenderCamera(const MString& cameraName)
{
    MFileObject file;
    return cameraName.length() == 0 || (file.setRawPath(cameraName) && file.exists());
}

// Returns the first camera node with exactly this name, or null after an error. Items of another
// type cost a warning and the search goes on, but a camera item that is not a node ends it.
ApiNode* findCamera(const MString& cameraName, const MString& textureName)
{
    const MString mapping = "mapping of " + inQuotes(textureName) + " texture";
    ApiItemArray items;
    ApiProjectManager::rootNodeGraph()->findItemsByName(cameraName.asChar(), items, false);
    // The search may return more than exact matches, so the others are dropped before warnings are
    // made about them.
    std::erase_if(items, [&](const ApiItem* item) { return item->name() != cameraName.asChar(); });
    for (ApiItem* item : items) {
        if (item->outType() != PinType::Camera)
            reportWarning("Vantor: the object with the name " + inQuotes(cameraName) + " is not a camera shape (" +
                          mapping + ")");
        else if (item->isNode())
            return item->toNode();
        else
            break;
    }
    reportError("Vantor: no translated " + inQuotes(cameraName) + " camera found for " + mapping);
    return nullptr;
}

} // namespace

bool mapToCamera(ApiNode& texture, CameraFit fit, const MString& cameraName, const MString& textureName)
{
    // Without settings the target stays null, and the function then returns false even if a named
    // camera was found.
    const NodeVantorSettings* settings = NodeVantorSettings::mainInstance();
    ApiNode* target = settings ? settings->m_pVntNode : nullptr;
    ApiNode* camera = target ? target->connectedNode(Pin::Camera, false) : nullptr;
    if (!namesRenderCamera(cameraName))
        camera = findCamera(cameraName, textureName);

    // The target knows the frame's proportions.
    if (fit == CameraFit::None || !camera || !target)
        return false;
    if (fit == CameraFit::Vertical)
        texture.evaluate(); // which reads the size of a new image
    Utils::mapImageTexToCamera(&texture, camera, target, fit == CameraFit::Vertical, -1, -1, 0);
    return true;
}

Input channelFormatInput(MObject& attribute)
{
    // Auto is -1 and the default, so the real formats can count from 0. The values go to the
    // engine as they are.
    const EnumFields formats = {{"Auto", -1},      {"8-bit", 0},        {"Float", 1},       {"Half", 2},
                                {"BC1", 3},        {"BC3", 4},          {"BC4 signed", 5},  {"BC4 unsigned", 6},
                                {"BC6 signed", 7}, {"BC6 unsigned", 8}, {"BC7 unsigned", 9}};
    return enumInput(attribute, {"ChannelFormat", "cf", "Channel format"}, Attr::ChannelFormat, formats, -1)
        .icon("ValInt");
}
