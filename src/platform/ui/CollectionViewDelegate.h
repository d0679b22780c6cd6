#pragma once

class CollectionView;

// Hears which item of a grid the user tapped. Scrolling is reported by the grid's own signals
// (didScroll, willBeginDragging, ...), which it has as a scroll view.
class CollectionViewDelegate
{
public:
    virtual void collectionViewDidSelectItemAtIndexPath(CollectionView* collectionView, int item) = 0;

protected:
    ~CollectionViewDelegate() = default;
};
