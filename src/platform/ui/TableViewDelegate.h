#pragma once

class TableView;

// Hears which row of a list the user tapped. Scrolling is reported by the list's own signals
// (didScroll, willBeginDragging, ...), which it has as a scroll view.
class TableViewDelegate
{
public:
    virtual void tableViewDidSelectRowAtIndexPath(TableView* tableView, int row) = 0;

protected:
    ~TableViewDelegate() = default;
};
