/*
 * Keeps a VantorPanelData in a node's item as a QVariant under kDataRole and takes an item without
 * one for a group. The filter proxy walks the same tree to decide which rows show.
 */
#include "ui/panel/VantorPanelModel.h"

// Qt's record of a meta-type points into this library, so it must not outlast the model. That rules out
// Q_DECLARE_METATYPE, which registers for good.
VantorPanelModel::VantorPanelModel() : m_iDataType(qRegisterMetaType<VantorPanelData>("VantorPanelData")) {}

VantorPanelModel::~VantorPanelModel()
{
    // The items' variants need the registered type to destroy their contents, so they have to go
    // before it is unregistered.
    clear();
    QMetaType::unregisterType(m_iDataType);
}

VantorPanelData VantorPanelModel::dataOf(const QModelIndex& index)
{
    const QVariant value = index.data(kDataRole);
    return value.isValid() ? *static_cast<const VantorPanelData*>(value.constData()) : VantorPanelData();
}

MObject VantorPanelModel::nodeOf(const QModelIndex& index)
{
    const MObjectHandle node = dataOf(index).node;
    return node.isValid() ? node.object() : MObject();
}

void VantorPanelModel::store(QStandardItem& item, const VantorPanelData& data) const
{
    item.setData(QVariant(m_iDataType, &data), kDataRole);
}

bool VantorPanelFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    if (!VantorPanelModel::isGroup(index))
        return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    // A group's own text does not count: it shows if some node below it passes at whatever depth,
    // so an empty group is hidden.
    for (int row = 0; row < sourceModel()->rowCount(index); ++row) {
        if (filterAcceptsRow(row, index))
            return true;
    }
    return false;
}
