// Dragging one node of the panel onto another connects its output to an input of the same kind.
#include "core/Mel.h"
#include "core/PinData.h"
#include "nodes/base/Plugs.h"
#include "ui/panel/Panel.h"

#include <maya/MFileIO.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MQtUtil.h>

#include <QMenu>
#include <QMimeData>

#include <utility>

namespace {

constexpr const char* kWrongType = "Vantor: error accessing node on Vantor workspace panel: wrong type ID";

struct VntConnectionMenuFunctor {
    void operator()() const
    {
        // Maya goes on running while the menu is open.
        if (!source.get().isNull() && !destination.get().isNull())
            replaceSource(source.get(), destination.get());
    }

    KeptPlug source, destination;
};

// Asks Maya for the attribute's readable name and falls back on its long name if there is none.
// The node's unique name keeps the command from being ambiguous where two nodes are called alike.
QString labelOf(const MPlug& input)
{
    MString label;
    const MString name = input.partialName(false, false, false, true, false, true);
    runMel("attributeName -nice " + melQuote(Plugs::uniqueNodeName(input.node()) + "." + name), label);
    return MQtUtil::toQString(label.length() > 0 ? label : name);
}

void askForInput(const MPlug& source, const std::vector<MPlug>& inputs)
{
    QMenu menu;
    for (const MPlug& input : inputs) {
        // A pin marks an input that is already fed, whose connection the choice would replace.
        // Closing the menu without a choice changes nothing.
        const QIcon icon = Panel::icon(Plugs::isFed(input) ? Panel::m_sPinIconFile : Panel::m_sEmptyIconFile);
        QObject::connect(menu.addAction(icon, labelOf(input)), &QAction::triggered,
                         VntConnectionMenuFunctor{source, input});
    }
    menu.exec(QCursor::pos());
}

} // namespace

Qt::ItemFlags VantorPanelModel::flags(const QModelIndex& index) const
{
    // Both flags are cleared first, so every early return below leaves a row that can be neither
    // dragged nor dropped on. Groups are such rows, and so are all nodes while a scene is being
    // read or cleared.
    Qt::ItemFlags flags = QStandardItemModel::flags(index) & ~(Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    const MObject object = nodeOf(index);
    if (object.isNull() || MFileIO::isOpeningFile() || MFileIO::isReadingFile() || MFileIO::isNewingFile())
        return flags;
    // Views ask for flags again and again, so the messages for a wrong type and a missing output
    // are switched off.
    const auto node = PanelNode::read(object, {.wrongType = nullptr, .noOutput = nullptr});
    if (!node)
        return flags;

    flags.setFlag(Qt::ItemIsDragEnabled, !node->isCamera() && node->kind != DataGeo::kind.id);
    const MPlug dragged = m_DraggedPlug.get();
    if (!dragged.isNull() && dragged.node() == object)
        return flags;
    // An id of 0 means that no drag is under way, and then the row accepts drops in general.
    // During a drag it does so only if at least one of its inputs fits and is not yet fed by the
    // dragged plug.
    const bool isDragging = m_DraggedOutDataId != 0 && !dragged.isNull();
    return flags.setFlag(Qt::ItemIsDropEnabled,
                         !isDragging || !node->compatibleInputs(dragged, m_DraggedOutDataId).empty());
}

QMimeData* VantorPanelModel::mimeData(const QModelIndexList& indexes) const
{
    // Reset first, so that a drag that cannot start leaves no kind behind from an earlier one.
    m_DraggedOutDataId = 0;
    for (const QModelIndex& index : indexes) {
        const MObject object = nodeOf(index);
        if (object.isNull())
            continue;
        const auto node = PanelNode::read(
            object, {kWrongType, "Vantor: error getting plugin-node output for Vantor workspace panel"});
        if (!node || node->isCamera())
            continue;
        m_DraggedPlug = node->output;
        m_DraggedOutDataId = node->kind;
        auto* data = new QMimeData;
        // The text makes hasText() true for the drop. The connection itself is made from the
        // remembered plug and kind, not from this name.
        data->setText(MQtUtil::toQString(MFnDependencyNode(object).name()));
        return data;
    }
    // Without data Qt does not start a drag.
    return nullptr;
}

bool VantorPanelModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int /*row*/, int /*column*/,
                                    const QModelIndex& parent)
{
    if (action == Qt::IgnoreAction || !data->hasText() || !parent.isValid() || m_DraggedOutDataId == 0)
        return true;

    // Taking the id out ends the drag before a menu can open, so flags() does not go on treating
    // it as under way, and a second drop finds nothing to do.
    const unsigned dataId = std::exchange(m_DraggedOutDataId, 0);
    const MPlug dragged = m_DraggedPlug.get();
    const MObject object = nodeOf(parent);
    if (dragged.isNull() || object.isNull() || object == dragged.node())
        return false;
    const auto target = PanelNode::read(object, {kWrongType});
    if (!target)
        return false;

    const std::vector<MPlug> inputs = target->compatibleInputs(dragged, dataId);
    // One fitting input is connected at once, while two or more are offered in a menu. With none
    // the drop is refused. A menu that is closed without a choice still counts as an accepted
    // drop.
    if (inputs.size() == 1)
        replaceSource(dragged, inputs.front());
    else if (inputs.size() > 1)
        askForInput(dragged, inputs);
    return !inputs.empty();
}
