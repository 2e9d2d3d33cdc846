// The node panel's tree of groups and nodes, in which a drag connects two nodes, and the search filter in front of it.
#pragma once

#include "ui/panel/PanelNodes.h"

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

/// What a node's item holds. A group holds none.
struct VantorPanelData {
    MObjectHandle node;
    /// The plugs that a double click cut off from the node, for the next one to connect again.
    std::vector<KeptPlug> destinations;
};

class VantorPanelModel : public QStandardItemModel {
public:
    static constexpr int kDataRole = Qt::UserRole + 1;

    VantorPanelModel();
    ~VantorPanelModel() override;

    static bool isGroup(const QModelIndex& index) { return !index.data(kDataRole).isValid(); }
    /// Empty for a group.
    static VantorPanelData dataOf(const QModelIndex& index);
    /// Null for a group, and for an item that has outlived its node.
    static MObject nodeOf(const QModelIndex& index);
    void store(QStandardItem& item, const VantorPanelData& data) const;

    // VantorPanelDrag.cpp
    QStringList mimeTypes() const override { return {"text/plain"}; }
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    int m_iDataType;
    // Qt announces a drag through the const mimeData().
    mutable KeptPlug m_DraggedPlug;
    /// The pin-data type of that output; 0 after the drop.
    mutable unsigned m_DraggedOutDataId = 0;
};

/// Shows the nodes whose text matches, and the groups above them.
class VantorPanelFilterProxyModel : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
