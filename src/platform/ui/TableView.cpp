/*
 * A scroll view listing the rows of one section. reloadData measures the rows into sectionTops_
 * and heights_, which the row frames and rowsBetween read. layoutRows places the header and footer
 * and sets the content size, then gives cells_ the rows in view. cells_ works through three
 * callbacks: the row frame, the data source's cell and the tap handler. Scrolling and resizing lay
 * out the visible cells again. A filter on the content view paints the empty-row separators and
 * follows height changes of the header and footer.
 */
#include "platform/ui/TableView.h"

#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace {
// Separators start at the cells' text inset, as UIKit's do.
constexpr int kSeparatorInset = 15;
} // namespace

int TableViewDataSource::tableViewHeightForRowAtIndexPath(TableView* tableView, int)
{
    return tableView->rowHeight();
}

TableView::TableView(QWidget* parent)
    : ScrollView(parent), cells_(contentView(), {[this](int row) { return rectForRowAtIndexPath(row); },
                                                 [this](int row) { return cellFromDataSource(row); },
                                                 [this](int row) { rowTapped(row); }})
{
    setObjectName(QStringLiteral("tableView"));
    setBackgroundColor(Qt::white);
    // Lets eventFilter see the content view's paint events for the separators.
    contentView()->installEventFilter(this);
    connect(this, &ScrollView::didScroll, this, &TableView::layoutVisibleCells);
    // Sets an initial content size for an empty list.
    layoutRows();
}

void TableView::setRowHeight(int height)
{
    // At least 1, so the separator loop, which steps by this height, always moves forward.
    rowHeight_ = std::max(1, height);
    contentView()->update();
}

void TableView::setSectionHeaderHeight(int height)
{
    // sectionTops_ takes the new height in only at the next reloadData.
    sectionHeaderHeight_ = std::max(0, height);
}

void TableView::setRowsHeight(int height)
{
    // For owners that lay out their own rows; the next reloadData replaces the value with the
    // measured total.
    rowsHeight_ = std::max(0, height);
    layoutRows();
}

void TableView::setSeparatorColor(const QColor& color)
{
    separatorColor_ = color;
    contentView()->update();
}

// A row's cell is built at its row's frame, as a grid's is.
void TableView::registerCell(const QString& identifier, CellFactory factory)
{
    // The factory is moved into the wrapper, which places each new cell at its row's frame before
    // handing it back.
    cells_.registerCell(identifier, [factory = std::move(factory)](const QRect& frame, QWidget* parent) {
        TableViewCell* cell = factory(parent);
        cell->setGeometry(frame);
        return cell;
    });
}

TableViewCell* TableView::dequeueReusableCellWithIdentifier(const QString& identifier, int row)
{
    return cells_.dequeue(identifier, row);
}

void TableView::reloadData()
{
    cells_.enqueueAll();
    // Measuring comes first because layoutRows reads rowsHeight_ and the visible-row search reads
    // sectionTops_.
    measureRows();
    layoutRows();
}

// The heights are asked for once per reload, so that scrolling finds its rows by a search.
void TableView::measureRows()
{
    // No data source or a negative count gives 0 rows.
    const int count = dataSource_ ? std::max(0, dataSource_->tableViewNumberOfRowsInSection(this, 0)) : 0;
    heights_.assign(count, 0);
    // One entry more than the rows, for where the last one ends. With heights 44 and 60 and a
    // section header of 10, the entries are 0, 54 and 124, and rowsHeight_ becomes 124.
    sectionTops_.assign(count + 1, 0);
    for (int row = 0; row < count; ++row) {
        heights_[row] = std::max(0, dataSource_->tableViewHeightForRowAtIndexPath(this, row));
        sectionTops_[row + 1] = sectionTops_[row] + sectionHeaderHeight_ + heights_[row];
    }
    // back() always exists, since the vector has at least one entry.
    rowsHeight_ = sectionTops_.back();
}

int TableView::numberOfRowsInSection(int section) const
{
    return section == 0 ? static_cast<int>(heights_.size()) : 0;
}

QRect TableView::rectForRowAtIndexPath(int row) const
{
    if (row < 0 || row >= numberOfRowsInSection())
        return {};
    // With a 100-high header view and the example above, row 1 starts at 100 + 54 + 10 = 164 and
    // is 60 high.
    return {0, rowsTop() + sectionTops_[row] + sectionHeaderHeight_, width(), heights_[row]};
}

TableViewCell* TableView::cellForRowAtIndexPath(int row) const
{
    return cells_.cellAt(row);
}

int TableView::indexPathForCell(const TableViewCell* cell) const
{
    return cells_.indexOf(cell);
}

QList<int> TableView::indexPathsForVisibleRows() const
{
    return cells_.indexes();
}

QList<TableViewCell*> TableView::visibleCells() const
{
    return cells_.cells();
}

void TableView::scrollToRowAtIndexPath(int row, bool animated)
{
    // Subtracts the section header so it stays in view. An out-of-range row gives an empty rect
    // with top 0, which the clamp keeps inside the content.
    const int y = rectForRowAtIndexPath(row).top() - sectionHeaderHeight_;
    setContentOffset(
        QPoint(contentOffset().x(), std::clamp(y, minimumContentOffset().y(), maximumContentOffset().y())),
        animated);
}

void TableView::setTableHeaderView(QWidget* view)
{
    adopt(header_, view);
}

void TableView::setTableFooterView(QWidget* view)
{
    adopt(footer_, view);
}

void TableView::adopt(QPointer<QWidget>& slot, QWidget* view)
{
    // Adopting the view already in the slot does not delete it.
    if (slot && slot != view) {
        slot->removeEventFilter(this);
        slot->hide();
        slot->deleteLater();
    }
    slot = view;
    if (slot) {
        // A bare `new QWidget` is 640 by 480 until someone sizes it.
        if (!slot->testAttribute(Qt::WA_Resized))
            slot->resize(width(), 0);
        slot->setParent(contentView());
        slot->installEventFilter(this);
        slot->show();
    }
    layoutRows();
}

int TableView::rowsTop() const
{
    return header_ ? header_->height() : 0;
}

void TableView::resizeEvent(QResizeEvent* event)
{
    ScrollView::resizeEvent(event);
    layoutRows();
}

void TableView::layoutRows()
{
    const int rowsBottom = rowsTop() + rowsHeight_;
    const int footerHeight = footer_ ? footer_->height() : 0;
    if (header_)
        header_->setGeometry(0, 0, width(), header_->height());
    if (footer_)
        footer_->setGeometry(0, rowsBottom, width(), footerHeight);
    // The content ends below the footer; the rows alone end at rowsBottom.
    setContentSize(QSize(width(), rowsBottom + footerHeight));
    contentView()->update();
    relayoutCells();
}

// The header or the width may have moved the rows.
void TableView::relayoutCells()
{
    cells_.placeShownCells();
    layoutVisibleCells();
}

void TableView::layoutVisibleCells()
{
    const int top = contentOffset().y();
    // The band runs from the scroll offset down one frame height.
    const auto [first, last] = rowsBetween(top, top + height());
    cells_.showRange(first, last);
}

// The rows whose sections reach into the band from top to bottom (content coordinates), as
// [first, last).
std::pair<int, int> TableView::rowsBetween(int top, int bottom) const
{
    const int count = numberOfRowsInSection();
    const auto begin = sectionTops_.begin();
    // The last section start at or above the band's top. With starts 0, 54 and 124 and a top of
    // 60, upper_bound finds 124 at index 2, so first is 1.
    const int first = static_cast<int>(std::upper_bound(begin, begin + count, top - rowsTop()) - begin) - 1;
    // Only the first count starts are searched, so a band past the last start gives count. With a
    // bottom of 54, the result is 1 and row 1 is excluded, since it starts exactly at the bottom.
    const int last = static_cast<int>(std::lower_bound(begin, begin + count, bottom - rowsTop()) - begin);
    // With no rows, first clamps from -1 to 0 and last is 0, which gives an empty range.
    return {std::max(0, first), std::min(count, last)};
}

TableViewCell* TableView::cellFromDataSource(int row)
{
    return dataSource_ ? dataSource_->tableViewCellForRowAtIndexPath(this, row) : nullptr;
}

void TableView::rowTapped(int row)
{
    if (delegate_)
        delegate_->tableViewDidSelectRowAtIndexPath(this, row);
}

bool TableView::eventFilter(QObject* watched, QEvent* event)
{
    // Filters see the event before the content view's own paint handler runs, so these lines are
    // drawn first.
    if (watched == contentView() && event->type() == QEvent::Paint && showsEmptyRowSeparators())
        paintEmptyRowSeparators();
    // A header or footer that changes its height moves what lies below it.
    const bool headerOrFooter = watched == header_ || watched == footer_;
    // Only a height change moves the rows; width changes are ignored here.
    if (headerOrFooter && event->type() == QEvent::Resize &&
        static_cast<QResizeEvent*>(event)->oldSize().height() != static_cast<QWidget*>(watched)->height())
        layoutRows();
    return ScrollView::eventFilter(watched, event);
}

void TableView::paintEmptyRowSeparators()
{
    QPainter painter(contentView());
    painter.setPen(separatorColor_);
    // The separators fill at least the frame, even when the content is shorter.
    const int bottom = std::max(contentSize().height(), height());
    // Starts one row height below the last row and draws each line one pixel above its row
    // boundary. With rowsTop 0, rowsHeight 88 and rowHeight 44, the lines are at 131, 175 and so
    // on down to bottom.
    for (int y = rowsTop() + rowsHeight_ + rowHeight_; y <= bottom; y += rowHeight_)
        painter.drawLine(kSeparatorInset, y - 1, contentView()->width(), y - 1);
}
