/*
 * Keeps one cell per row of a TableView, all built at once. Each reload hides the old cells and
 * deletes them later, then asks cellOf_ for a new cell per row, stacks them from rowsTop() at
 * rowHeight(), and gives each a tap that calls selected_ with its row. The cells are held through
 * QPointer, so cells() leaves out any destroyed elsewhere.
 */
#include "catalogue/TableRows.h"

#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TapRecognizer.h"

TableRows::TableRows(TableView* table, CellOf cellOf, Selected selected)
    : QObject(table), table_(table), cellOf_(std::move(cellOf)), selected_(std::move(selected))
{
}

void TableRows::reloadData(int count)
{
    for (const QPointer<TableViewCell>& cell : std::as_const(cells_)) {
        if (cell) {
            cell->hide();
            cell->deleteLater();
        }
    }
    cells_.clear();
    const int height = table_->rowHeight();
    const int width = table_->width();
    for (int row = 0; row < count; ++row) {
        TableViewCell* cell = cellOf_(row, table_->contentView());
        cell->setGeometry(0, table_->rowsTop() + row * height, width, height);
        cell->show();
        new TapRecognizer(cell, [this, row] { selected_(row); });
        cells_.append(cell);
    }
    // Tells the table how tall the rows are: 5 rows at 44 points give 220.
    table_->setRowsHeight(count * height);
}

QList<TableViewCell*> TableRows::cells() const
{
    QList<TableViewCell*> shown;
    for (const QPointer<TableViewCell>& cell : cells_) {
        if (cell)
            shown.append(cell);
    }
    return shown;
}
