#include "invest/InvSheetModel.h"

int InvSheetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : InvSheet::GridRows - 1;
}

int InvSheetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : InvSheet::TableCols;
}

QVariant InvSheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row() + 1, index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (index.column() == 1 ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

QVariant InvSheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= InvSheet::TableCols)
        return {};
    if (role == Qt::DisplayRole)
        return text(0, section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignLeft);
    return {};
}

Qt::ItemFlags InvSheetModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QString InvSheetModel::text(int row, int col) const
{
    if (row < 0 || row >= InvSheet::GridRows || col < 0 || col >= InvSheet::TableCols)
        return {};
    return m_texts[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void InvSheetModel::setText(int row, int col, const QString& text)
{
    if (row < 0 || row >= InvSheet::GridRows || col < 0 || col >= InvSheet::TableCols)
        return;
    m_texts[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
    if (row == 0) {
        Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
    } else {
        const QModelIndex i = index(row - 1, col);
        Q_EMIT dataChanged(i, i, {Qt::DisplayRole});
    }
}

void InvSheetModel::setAll(const InvSheet::GridTexts& texts)
{
    // One change notice for the whole area rather than a reset, which would lose the
    // view's current cell.
    m_texts = texts;
    m_texts.resize(InvSheet::GridRows);
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, InvSheet::TableCols - 1);
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, InvSheet::TableCols - 1), {Qt::DisplayRole});
}
