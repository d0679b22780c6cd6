#include "platform/ui/CollectionView.h"

#include "platform/foundation/Log.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/TapRecognizer.h"

#include <algorithm>
#include <cmath>

namespace {
const QString kSelectionName = QStringLiteral("collectionViewSelection");

// Edges rounded, not the size, so that neighbours neither overlap nor leave a gap between them.
QRect wholePoints(const QRectF& frame)
{
    return QRect(QPoint(qRound(frame.left()), qRound(frame.top())),
                 QPoint(qRound(frame.right()) - 1, qRound(frame.bottom()) - 1));
}
} // namespace

CollectionView::CollectionView(const QRect& frame, const CollectionViewFlowLayout& layout, QWidget* parent)
    : ScrollView(parent), layout_(layout)
{
    setObjectName(QStringLiteral("collectionView"));
    setGeometry(frame);
    connect(this, &ScrollView::didScroll, this, &CollectionView::layoutVisibleCells);
    relayout();
}

void CollectionView::setCollectionViewLayout(const CollectionViewFlowLayout& layout)
{
    layout_ = layout;
    relayout();
}

void CollectionView::registerCell(const QString& identifier, CellFactory factory)
{
    factories_.insert(identifier, std::move(factory));
}

CollectionViewCell* CollectionView::dequeueReusableCellWithReuseIdentifier(const QString& identifier,
                                                                           int item)
{
    const QRect frame = frameForItem(item);
    QList<CollectionViewCell*>& waiting = reusable_[identifier];
    if (!waiting.isEmpty()) {
        CollectionViewCell* cell = waiting.takeLast();
        cell->prepareForReuse();
        cell->setGeometry(frame);
        return cell;
    }
    const auto factory = factories_.constFind(identifier);
    if (factory == factories_.cend()) {
        Log::write(QStringLiteral("no cell registered under \"%1\"").arg(identifier));
        return nullptr;
    }
    CollectionViewCell* cell = (*factory)(frame, contentView());
    cell->setReuseIdentifier(identifier);
    adopt(cell);
    return cell;
}

void CollectionView::setHeaderView(QWidget* view)
{
    if (header_ && header_ != view) {
        header_->hide();
        header_->deleteLater();
    }
    header_ = view;
    if (!view)
        return;
    if (view->parentWidget() != contentView())
        view->setParent(contentView());
    layoutHeader();
    view->show();
}

void CollectionView::reloadData()
{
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
    const auto found = visible_.find(item);
    return found == visible_.end() ? nullptr : found->second;
}

int CollectionView::indexPathForCell(const CollectionViewCell* cell) const
{
    for (const auto& [item, shown] : visible_) {
        if (shown == cell)
            return item;
    }
    return -1;
}

QList<int> CollectionView::indexPathsForVisibleItems() const
{
    QList<int> items;
    for (const auto& entry : visible_)
        items.append(entry.first);
    return items;
}

QList<CollectionViewCell*> CollectionView::visibleCells() const
{
    QList<CollectionViewCell*> cells;
    for (const auto& entry : visible_)
        cells.append(entry.second);
    return cells;
}

void CollectionView::scrollToItemAtIndexPath(int item, ScrollPosition position, bool animated)
{
    const QRect frame = frameForItem(item);
    int y = frame.top() - contentInset().top();
    if (position == ScrollPosition::CenteredVertically)
        y = frame.center().y() - height() / 2;
    else if (position == ScrollPosition::Bottom)
        y = frame.bottom() + 1 + contentInset().bottom() - height();
    y = std::clamp(y, minimumContentOffset().y(), maximumContentOffset().y());
    setContentOffset(QPoint(contentOffset().x(), y), animated);
}

void CollectionView::resizeEvent(QResizeEvent* event)
{
    ScrollView::resizeEvent(event);
    if (width() != laidOutWidth_)
        relayout();
    else
        layoutVisibleCells();
}

// Every cell goes back to waiting and the cells in view are asked for again, at the current width.
void CollectionView::relayout()
{
    for (const auto& entry : visible_)
        enqueue(entry.second);
    visible_.clear();
    laidOutWidth_ = width();
    setContentSize(QSize(width(), static_cast<int>(std::ceil(layout_.contentHeight(itemCount_, width())))));
    layoutHeader();
    layoutVisibleCells();
}

void CollectionView::layoutVisibleCells()
{
    const int top = contentOffset().y();
    const auto [first, last] = layout_.itemsBetween(top, top + height(), itemCount_, width());
    for (auto entry = visible_.begin(); entry != visible_.end();) {
        if (entry->first >= first && entry->first < last) {
            ++entry;
            continue;
        }
        enqueue(entry->second);
        entry = visible_.erase(entry);
    }
    if (!dataSource_)
        return;
    for (int item = first; item < last; ++item) {
        if (!visible_.count(item))
            showCell(item);
    }
}

void CollectionView::showCell(int item)
{
    CollectionViewCell* cell = dataSource_->collectionViewCellForItemAtIndexPath(this, item);
    if (!cell)
        return;
    adopt(cell);
    cell->setGeometry(frameForItem(item));
    cell->show();
    visible_[item] = cell;
}

void CollectionView::enqueue(CollectionViewCell* cell)
{
    cell->hide();
    reusable_[cell->reuseIdentifier()].append(cell);
}

// A cell the data source built itself, rather than dequeued, joins the grid all the same.
void CollectionView::adopt(CollectionViewCell* cell)
{
    if (cell->parentWidget() != contentView())
        cell->setParent(contentView());
    if (cell->findChild<TapRecognizer*>(kSelectionName, Qt::FindDirectChildrenOnly))
        return;
    auto* selection = new TapRecognizer(cell, [this, cell] { cellTapped(cell); });
    selection->setObjectName(kSelectionName);
}

void CollectionView::cellTapped(const CollectionViewCell* cell)
{
    const int item = indexPathForCell(cell);
    if (item >= 0 && delegate_)
        delegate_->collectionViewDidSelectItemAtIndexPath(this, item);
}

void CollectionView::layoutHeader()
{
    if (header_)
        header_->setGeometry(wholePoints(layout_.headerFrame(width())));
}
