#pragma once

#include "catalogue/ShopListModel.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QList>
#include <QPointer>

class JsonValue;

// One category page of the mall rebates: the category's malls, three to a row, from
// "act=api&ctrl=getmallalliance", asked for once when the page first shows. A tapped mall opens its
// page in the in-app browser, when its address is a web address.
class ShopRebatesCVController : public ViewController,
                                private CollectionViewDataSource,
                                private CollectionViewDelegate
{
    Q_OBJECT

public:
    static inline const QString kRequest = QStringLiteral("act=api&ctrl=getmallalliance");

    QString categoryId() const { return categoryId_; }
    void setCategoryId(const QString& categoryId) { categoryId_ = categoryId; }
    // The grid's height.
    qreal VCheight() const { return VCheight_; }
    void setVCheight(qreal height) { VCheight_ = height; }

    CollectionView* collectionView() const { return collectionView_; }
    const QList<ShopListModel>& dataArray() const { return dataArray_; }
    void loadProductListMethod();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void mallsArrived(const JsonValue& reply);
    int collectionViewNumberOfItemsInSection(CollectionView* collectionView, int section) override;
    CollectionViewCell* collectionViewCellForItemAtIndexPath(CollectionView* collectionView,
                                                             int item) override;
    void collectionViewDidSelectItemAtIndexPath(CollectionView* collectionView, int item) override;

    QString categoryId_;
    qreal VCheight_ = 0;
    QPointer<CollectionView> collectionView_;
    QList<ShopListModel> dataArray_;
};
