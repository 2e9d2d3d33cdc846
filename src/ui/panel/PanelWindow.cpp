// The node panel's window: a search field above the tree, in a workspace control of Maya's.
#include "core/Mel.h"
#include "core/Report.h"
#include "render/CommandRender.h"
#include "ui/panel/CreateMenu.h"
#include "ui/panel/Panel.h"

#include <maya/MQtUtil.h>

#include <QBoxLayout>
#include <QKeyEvent>

namespace {

constexpr const char* kExists = "workspaceControl -ex vantorWorkspacePanel";
// With "-retain false" Maya deletes the control and its widgets on closing, and the QPointers in
// Panel then become null.
constexpr const char* kCreate = "workspaceControl -label \"Vantor\" -duplicatable false -retain false "
                                "-loadImmediately true -floating true -initialWidth 400 -initialHeight 200 "
                                "-checksPlugins true vantorWorkspacePanel";

class VantorPanelWindow : public QWidget {
protected:
    // Escape first empties the search field, whose change signal ends the search and restores the
    // groups. With an empty field the key goes on to the base class.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && !Panel::m_pSearchField->text().isEmpty())
            Panel::m_pSearchField->setText("");
        else
            QWidget::keyPressEvent(event);
    }
};

/// A second window would work on the first one's state, and none may outlive the library.
QPointer<QWidget> g_pWindow;

VantorPanelFilterProxyModel* requireModel()
{
    if (!Panel::m_TreeModel) {
        auto* proxy = new VantorPanelFilterProxyModel(nullptr);
        // The proxy does not own its source model, and neither has a parent. Both live on when a
        // window closes, until cleanupVantorPanel() deletes them.
        proxy->setSourceModel(new VantorPanelModel);
        proxy->setDynamicSortFilter(true);
        proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
        Panel::m_TreeModel = proxy;
    }
    return Panel::m_TreeModel;
}

VantorPanelTree* makeTree()
{
    auto* tree = new VantorPanelTree;
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(false);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Without this a double click could open an editor on the item's text besides calling the
    // handler.
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setDragDropMode(QAbstractItemView::DragDrop);
    tree->setDropIndicatorShown(true);
    tree->setModel(requireModel());
    QObject::connect(tree, &QTreeView::doubleClicked, CommandRender::onDoubleClickTree);
    QObject::connect(tree, &QTreeView::clicked, CommandRender::onClickTree);
    return tree;
}

// Deleting the old window takes its tree and search field along. The layout makes the new widgets
// children of the new window, so deleting that is enough later.
void buildWindow()
{
    delete g_pWindow;
    g_pWindow = new VantorPanelWindow;
    Panel::m_pTreeView = makeTree();
    Panel::m_pSearchField = new QLineEdit;
    Panel::m_pSearchField->setPlaceholderText("Search...");
    QObject::connect(Panel::m_pSearchField, &QLineEdit::textChanged, CommandRender::searchTextChanged);

    auto* layout = new QVBoxLayout(g_pWindow);
    layout->addWidget(Panel::m_pSearchField);
    layout->addWidget(Panel::m_pTreeView);

    // The model outlives its windows and may still be filtered by the text of the last one, while
    // the new search field is empty.
    Panel::m_uiPreviousSearchLen = 0;
    Panel::m_TreeModel->setFilterFixedString("");
}

} // namespace

MObject VantorPanelTree::getSelectedObject() const
{
    // value(0) gives an invalid index when nothing is selected, where at(0) would fail.
    return VantorPanelModel::nodeOf(selectedIndexes().value(0));
}

void VantorPanelTree::mousePressEvent(QMouseEvent* event)
{
    // The view handles the press first, because the menu blocks until it is closed.
    QTreeView::mousePressEvent(event);
    if (event->button() == Qt::RightButton)
        CreateMenu::show(this);
}

std::optional<bool> Panel::controlExists()
{
    int exists = 0;
    if (!checked(runMel(kExists, exists), "Vantor: Maya internal error accessing Vantor workspace panel info: "))
        return std::nullopt;
    if (!exists)
        unbind();
    return exists != 0;
}

// Only forgets the widgets and deletes none. From then on isBound() is false, and the operations
// on the tree return early.
void Panel::unbind()
{
    m_pWorkspaceControl = nullptr;
    m_pTreeView = nullptr;
}

QIcon Panel::icon(const MString& file)
{
    // No separator is added, so the folder must end with one. createVantorPanel() fetches it
    // before the first icon is needed.
    return QIcon(MQtUtil::toQString(m_sBitmapDir + file));
}

// Serves three cases. A bound panel is brought back and refreshed; without a parent or a restore,
// a new control is created; otherwise the panel is built into a control that Maya is restoring.
bool CommandRender::createVantorPanel(bool /*create*/, bool restore, QWidget* parent)
{
    if (!checked(runMel("internalVar -userBitmapsDir", Panel::m_sBitmapDir),
                 "Vantor: Maya internal error accessing user-bitmaps directory: "))
        return false;
    const std::optional<bool> exists = Panel::controlExists();
    if (!exists.has_value())
        return false;
    if (Panel::isBound()) {
        if (!checked(runMel("workspaceControl -e -restore vantorWorkspacePanel"),
                     "Vantor: Maya internal error restoring Vantor workspace panel: "))
            return false;
        refreshVantorPanel();
        return true;
    }

    const bool isNew = !parent && !restore;
    if (isNew && !checked(runMel(kCreate), "Vantor: Maya internal error creating Vantor workspace panel: "))
        return false;
    // `exists` still holds the answer from before the creation. For a new control the parent is
    // therefore taken from Maya's current one.
    QWidget* layout = parent && *exists ? parent : MQtUtil::getCurrentParent();
    if (!layout)
        return reportError("Vantor: error restoring Vantor workspace panel: no parent widget");

    // Both the control and the tree must be set before the refresh, which does nothing on an
    // unbound panel.
    Panel::m_pWorkspaceControl = layout;
    buildWindow();
    if (!refreshVantorPanel())
        return false;
    // Without its control the panel has just been unbound, and a window would be dead.
    if (Panel::isBound())
        MQtUtil::addWidgetToMayaLayout(g_pWindow, layout);

    if (isNew) {
        // The script lets Maya have the panel built again when it restores the control. If setting
        // it fails, the panel is still usable now, so this only warns.
        if (const MStatus status = runMel("workspaceControl -e -uiScript \"vantor -rlp\" vantorWorkspacePanel");
            !status)
            reportWarning("Vantor: Maya internal error setting ui-script for Vantor workspace panel: ", status);
    }
    return CreateMenu::readCategories();
}

void CommandRender::restoreVantorPanel()
{
    if (!Panel::controlExists().value_or(false))
        return;
    // Passing restore as true keeps createVantorPanel() from creating a second control.
    if (QWidget* layout = MQtUtil::findLayout("vantorWorkspacePanel"))
        createVantorPanel(false, true, layout);
}

void CommandRender::cleanupVantorPanel()
{
    int exists = 0;
    MStatus status = runMel(kExists, exists);
    // If the query failed, `exists` is still 0 and its status is the one reported below. Otherwise
    // the status of closing replaces it.
    if (exists)
        status = runMel("workspaceControl -e -deleteLater false -close vantorWorkspacePanel");
    if (!status)
        reportWarning("Vantor: Maya internal error cleaning-up Vantor workspace panel: ", status);
    Panel::unbind();

    // Maya may keep the control, but the code of what is in it goes with the library.
    delete g_pWindow;
    if (Panel::m_TreeModel) {
        // The source model can be reached only through the proxy, so its address is taken before
        // the proxy is deleted. The window goes before both, as its tree uses them.
        const VantorPanelModel* model = &Panel::model();
        delete Panel::m_TreeModel;
        delete model;
    }
}

void CommandRender::searchTextChanged(const QString& text)
{
    // Typing "su" saves the groups at "s" only, since at "u" the search is already under way and
    // everything is expanded. Emptying the field restores them. The saving must come before the
    // new filter is set.
    const bool wasSearching = Panel::m_uiPreviousSearchLen != 0;
    if (!text.isEmpty() && !wasSearching)
        savePanelState({});
    Panel::m_TreeModel->setFilterFixedString(text);
    // Every time, because the view forgets that a group was expanded while the filter hides it.
    if (!text.isEmpty())
        Panel::m_pTreeView->expandAll();
    else if (wasSearching)
        restorePanelState();
    Panel::m_uiPreviousSearchLen = text.length();
}
