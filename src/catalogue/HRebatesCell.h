#pragma once

#include "catalogue/XYRebatesModel.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/TableViewCell.h"

#include <QList>

class CollectionView;
class JsonValue;
class PagedList;
class XYHRebatesCell;

// An older table row that holds a whole goods grid of its own and loads its goods itself, page by
// page ("act=api&ctrl=getgoods", sort 1, type 1). No screen shows it.
class HRebatesCell : public TableViewCell, private CollectionViewDataSource, private CollectionViewDelegate
{
    Q_OBJECT

public:
    static inline const QString kRequest = QStringLiteral("act=api&ctrl=getgoods");
    static inline const QString kEmptyText = QStringLiteral("很抱歉，没有找到该类产品~");

    // Builds the grid and asks for the first page at once.
    explicit HRebatesCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    CollectionView* collectionView() const { return collectionView_; }
    const QList<XYRebatesModel>& dataArray() const { return dataArray_; }
    // The last page that arrived; 0 before the first.
    int page() const;
    void loadProductListMethod();

private:
    void addContentView();
    void showRows(const QList<JsonValue>& rows, bool replace);
    int collectionViewNumberOfItemsInSection(CollectionView* collectionView, int section) override;
    CollectionViewCell* collectionViewCellForItemAtIndexPath(CollectionView* collectionView,
                                                             int item) override;
    void collectionViewDidSelectItemAtIndexPath(CollectionView* collectionView, int item) override;
    // Fills the tile's texts straight from the good: the price as the service wrote it and the rebate
    // from "returnfb".
    static void fill(XYHRebatesCell* cell, const XYRebatesModel& model);

    CollectionView* collectionView_ = nullptr;
    PagedList* pages_ = nullptr;
    QList<XYRebatesModel> dataArray_;
};
