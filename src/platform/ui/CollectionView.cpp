/*
 * A scroll view that lays out one section of items with a flow layout and shows cells only for the
 * band in view. cells_ is given three callbacks: the frame of an item, a cell from the data
 * source, and a tap that goes to the delegate. relayout hands every cell back and shows the range
 * again whenever the width or the layout changes, while a scroll only shows the new range. The
 * item count is read from the data source only in reloadData.
 */
#include "platform/ui/CollectionView.h"

#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"

#include <algorithm>
#include <cmath>

namespace {
// Edges rounded, not the size, so that neighbours neither overlap nor leave a gap between them.
QRect wholePoints(const QRectF& frame)
{
    // QRect's corner points are inclusive, hence the − 1. Frames from 0 to 106.67 and from 106.67
    // to 213.33 become 0–106 and 107–212: 107 and 106 wide, with no gap between them.
    return QRect(QPoint(qRound(frame.left()), qRound(frame.top())),
                 QPoint(qRound(frame.right()) - 1, qRound(frame.bottom()) - 1));
}
} // namespace

CollectionView::CollectionView(const QRect& frame, const CollectionViewFlowLayout& layout, QWidget* parent)
    : ScrollView(parent), layout_(layout),
      cells_(contentView(),
             {[this](int item) { return frameForItem(item); },
              [this](int item) { return cellFromDataSource(item); }, [this](int item) { itemTapped(item); }})
{
    setObjectName(QStringLiteral("collectionView"));
    setGeometry(frame);
    // Each scroll shows the cells newly in range and gives back the ones that left it.
    connect(this, &ScrollView::didScroll, this, &CollectionView::layoutVisibleCells);
    // Until reloadData is called, the count stays 0 and no cells appear.
    relayout();
}

void CollectionView::setCollectionViewLayout(const CollectionViewFlowLayout& layout)
{
    layout_ = layout;
    relayout();
}

void CollectionView::registerCell(const QString& identifier, CellFactory factory)
{
    cells_.registerCell(identifier, std::move(factory));
}

CollectionViewCell* CollectionView::dequeueReusableCellWithReuseIdentifier(const QString& identifier,
                                                                           int item)
{
    return cells_.dequeue(identifier, item);
}

void CollectionView::setHeaderView(QWidget* view)
{
    // Setting the same header again only lays it out again; a different one is hidden and deleted
    // later.
    if (header_ && header_ != view) {
        header_->hide();
        header_->deleteLater();
    }
    header_ = view;
    if (!view)
        return;
    // Placed inside the content view, so it scrolls with the items.
    if (view->parentWidget() != contentView())
        view->setParent(contentView());
    layoutHeader();
    view->show();
}

void CollectionView::reloadData()
{
    // A missing data source, or a negative count, leaves zero items.
    itemCount_ = dataSource_ ? std::max(0, dataSource_->collectionViewNumberOfItemsInSection(this, 0)) : 0;
    relayout();
}

int CollectionView::numberOfItemsInSection(int section) const
{
    return section == 0 ? itemCount_ : 0;
}

QRect CollectionView::frameForItem(int item) const
{
    return wholePoints(layout_.frameForItem(item, width()));
}

CollectionViewCell* CollectionView::cellForItemAtIndexPath(int item) const
{
    return cells_.cellAt(item);
}

int CollectionView::indexPathForCell(const CollectionViewCell* cell) const
{
    return cells_.indexOf(cell);
}

QList<int> CollectionView::indexPathsForVisibleItems() const
{
    return cells_.indexes();
}

QList<CollectionViewCell*> CollectionView::visibleCells() const
{
    return cells_.cells();
}

void CollectionView::scrollToItemAtIndexPath(int item, ScrollPosition position, bool animated)
{
    const QRect frame = frameForItem(item);
    // Top puts the item just below the top inset. Centred, an item centred at y 1000 in a 600-high
    // view gives 700. Bottom uses bottom() + 1, since QRect's bottom is inclusive.
    int y = frame.top() - contentInset().top();
    if (position == ScrollPosition::CenteredVertically)
        y = frame.center().y() - height() / 2;
    else if (position == ScrollPosition::Bottom)
        y = frame.bottom() + 1 + contentInset().bottom() - height();
    // Clamped so that scrolling to an item never goes past either end of the content.
    y = std::clamp(y, minimumContentOffset().y(), maximumContentOffset().y());
    setContentOffset(QPoint(contentOffset().x(), y), animated);
}

void CollectionView::resizeEvent(QResizeEvent* event)
{
    ScrollView::resizeEvent(event);
    // Frames depend on the width, so only a width change needs a full relayout. A height change
    // only shows a different range.
    if (width() != laidOutWidth_)
        relayout();
    else
        layoutVisibleCells();
}

// Every cell goes back to waiting and the cells in view are asked for again, at the current width.
void CollectionView::relayout()
{
    cells_.enqueueAll();
    laidOutWidth_ = width();
    // Rounded up so the last item can be scrolled fully into view.
    setContentSize(QSize(width(), static_cast<int>(std::ceil(layout_.contentHeight(itemCount_, width())))));
    layoutHeader();
    layoutVisibleCells();
}

void CollectionView::layoutVisibleCells()
{
    const int top = contentOffset().y();
    // Items between the offset and the bottom edge of the view.
    const auto [first, last] = layout_.itemsBetween(top, top + height(), itemCount_, width());
    cells_.showRange(first, last);
}

CollectionViewCell* CollectionView::cellFromDataSource(int item)
{
    // No data source gives no cell.
    return dataSource_ ? dataSource_->collectionViewCellForItemAtIndexPath(this, item) : nullptr;
}

void CollectionView::itemTapped(int item)
{
    if (delegate_)
        delegate_->collectionViewDidSelectItemAtIndexPath(this, item);
}

void CollectionView::layoutHeader()
{
    if (header_)
        header_->setGeometry(wholePoints(layout_.headerFrame(width())));
}
