#pragma once

class TableView;
class TableViewCell;

// Tells a list how many rows it has, how high each is and gives it the cell of a row. The list has
// one section, so a row's index path is its index.
class TableViewDataSource
{
public:
    virtual int tableViewNumberOfRowsInSection(TableView* tableView, int section) = 0;
    // Takes a cell with dequeueReusableCellWithIdentifier for the row and fills it.
    virtual TableViewCell* tableViewCellForRowAtIndexPath(TableView* tableView, int row) = 0;
    // The list's rowHeight() unless a data source says otherwise.
    virtual int tableViewHeightForRowAtIndexPath(TableView* tableView, int row);

protected:
    ~TableViewDataSource() = default;
};
