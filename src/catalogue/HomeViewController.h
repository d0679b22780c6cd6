#pragma once

#include "catalogue/BannerModel.h"
#include "catalogue/MenuCellClickDelegate.h"
#include "catalogue/MenuModel.h"
#include "catalogue/QJSlideButtonView.h"
#include "catalogue/XYFindGoodsCellClickDelegate.h"
#include "catalogue/XYFindGoodsView.h"
#include "catalogue/XYQuickMenuView.h"
#include "catalogue/XYRebatesModel.h"
#include "kit/SuperViewController.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/ToTopButton.h"
#include "service/XYNetworkAPI.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class HomeViewControllerRefreshDelegate;
class JsonValue;
class PagedList;

// The home tab: one two-column goods grid under a header of the banner, the quick menu, the
// find-goods block and two section bars. The category title bar floats over the top once the header
// has scrolled away; choosing a category there reloads the grid from its first page.
class HomeViewController : public SuperViewController,
                           public CollectionViewDataSource,
                           public CollectionViewDelegate,
                           public MenuCellClickDelegate,
                           public XYFindGoodsCellClickDelegate
{
    Q_OBJECT

public:
    static constexpr int kBannerHeight = 160;
    static constexpr int kDefaultIconHeight = 90;
    static constexpr int kDefaultFindGoodsHeight = 390;
    // The banner and the two section bars.
    static constexpr int kFixedHeaderHeight = 232;
    // Scrolled past the to-top threshold this far, going back up shows the to-top button.
    static constexpr int kToTopDistance = 350;
    static constexpr int kMoreMenuHeight = 90;
    static inline const QString kSearchPrompt = QStringLiteral("复制商品标题 拿返利");

    HomeViewController();

    // The height of the grid's header for these piece heights.
    static int collectHeaderHeight(int iconHeight, int findGoodsHeight);
    // A height setting stored at start-up, read as its text and rounded; the fallback when missing.
    static int storedHeight(const QString& key, int fallback);

    void setDelegate(HomeViewControllerRefreshDelegate* delegate) { delegate_ = delegate; }

    CollectionView* collectionView() const { return collectionView_; }
    Carousel* headView() const { return headView_; }
    XYQuickMenuView* menuView() const { return menuView_; }
    XYFindGoodsView* findView() const { return findView_; }
    // The category title bar (named apart from the screen's title text).
    QJSlideButtonView* titleBar() const { return title_; }
    ToTopButton* toTopImage() const { return toTopImage_; }
    const QList<XYRebatesModel>& dataArray() const { return dataArray_; }
    const QList<BannerModel>& BannerDataArray() const { return BannerDataArray_; }
    const QList<MenuModel>& menuModelArray() const { return menuModelArray_; }
    const QStringList& categoryIdArray() const { return categoryIdArray_; }
    QString categoryId() const { return categoryId_; }
    int requestCount() const { return requestCount_; }
    int collectHeaderViewH() const { return collectHeaderViewH_; }
    int addHeight() const { return addHeight_; }
    PagedList* goodsList() const { return goodsList_; }

    int collectionViewNumberOfItemsInSection(CollectionView* collectionView, int section) override;
    CollectionViewCell* collectionViewCellForItemAtIndexPath(CollectionView* collectionView,
                                                             int item) override;
    void collectionViewDidSelectItemAtIndexPath(CollectionView* collectionView, int item) override;
    void OnTapMenuView(int index) override;
    void OnTapGoodsView(int index) override;
    void SmartJumpVCMethod(const QString& name, const QString& url, const QString& UIIdentifier);
    void cycleScrollViewDidSelectItemAtIndex(int index);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // The first screen of its tab has nothing to go back to; setupNav fills the bar.
    void initNavView() override {}
    // The scanner.
    void LeftBtnMethod() override;

private:
    void setupNav();
    QWidget* makeSearchField();
    void RightBtnMethod();
    void OnTapTitleView();
    void loadQuickStartDataMethod();
    void loadBannerData();
    void bannerArrived(const JsonValue& reply);
    void loadCategoryNameMethod();
    void categoriesArrived(const JsonValue& reply);
    void setUpTitle(const QStringList& names, const QStringList& ids);
    void loadProductListMethod();
    void sendGoodsRequest(int page, const XYNetworkAPI::SuccessBlock& onReply,
                          const XYNetworkAPI::FailureBlock& onFailure);
    void goodsPageArrived(int rowCount);
    void countSuccess();
    void requestFailed();
    void addCollectionView();
    void addToTopButton();
    void initCollectioViewHeadViewMethod();
    void allRequestDone();
    void pullDown();
    void endHeaderRefreshing();
    void scrollViewWillBeginDragging();
    void scrollViewDidScroll();
    void pushHidingTabBar(std::unique_ptr<ViewController> screen);

    QPointer<Carousel> headView_;
    QPointer<XYQuickMenuView> menuView_;
    QPointer<XYFindGoodsView> findView_;
    QPointer<QJSlideButtonView> title_;
    QPointer<QWidget> collectionHeadView_;
    QPointer<CollectionView> collectionView_;
    QPointer<ToTopButton> toTopImage_;
    QPointer<RefreshHeader> refreshHeader_;
    PagedList* goodsList_ = nullptr;
    QList<BannerModel> BannerDataArray_;
    QStringList imageArray_;
    QList<MenuModel> menuModelArray_;
    QList<XYRebatesModel> dataArray_;
    QStringList categoryNameArray_;
    QStringList categoryIdArray_;
    QString categoryId_;
    int requestCount_ = 0;
    int iconHeight_ = kDefaultIconHeight;
    int findGoodsHeight_ = kDefaultFindGoodsHeight;
    int collectHeaderViewH_ = 0;
    int addHeight_ = 0;
    int lastContentOffset_ = 0;
    HomeViewControllerRefreshDelegate* delegate_ = nullptr;
};
