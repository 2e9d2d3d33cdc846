// What a click and a double click on a node of the panel do.
#include "core/PinData.h"
#include "core/Report.h"
#include "nodes/base/Plugs.h"
#include "render/CommandRender.h"
#include "render/RenderManager.h"
#include "settings/NodeVantorSettings.h"
#include "ui/panel/Panel.h"

#include <maya/M3dView.h>
#include <maya/MDGModifier.h>
#include <maya/MFnDagNode.h>
#include <maya/MGlobal.h>
#include <maya/MPlugArray.h>

namespace {

// Works on the active 3D view first and on the renderer last, so a failure in the view leaves the
// render camera as it was. If the view already looks through the camera, nothing is changed and
// RenderManager is not called.
bool lookThrough(const MObject& camera)
{
    MStatus status;
    M3dView view = M3dView::active3dView(&status);
    if (!status)
        return reportWarning("Vantor: Could not get active 3D-view: ", status);
    MDagPath path;
    if (status = view.getCamera(path); !status)
        return reportWarning("Vantor: Could not get active 3D-view camera: ", status);
    if (path.node() == camera)
        return true;
    if (status = MFnDagNode(camera).getPath(path); !status)
        return reportWarning("Vantor: Could not get camera path: ", status);
    if (status = view.setCamera(path); !status)
        return reportWarning("Vantor: Could not set current camera for active view: ", status);
    return RenderManager::setCamera(path);
}

/// Cuts the node off from all that it feeds, or else connects it again to what the last call cut off.
void toggleConnections(const PanelNode& node, QStandardItem& item)
{
    const MPlug& plug = node.usagePlug;
    MDGModifier modifier;
    VantorPanelData data{node.node};
    // The flags ask only for the plugs that this one feeds. A node that feeds two inputs has both
    // stored and cut by the first double click; the second finds no destination and connects both
    // again.
    if (MPlugArray destinations; plug.connectedTo(destinations, false, true)) {
        for (unsigned i = 0; i < destinations.length(); ++i) {
            data.destinations.emplace_back(destinations[i]);
            modifier.disconnect(plug, destinations[i]);
        }
        Panel::model().store(item, data);
    } else if (!plug.isConnected()) {
        // An input that has found another source meanwhile would stop the modifier before it reaches the rest.
        for (const KeptPlug& kept : VantorPanelModel::dataOf(item.index()).destinations) {
            if (const MPlug destination = kept.get(); !destination.isNull() && !Plugs::isFed(destination))
                modifier.connect(plug, destination);
        }
        // This stores an empty destination list, so that the node no longer counts as cut off when
        // its item is redrawn.
        Panel::model().store(item, data);
    }
    // The connections change before the refresh, which reads them for the icon. The item's data
    // must be stored by then too, because the text colour depends on it.
    modifier.doIt();
    CommandRender::refreshNodeOnVantorPanel(MFnDependencyNode(node.node).name(), node.node, false);
}

} // namespace

void CommandRender::onClickTree(const QModelIndex& index)
{
    // A group's row has no node, so a click on it leaves Maya's selection alone.
    if (const MObject node = VantorPanelModel::nodeOf(index); !node.isNull())
        MGlobal::select(node, MGlobal::kReplaceList);
}

void CommandRender::onDoubleClickTree(const QModelIndex& index)
{
    const MObject object = VantorPanelModel::nodeOf(index);
    if (object.isNull())
        return;
    const auto node =
        PanelNode::read(object, {"Vantor: error accessing node from Vantor workspace panel: wrong type ID"});
    if (!node || node->kind == DataGeo::kind.id)
        return;

    // Cameras must be sorted out first. Their kind is 0, for which settingsInput() is null, so
    // they would otherwise reach toggleConnections() with a null plug.
    if (node->isCamera())
        lookThrough(object);
    else if (!node->settingsInput())
        toggleConnections(*node, *Panel::model().itemFromIndex(Panel::m_TreeModel->mapToSource(index)));
    else if (const MObject settings = NodeVantorSettings::requireSettingsObject(); !settings.isNull())
        replaceSource(node->output, MPlug(settings, *node->settingsInput()));
}
