#pragma once

#include "catalogue/GoodsQuery.h"
#include "catalogue/XYRebatesModel.h"
#include "kit/SuperViewController.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "service/XYNetworkAPI.h"

#include <QList>
#include <QPointer>
class PagedList;

// One category page of the pager: a two-column grid of the home grid's tiles, paged through the
// paged-list helper, asking "act=api&ctrl=getgoods" with its category, goods type and query. The
// grid goes on screen with the first page that holds goods.
class ProductCVViewController : public SuperViewController,
                                private CollectionViewDataSource,
                                private CollectionViewDelegate
{
    Q_OBJECT

public:
    static inline const QString kRequest = QStringLiteral("act=api&ctrl=getgoods");
    static inline const QString kEmptyText = QStringLiteral("很抱歉，没有找到该类产品~");
    // Posted, without user info, when a good is opened from a grid. The tab bar needs no word of it: the
    // navigation stack hides it under the pushed details page.
    static inline const QString kPushNotification = QStringLiteral("PushNoti");

    ProductCVViewController();

    QString categoryId() const { return categoryId_; }
    void setCategoryId(const QString& categoryId) { categoryId_ = categoryId; }
    // The goods type sent as "type"; 0 sends the default 1.
    int type() const { return type_; }
    void setType(int type) { type_ = type; }
    int fromHome() const { return fromHome_; }
    void setFromHome(int fromHome) { fromHome_ = fromHome; }
    const GoodsQuery& query() const { return query_; }
    void setQuery(const GoodsQuery& query) { query_ = query; }

    // Takes the filter's choice and reloads from the first page; a grid not loaded yet asks with it
    // when it loads. Every grid takes every choice of the goods filter.
    void applyQuery(const GoodsQuery& query);
    void loadProductListMethod();

    CollectionView* collectionView() const { return collectionView_; }
    PagedList* goodsList() const { return goodsList_; }
    const QList<XYRebatesModel>& dataArray() const { return dataArray_; }
    int toDetails() const { return toDetails_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void addCollectionView();
    void sendPage(int page, const XYNetworkAPI::SuccessBlock& onReply,
                  const XYNetworkAPI::FailureBlock& onFailure);
    void showRows(const QList<JsonValue>& rows, bool replace);
    void beforeDetails();
    int collectionViewNumberOfItemsInSection(CollectionView* collectionView, int section) override;
    CollectionViewCell* collectionViewCellForItemAtIndexPath(CollectionView* collectionView,
                                                             int item) override;
    void collectionViewDidSelectItemAtIndexPath(CollectionView* collectionView, int item) override;

    QString categoryId_;
    int type_ = 0;
    int fromHome_ = 0;
    int toDetails_ = 0;
    GoodsQuery query_;
    QPointer<CollectionView> collectionView_;
    PagedList* goodsList_ = nullptr;
    QList<XYRebatesModel> dataArray_;
};
