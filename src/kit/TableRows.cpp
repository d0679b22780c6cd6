/*
 * Adapts a table view to a row count and callbacks: it registers one cell factory under a single
 * identifier and serves as both data source and delegate, filling each dequeued cell through the
 * fill block.
 */
#include "kit/TableRows.h"

namespace {
const QString kIdentifier = QStringLiteral("row");
} // namespace

TableRows::TableRows(TableView* table, TableView::CellFactory make, Fill fill, Selected selected)
    : QObject(table), table_(table), fill_(std::move(fill)), selected_(std::move(selected))
{
    table_->registerCell(kIdentifier, std::move(make));
    table_->setDataSource(this);
    table_->setDelegate(this);
}

void TableRows::reloadData(int count)
{
    // A negative count shows no rows.
    count_ = std::max(0, count);
    table_->reloadData();
}

int TableRows::tableViewNumberOfRowsInSection(TableView*, int)
{
    return count_;
}

TableViewCell* TableRows::tableViewCellForRowAtIndexPath(TableView* tableView, int row)
{
    TableViewCell* cell = tableView->dequeueReusableCellWithIdentifier(kIdentifier, row);
    fill_(cell, row);
    return cell;
}

int TableRows::tableViewHeightForRowAtIndexPath(TableView* tableView, int row)
{
    // Without a height block every row takes the table's own row height.
    return heightOf_ ? heightOf_(row) : tableView->rowHeight();
}

void TableRows::tableViewDidSelectRowAtIndexPath(TableView*, int row)
{
    if (selected_)
        selected_(row);
}
