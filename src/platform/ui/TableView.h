#pragma once

#include "platform/ui/ReusableCells.h"
#include "platform/ui/ScrollView.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <functional>
#include <vector>

class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;

// UIKit's plain table of one section: an optional header view on top, then the rows, then an optional
// footer view. Header and footer scroll with the rows and keep their own height (the list follows when
// they change it); a view that was never given a size is 0 high, as a view of zero frame is.
//
// With a data source, only the rows in view have cells: the data source says how many rows there are
// and how high each is, and fills the cell of a row from those registered by reuse identifier; a cell
// that scrolls out of view waits, hidden, to be handed out again for another row. Each row may stand
// in a section of its own, with sectionHeaderHeight() of space above it. A tap on a cell (not on a
// child that takes taps itself, such as a button) reaches the delegate.
//
// Without a data source its owner lays rows out in the content view from rowsTop() down and tells the
// list their height. Like UIKit's plain table it draws separators for the empty rows that fill the
// frame below the last row, unless a footer view ends the list.
class TableView : public ScrollView
{
    Q_OBJECT

public:
    static constexpr int kDefaultRowHeight = 44;
    using CellFactory = std::function<TableViewCell*(QWidget* parent)>;

    explicit TableView(QWidget* parent = nullptr);

    int rowHeight() const { return rowHeight_; }
    void setRowHeight(int height);
    int sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(int height);
    int rowsHeight() const { return rowsHeight_; }
    void setRowsHeight(int height);
    QColor separatorColor() const { return separatorColor_; }
    void setSeparatorColor(const QColor& color);

    // Neither is owned; each must outlive the list or be cleared.
    TableViewDataSource* dataSource() const { return dataSource_; }
    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDelegate* delegate() const { return delegate_; }
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }

    // A later registration under the same identifier replaces the factory for new cells.
    void registerCell(const QString& identifier, CellFactory factory);
    template <typename Cell> void registerClass(const QString& identifier)
    {
        registerCell(identifier, [](QWidget* parent) { return new Cell(parent); });
    }
    // A waiting cell of the identifier (after its prepareForReuse) or a new one, at the row's frame;
    // nullptr, with a log line, when nothing is registered under the identifier.
    TableViewCell* dequeueReusableCellWithIdentifier(const QString& identifier, int row);

    // Asks the data source again for the rows and for the cells in view.
    void reloadData();
    int numberOfRowsInSection(int section = 0) const;
    // In content coordinates.
    QRect rectForRowAtIndexPath(int row) const;
    // The cell showing the row, or nullptr when the row is out of view.
    TableViewCell* cellForRowAtIndexPath(int row) const;
    // The row the cell shows, or -1.
    int indexPathForCell(const TableViewCell* cell) const;
    // In row order.
    QList<int> indexPathsForVisibleRows() const;
    QList<TableViewCell*> visibleCells() const;
    // Brings the row to the top of the frame, as far as the content allows.
    void scrollToRowAtIndexPath(int row, bool animated = false);

    QWidget* tableHeaderView() const { return header_; }
    // Adopts the view and places it above the rows, as wide as the list; an earlier header is deleted.
    void setTableHeaderView(QWidget* view);
    // Where the rows start in the content view: below the header.
    int rowsTop() const;
    QWidget* tableFooterView() const { return footer_; }
    // Adopts the view and places it below the rows, as wide as the list; an earlier footer is deleted.
    void setTableFooterView(QWidget* view);
    bool showsEmptyRowSeparators() const { return !footer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Adopts the view into the slot, letting go of the one there before.
    void adopt(QPointer<QWidget>& slot, QWidget* view);
    void layoutRows();
    void measureRows();
    void relayoutCells();
    void layoutVisibleCells();
    std::pair<int, int> rowsBetween(int top, int bottom) const;
    TableViewCell* cellFromDataSource(int row);
    void rowTapped(int row);
    void paintEmptyRowSeparators();

    int rowHeight_ = kDefaultRowHeight;
    int sectionHeaderHeight_ = 0;
    int rowsHeight_ = 0;
    QColor separatorColor_ = QColor(200, 199, 204);
    QPointer<QWidget> header_;
    QPointer<QWidget> footer_;
    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    ReusableCells<TableViewCell> cells_;
    // Where each row's section starts below rowsTop(), and after the last one where the rows end.
    std::vector<int> sectionTops_{0};
    std::vector<int> heights_;
};
