// Which passes are saved, and under which names.

#include "core/Scoped.h"
#include "nodes/base/Plugs.h"
#include "render/RenderBuffer.h"
#include "settings/NodePasses.h"
#include "settings/NodeVantorSettings.h"
#include "translators/camera/CameraAttributes.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>
#include <vantor/ApiInfo.h>

namespace {

// Null when an argument is null or nothing is connected, so the callers need no checks of their
// own.
MObject sourceNode(const MObject& node, const MObject& attribute)
{
    if (node.isNull() || attribute.isNull())
        return {};
    const MPlug source = Plugs::source(MPlug(node, attribute));
    return source.isNull() ? MObject() : source.node();
}

// A passes node connected to the camera overrides the one of the settings node. The result is null
// if neither has one.
MObject passesNodeOf(const MObject& camera)
{
    const MObject own = sourceNode(camera, CameraAttributes::m_PassesAttr);
    return !own.isNull() ? own : sourceNode(NodeVantorSettings::requireSettingsObject(), NodeVantorSettings::m_Passes);
}

MString channelNameOf(const MObject& passesNode, const RenderPass& pass)
{
    const MPlug plug = MFnDependencyNode(passesNode).findPlug(pass.channelName.longName);
    if (plug.isNull())
        return {};
    const MString chosen = plug.asString();
    const Vantor::ApiRenderPassInfo* info = Vantor::ApiInfo::renderPassInfo(pass.id);
    // A name typed by the user wins. An empty one is replaced by the engine's name for the pass,
    // except for beauty, whose name stays empty.
    return chosen.length() == 0 && pass.id != Vantor::Pass::Beauty && info ? info->name : chosen;
}

} // namespace

std::vector<ExportPass> RenderBuffer::getPassesToExport(const MObject& camera) const
{
    const MObject passesNode = passesNodeOf(camera);
    std::vector<ExportPass> passes;
    {
        const ScopedLock lock(m_Lock);
        // The lock covers only the look at the slots. The names are read from Maya's nodes
        // afterwards, so that the engine's thread need not wait for that to store an image.
        for (int slot = 0; slot < kPassCount; ++slot) {
            // A new scene has no passes node, and still saves its beauty pass.
            const bool isWanted = indexToPass(slot) == Vantor::Pass::Beauty
                                      ? !NodeVantorSettings::m_Settings.dontSaveBeautyPass
                                      : !passesNode.isNull();
            if (isWanted && !slots[slot].empty())
                passes.push_back({indexToPass(slot)});
        }
    }
    // Without a passes node the list holds the beauty pass at most, and its name stays empty.
    if (!passesNode.isNull()) {
        for (ExportPass& pass : passes)
            pass.channelName = channelNameOf(passesNode, kRenderPasses[passToIndex(pass.passId)]);
    }
    return passes;
}
