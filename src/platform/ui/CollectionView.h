#pragma once

#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/ReusableCells.h"
#include "platform/ui/ScrollView.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class CollectionViewCell;
class CollectionViewDataSource;
class CollectionViewDelegate;

// UIKit's collection view with a flow layout, for a vertical grid of one section: an optional header
// view across the top, then the items. Only the items in view have cells: the data source fills them
// from cells registered by reuse identifier, and a cell that scrolls out of view waits, hidden, to be
// handed out again for another item of its identifier. A tap on a cell (not on a child that takes taps
// itself, such as a button) reaches the delegate.
class CollectionView : public ScrollView
{
    Q_OBJECT

public:
    enum class ScrollPosition { Top, CenteredVertically, Bottom };
    // Builds a cell at the item's frame, as a child of the parent.
    using CellFactory = std::function<CollectionViewCell*(const QRect& frame, QWidget* parent)>;

    CollectionView(const QRect& frame, const CollectionViewFlowLayout& layout, QWidget* parent = nullptr);

    const CollectionViewFlowLayout& collectionViewLayout() const { return layout_; }
    // Lays the grid out again on the new layout.
    void setCollectionViewLayout(const CollectionViewFlowLayout& layout);

    // Neither is owned; each must outlive the grid or be cleared.
    CollectionViewDataSource* dataSource() const { return dataSource_; }
    void setDataSource(CollectionViewDataSource* dataSource) { dataSource_ = dataSource; }
    CollectionViewDelegate* delegate() const { return delegate_; }
    void setDelegate(CollectionViewDelegate* delegate) { delegate_ = delegate; }

    // A later registration under the same identifier replaces the factory for new cells.
    void registerCell(const QString& identifier, CellFactory factory);
    template <typename Cell> void registerClass(const QString& identifier)
    {
        registerCell(identifier, [](const QRect& frame, QWidget* parent) { return new Cell(frame, parent); });
    }
    // A waiting cell of the identifier (after its prepareForReuse) or a new one, at the item's frame;
    // nullptr, with a log line, when nothing is registered under the identifier.
    CollectionViewCell* dequeueReusableCellWithReuseIdentifier(const QString& identifier, int item);

    QWidget* headerView() const { return header_; }
    // Adopts the view and lays it across the top at the layout's header height; an earlier header
    // view is deleted.
    void setHeaderView(QWidget* view);

    // Asks the data source again for the number of items and for the cells in view.
    void reloadData();
    int numberOfItemsInSection(int section = 0) const;
    // In content coordinates, rounded to whole points.
    QRect frameForItem(int item) const;
    // The cell showing the item, or nullptr when the item is out of view.
    CollectionViewCell* cellForItemAtIndexPath(int item) const;
    // The item the cell shows, or -1.
    int indexPathForCell(const CollectionViewCell* cell) const;
    // In item order.
    QList<int> indexPathsForVisibleItems() const;
    QList<CollectionViewCell*> visibleCells() const;
    // Brings the item to the top, the middle or the bottom of the frame, within the content.
    void scrollToItemAtIndexPath(int item, ScrollPosition position, bool animated);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    void layoutVisibleCells();
    CollectionViewCell* cellFromDataSource(int item);
    void layoutHeader();
    void itemTapped(int item);

    CollectionViewFlowLayout layout_;
    QPointer<QWidget> header_;
    CollectionViewDataSource* dataSource_ = nullptr;
    CollectionViewDelegate* delegate_ = nullptr;
    ReusableCells<CollectionViewCell> cells_;
    int itemCount_ = 0;
    int laidOutWidth_ = 0;
};
