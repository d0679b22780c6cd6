#pragma once

#include "catalogue/ProductListQuery.h"
#include "catalogue/XYRebatesModel.h"
#include "kit/SuperViewController.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "service/XYNetworkAPI.h"

#include <QList>

class CollectionView;
class JsonValue;
class PagedList;
class ProductListHeadBar;
class ProductSiftPanel;

// The goods found for a keyword in the Taobao search, page after page: its own head bar with the
// keyword, a sort bar, the filter panel, and the goods as a two-column grid or as rows. A keyword
// submitted on a search screen opened from a product list ("tongzhi") starts every product list
// afresh with that keyword and the first sort.
class ProductListViewController : public SuperViewController,
                                  public CollectionViewDataSource,
                                  public CollectionViewDelegate
{
    Q_OBJECT

public:
    static inline const QString kKeywordNotification = QStringLiteral("tongzhi");
    static inline const QString kNotFoundText = QStringLiteral("很抱歉，没有找到该类产品~");

    ~ProductListViewController() override;

    // The keyword.
    QString searchTitle() const { return query_.searchTitle; }
    void setSearchTitle(const QString& title) { query_.searchTitle = title; }
    // A category word put before the keyword; empty for none.
    QString categoryID() const { return query_.categoryID; }
    void setCategoryID(const QString& word) { query_.categoryID = word; }
    // 1 when a search screen opened it, else 0.
    int type() const { return type_; }
    void setType(int type) { type_ = type; }

    const ProductListQuery& query() const { return query_; }
    ProductListHeadBar* headView() const { return headView_; }
    ProductSiftPanel* sortView() const { return sortView_; }
    CollectionView* collectionView() const { return collectionView_; }
    PagedList* pages() const { return pages_; }
    // True while the goods show as rows.
    bool showsRows() const { return showsRows_; }

    int collectionViewNumberOfItemsInSection(CollectionView* collectionView, int section) override;
    CollectionViewCell* collectionViewCellForItemAtIndexPath(CollectionView* collectionView,
                                                             int item) override;
    void collectionViewDidSelectItemAtIndexPath(CollectionView* collectionView, int item) override;

protected:
    void viewDidLoad() override;
    void initNavView() override;
    void viewDidDisappear(bool animated) override;
    void LeftBtnMethod() override;

private:
    void initCollectionView();
    void loadProductListMethod();
    void sendPage(int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure);
    void showRows(const QList<JsonValue>& rows, bool replace);
    void ToClickMethod(int tag);
    void toggleForm();
    void siftConfirmed();
    void closeSiftPanel();
    void tongzhi(const QString& keyword);
    void resetHeadLook();
    void OnTapTitleView();
    void closeBtnMethod();
    void pushSearch();
    void applyLayout();

    ProductListQuery query_;
    int type_ = 0;
    bool showsRows_ = false;
    QList<XYRebatesModel> dataArray_;
    ProductListHeadBar* headView_ = nullptr;
    ProductSiftPanel* sortView_ = nullptr;
    CollectionView* collectionView_ = nullptr;
    PagedList* pages_ = nullptr;
};
