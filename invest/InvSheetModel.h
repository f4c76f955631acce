#pragma once

#include "invest/engine/InvSheet.h"

#include <QAbstractTableModel>

// The texts of the sheet's grid: row 0 is the heading row (the view's header), the
// model's rows are the grid rows 1..109. Column 1 is right-aligned. The view never
// edits: every change comes from the sheet's key handlers or from ShowSheet.
class InvSheetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Grid row (0 = heading) and column.
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    // Every cell at once, as ShowSheet fills them.
    void setAll(const InvSheet::GridTexts& texts);

private:
    InvSheet::GridTexts m_texts = InvSheet::GridTexts(InvSheet::GridRows);
};
