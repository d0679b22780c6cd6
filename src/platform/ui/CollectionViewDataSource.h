#pragma once

class CollectionView;
class CollectionViewCell;

// Tells a grid how many items it has and gives it the cell of an item. The grid has one section, so
// an item's index path is its index.
class CollectionViewDataSource
{
public:
    virtual int collectionViewNumberOfItemsInSection(CollectionView* collectionView, int section) = 0;
    // Takes a cell with dequeueReusableCellWithReuseIdentifier for the item and fills it.
    virtual CollectionViewCell* collectionViewCellForItemAtIndexPath(CollectionView* collectionView,
                                                                     int item) = 0;

protected:
    ~CollectionViewDataSource() = default;
};
