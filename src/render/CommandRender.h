// The MEL command `vantor`, through which Maya's render procedures and our own scripts start and steer renders, and
// ask about the plug-in's nodes. The first flag in the order of CommandRender.cpp decides; without any, it renders.
#pragma once

#include <maya/MObjectArray.h>
#include <maya/MPxCommand.h>

class MArgDatabase;
class QModelIndex;
class QString;
class QWidget;

class CommandRender : public MPxCommand {
public:
    static constexpr const char* m_szCmdName = "vantor";

    static void* creator() { return new CommandRender; }
    static MSyntax newSyntax();

    MStatus doIt(const MArgList& arguments) override;

    // The node panel (ui/panel). While it is closed the four that keep it current do nothing, and succeed.

    /// Builds the panel, or shows it again. With `restore` or a `parent`, Maya has made the workspace control already.
    static bool createVantorPanel(bool create, bool restore, QWidget* parent);
    /// Builds the panel into the workspace control, if that exists.
    static void restoreVantorPanel();
    /// Closes the panel and deletes all that Qt holds of it.
    static void cleanupVantorPanel();

    static bool refreshVantorPanel();
    /// False also for a node that the panel does not list.
    static bool addNodeToVantorPanel(const MObject& node);
    static void removeNodeFromVantorPanel(const MString& name, const MObject& node);
    /// `name` is what the item shows: after a rename, the old name. Adds a missing item unless `fromConnection`.
    static bool refreshNodeOnVantorPanel(const MString& name, const MObject& node, bool fromConnection);

    static void onClickTree(const QModelIndex& index);
    static void onDoubleClickTree(const QModelIndex& index);
    static void searchTextChanged(const QString& text);

private:
    /// Records the expanded groups from `index` down; an invalid index starts a new record.
    static void savePanelState(const QModelIndex& index);
    static void restorePanelState();

    // CommandRenderStart.cpp

    /// Starts an IPR and returns, or renders a frame or a sequence to its end.
    static MStatus parseAndStartRender(const MArgDatabase& args);

    // CommandRenderCameras.cpp

    /// Camera shapes: the named one, else that of the active view, else the renderable ones (outside batch mode, only
    /// the first). Empty on failure.
    static MObjectArray collectCamsToRender(const MString& cameraName, const MObject& renderLayer);
};
