#pragma once

#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <QList>
#include <QObject>
#include <functional>

// The rows of a list of one kind of cell: the owner says how many rows there are, how a new cell is
// made and how a cell shows a row; the list makes cells only for the rows in view and hands a cell
// that scrolls out of view to the next row that comes in. So a cell is filled again for each row it
// shows, and whatever it connects once at making must ask the list which row it shows now. A tap
// on a row tells the selection block its number. Rows are as high as the list's row height unless a
// height block says otherwise.
class TableRows : public QObject, public TableViewDataSource, public TableViewDelegate
{
public:
    using Fill = std::function<void(TableViewCell* cell, int row)>;
    using Selected = std::function<void(int row)>;
    using HeightOf = std::function<int(int row)>;

    // Becomes the list's data source and delegate; lives as long as the list.
    TableRows(TableView* table, TableView::CellFactory make, Fill fill, Selected selected = {});

    void setHeightOf(HeightOf heightOf) { heightOf_ = std::move(heightOf); }

    // Shows that many rows in place of those shown. The list fills cells whenever it lays out (a new
    // size, a new header): change the rows and reload before anything else moves it.
    void reloadData(int count);
    int count() const { return count_; }
    // The cells in view, top down.
    template <typename Cell = TableViewCell> QList<Cell*> cells() const
    {
        QList<Cell*> shown;
        for (TableViewCell* cell : table_->visibleCells())
            shown.append(static_cast<Cell*>(cell));
        return shown;
    }

    int tableViewNumberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* tableViewCellForRowAtIndexPath(TableView* tableView, int row) override;
    int tableViewHeightForRowAtIndexPath(TableView* tableView, int row) override;
    void tableViewDidSelectRowAtIndexPath(TableView* tableView, int row) override;

private:
    TableView* table_;
    Fill fill_;
    Selected selected_;
    HeightOf heightOf_;
    int count_ = 0;
};
