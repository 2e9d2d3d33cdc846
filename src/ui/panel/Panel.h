// The state that the node panel's operations share. They are static members of CommandRender, and run on Maya's main
// thread.
#pragma once

#include "ui/panel/VantorPanelModel.h"

#include <QLineEdit>
#include <QPointer>
#include <QTreeView>

class VantorPanelTree : public QTreeView {
public:
    /// The node of the first selected row. Null if there is none.
    MObject getSelectedObject() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

struct Panel {
    static constexpr const char* m_sPinIconFile = "PinIcon12.png";
    static constexpr const char* m_sEmptyIconFile = "EmptyValue.png";
    static constexpr const char* m_sCameraIconFile = "Camera16.png";
    static constexpr const char* m_sCameraPinIconFile = "CameraPin16.png";

    /// Asks Maya whether the workspace control exists, and unbinds the panel if it does not. Nothing after an error.
    static std::optional<bool> controlExists();
    static bool isBound() { return m_pWorkspaceControl && m_pTreeView; }
    static void unbind();

    /// The picture of that name in the user's bitmap folder.
    static QIcon icon(const MString& file);
    /// Only while m_TreeModel exists.
    static VantorPanelModel& model() { return *static_cast<VantorPanelModel*>(m_TreeModel->sourceModel()); }

    // Maya deletes the widgets when the user closes the panel.
    static inline QPointer<QWidget> m_pWorkspaceControl;
    static inline QPointer<VantorPanelTree> m_pTreeView;
    static inline QPointer<QLineEdit> m_pSearchField;
    /// With its source model, it serves every window until the plug-in unloads.
    static inline QPointer<VantorPanelFilterProxyModel> m_TreeModel;

    /// 0 while nothing is searched for.
    static inline unsigned m_uiPreviousSearchLen = 0;
    /// The texts of the groups that were expanded when the search began.
    static inline QStringList m_aPanelSavedState;
    static inline MString m_sBitmapDir;
};
