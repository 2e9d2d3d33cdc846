// Keeps the node panel's tree in step with the scene, and remembers its expanded groups across a search.
#include "core/IdleEvent.h"
#include "core/PinData.h"
#include "nodes/base/Plugs.h"
#include "render/CommandRender.h"
#include "ui/panel/Panel.h"
#include "ui/panel/PanelGroups.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MQtUtil.h>

namespace {

constexpr const char* kWrongType = "Vantor: error adding node to Vantor workspace panel: wrong type ID";

IdleEvents g_NewCameras;

/// What an operation on one node returns at once, or nothing if there is a tree to work on.
std::optional<bool> earlyResult()
{
    // controlExists() may unbind the panel, which is why isBound() is asked again below. The
    // result is false if Maya could not be asked, and true if no panel is open, since there is
    // then nothing to update.
    if (Panel::isBound() && !Panel::controlExists().has_value())
        return false;
    return Panel::isBound() ? std::nullopt : std::optional(true);
}

// Searches the source model at every depth, so it also finds items that the filter hides. The text
// only narrows the choice: the predicate decides between items that read alike, and the first that
// fits is taken.
template <class Predicate>
QStandardItem* findItem(const QString& text, Predicate fits)
{
    for (QStandardItem* item : Panel::model().findItems(text, Qt::MatchExactly | Qt::MatchRecursive)) {
        if (fits(item->index()))
            return item;
    }
    return nullptr;
}

// The check for a group keeps a node that happens to be called "Materials" from being taken for
// the group.
QStandardItem* findGroup(const QString& text)
{
    return findItem(text, VantorPanelModel::isGroup);
}

// The name must be the text that the item shows now, which after a rename is still the old one.
QStandardItem* findNode(const MString& name, const MObject& node)
{
    return findItem(MQtUtil::toQString(name),
                    [&](const QModelIndex& index) { return VantorPanelModel::dataOf(index).node == node; });
}

// Looks only among the direct children of the parent, and appends the group if it is not there.
// The parent then owns the new item.
QStandardItem& requireGroup(QStandardItem& parent, const PanelGroup& group)
{
    for (int row = 0; row < parent.rowCount(); ++row) {
        if (parent.child(row)->text() == group.text)
            return *parent.child(row);
    }
    auto* item = new QStandardItem(group.text);
    item->setSizeHint({18, 18});
    if (group.iconFile)
        item->setIcon(Panel::icon(group.iconFile));
    parent.appendRow(item);
    return *item;
}

/// Null for a node that has no group.
QStandardItem* appendItem(const PanelNode& node, const MString& text)
{
    const std::vector<const PanelGroup*> path = groupPath(node);
    if (path.empty())
        return nullptr;
    // Walks down from the root and creates what is missing on the way. For a mesh light that is
    // "Geometry", then "Lights", then "Mesh lights", and the node goes into the last.
    QStandardItem* parent = Panel::model().invisibleRootItem();
    for (const PanelGroup* group : path)
        parent = &requireGroup(*parent, *group);

    auto* item = new QStandardItem(MQtUtil::toQString(text));
    // The node is stored before the row is inserted, so that whoever hears of the new row can
    // already ask for it.
    Panel::model().store(*item, {node.node});
    parent->appendRow(item);
    return item;
}

/// Takes the groups that it leaves empty along.
void removeItem(QStandardItem* item)
{
    while (item) {
        // The group is fetched first because removeRow() deletes the item. Removing the only
        // kernel takes "Kernels" along, and also "Render target" if nothing else is in it. A null
        // item ends the loop at once.
        QStandardItem* group = item->parent();
        Panel::model().removeRow(item->row(), item->index().parent());
        item = group && !group->hasChildren() ? group : nullptr;
    }
}

void showUsage(QStandardItem& item, const PanelNode::Usage& usage)
{
    const auto [inUse, byCamera] = usage;
    item.setIcon(Panel::icon(inUse ? (byCamera ? Panel::m_sCameraPinIconFile : Panel::m_sPinIconFile)
                                   : (byCamera ? Panel::m_sCameraIconFile : Panel::m_sEmptyIconFile)));
    // A node that a double click has cut off stays light, which tells it from one that was never
    // connected.
    const bool isCutOff = !VantorPanelModel::dataOf(item.index()).destinations.empty();
    item.setForeground(inUse || byCamera || isCutOff ? Qt::lightGray : Qt::darkGray);
}

/// Also makes the filter look at the groups again, which show or hide with their members.
void sortTree()
{
    Panel::model().sort(0, Qt::AscendingOrder);
}

void expand(const QStandardItem* group)
{
    // The view knows only indexes of the filter model. A group that is filtered out maps to an
    // invalid index, and expanding that does nothing.
    if (group)
        Panel::m_pTreeView->expand(Panel::m_TreeModel->mapFromSource(group->index()));
}

void select(const QStandardItem* item)
{
    if (item)
        Panel::m_pTreeView->selectionModel()->select(Panel::m_TreeModel->mapFromSource(item->index()),
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

/// A camera's renames are heard of only from the next idle time on, and scripts name theirs before that.
void catchUpWithName(const MString& name, const MObjectHandle& camera)
{
    // The event holds copies, and the handle tells whether the camera still exists when it runs.
    // The old name finds the item, whose text is then corrected. Passing true keeps an item that
    // has gone meanwhile from being added again.
    g_NewCameras.post([=] {
        if (camera.isValid())
            CommandRender::refreshNodeOnVantorPanel(name, camera.object(), true);
    });
}

} // namespace

// Rebuilds the whole tree from the scene. Without an open panel this succeeds and does nothing; it
// fails only if Maya cannot be asked about the control.
bool CommandRender::refreshVantorPanel()
{
    if (!Panel::controlExists().has_value())
        return false;
    if (!Panel::isBound())
        return true;

    Panel::model().clear();
    for (MItDependencyNodes scene; !scene.isDone(); scene.next()) {
        // The scan meets every node of the scene, so foreign ones are passed over without a
        // message.
        const auto node = PanelNode::read(scene.thisNode(), {.wrongType = nullptr});
        QStandardItem* item = node ? appendItem(*node, Plugs::uniqueNodeName(node->node)) : nullptr;
        if (item && node->kind != DataGeo::kind.id)
            showUsage(*item, node->usage());
    }
    Panel::m_pTreeView->show();
    // Sorting comes before expanding and selecting, because a group that the filter still hides
    // has no index in the view. Either group may be missing, which both helpers accept.
    sortTree();
    expand(findGroup("Render target"));
    select(findGroup("Environments"));
    return true;
}

bool CommandRender::addNodeToVantorPanel(const MObject& object)
{
    if (const auto result = earlyResult())
        return *result;
    const auto node = PanelNode::read(object, {kWrongType});
    if (!node)
        return false;
    const MString name = MFnDependencyNode(object).name();
    // A node without a name could not be found again by findNode(), so it is left out, and this is
    // no error.
    if (name.length() == 0)
        return true;

    // An item that the node already has is removed first, so adding a node twice does not list it
    // twice.
    removeItem(findNode(name, object));
    QStandardItem* item = appendItem(*node, name);
    if (!item)
        return false;
    // Geometry is shown as in use whatever its connections are.
    showUsage(*item, node->kind == DataGeo::kind.id ? PanelNode::Usage{.inUse = true} : node->usage());
    sortTree();
    for (const QStandardItem* group = item->parent(); group; group = group->parent())
        expand(group);
    select(item);
    if (node->isCamera())
        catchUpWithName(name, object);
    return true;
}

void CommandRender::removeNodeFromVantorPanel(const MString& name, const MObject& node)
{
    if (name.length() == 0 || earlyResult().has_value())
        return;
    removeItem(findNode(name, node));
    // During a search, a group whose last matching member has gone must be filtered again to
    // disappear. Otherwise removeItem() has already taken the empty groups away.
    if (Panel::m_uiPreviousSearchLen != 0)
        sortTree();
}

bool CommandRender::refreshNodeOnVantorPanel(const MString& name, const MObject& object, bool fromConnection)
{
    if (name.length() == 0)
        return true;
    if (const auto result = earlyResult())
        return *result;
    QStandardItem* item = findNode(name, object);
    // A node that is not listed is added, unless the call comes from a connection; then there is
    // just nothing to refresh.
    if (!item)
        return fromConnection || addNodeToVantorPanel(object);
    const auto node = PanelNode::read(object, {kWrongType});
    if (!node)
        return false;

    showUsage(*item, node->usage());
    // The name passed in is the one the item was found by, so a difference means that the node was
    // renamed. The new text may belong elsewhere in the order.
    if (const MString currentName = MFnDependencyNode(object).name(); currentName != name) {
        item->setText(MQtUtil::toQString(currentName));
        sortTree();
    }
    return true;
}

// Called with an invalid index, it starts at the root with an empty list and then visits the rows
// below, adding the text of each expanded one. It must run before the filter changes, while the
// view still shows the user's own state.
void CommandRender::savePanelState(const QModelIndex& index)
{
    if (!index.isValid())
        Panel::m_aPanelSavedState.clear();
    else if (Panel::m_pTreeView->isExpanded(index))
        Panel::m_aPanelSavedState.append(index.data().toString());
    for (int row = 0; row < Panel::m_TreeModel->rowCount(index); ++row)
        savePanelState(Panel::m_TreeModel->index(row, 0, index));
}

void CommandRender::restorePanelState()
{
    // Collapsing first undoes the expandAll() of the search. A saved group that no longer exists
    // is not found and is skipped.
    Panel::m_pTreeView->collapseAll();
    for (const QString& text : std::as_const(Panel::m_aPanelSavedState))
        expand(findGroup(text));
    sortTree();
}
