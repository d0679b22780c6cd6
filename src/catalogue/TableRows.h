#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class TableView;
class TableViewCell;

// The rows of a list a few pages long, all made at once: every reload replaces them with one cell per
// row, laid one under the other at the list's row height, and a tap on a row tells the selection block
// its number.
class TableRows : public QObject
{
public:
    using CellOf = std::function<TableViewCell*(int row, QWidget* parent)>;
    using Selected = std::function<void(int row)>;

    TableRows(TableView* table, CellOf cellOf, Selected selected);

    void reloadData(int count);
    QList<TableViewCell*> cells() const;

private:
    QPointer<TableView> table_;
    CellOf cellOf_;
    Selected selected_;
    QList<QPointer<TableViewCell>> cells_;
};
