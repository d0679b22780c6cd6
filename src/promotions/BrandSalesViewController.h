#pragma once

#include "catalogue/XYRebatesModel.h"
#include "kit/SuperViewController.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/CountdownLabel.h"
#include "service/XYNetworkAPI.h"

#include <QLabel>
#include <QList>
#include <QPointer>
#include <optional>

class JsonValue;
class PagedList;

// The goods of one brand sale (scene "BrandSalesVC" of the storyboard "BrandDetails"): the brand's
// banner, its highest rebate and a countdown over a two-column grid of goods paged through
// "act=api&ctrl=getgoods". The bar is clear over the banner and turns white as the grid scrolls. A
// good opens only once its sale has started.
class BrandSalesViewController : public SuperViewController,
                                 private CollectionViewDataSource,
                                 private CollectionViewDelegate
{
    Q_OBJECT
    // The brand lists live where this page cannot be seen, and set the brand through these.
    Q_PROPERTY(QString dp_id READ dp_id WRITE setDp_id)
    Q_PROPERTY(int dp_type READ dp_type WRITE setDp_type)
    Q_PROPERTY(QString dp_banner READ dp_banner WRITE setDp_banner)
    Q_PROPERTY(QString dp_rebatesBL READ dp_rebatesBL WRITE setDp_rebatesBL)
    Q_PROPERTY(QString dp_name READ dp_name WRITE setDp_name)
    Q_PROPERTY(int sort READ sort WRITE setSort)

public:
    static inline const QString kStoryboard = QStringLiteral("BrandDetails");
    static inline const QString kScene = QStringLiteral("BrandSalesVC");
    static inline const QString kRequest = QStringLiteral("act=api&ctrl=getgoods");
    static inline const QString kEmptyText = QStringLiteral("很抱歉，没有找到该类产品~");
    static constexpr int kHeaderHeight = 210;
    static constexpr int kSectionHeaderHeight = 230;
    static constexpr qreal kWhiteOffset = 130;

    BrandSalesViewController();

    QString dp_id() const { return dp_id_; }
    void setDp_id(const QString& id) { dp_id_ = id; }
    int dp_type() const { return dp_type_; }
    void setDp_type(int type) { dp_type_ = type; }
    QString dp_banner() const { return dp_banner_; }
    void setDp_banner(const QString& banner) { dp_banner_ = banner; }
    QString dp_rebatesBL() const { return dp_rebatesBL_; }
    void setDp_rebatesBL(const QString& rate) { dp_rebatesBL_ = rate; }
    QString dp_name() const { return dp_name_; }
    void setDp_name(const QString& name) { dp_name_ = name; }
    int sort() const { return sort_; }
    void setSort(int sort) { sort_ = sort; }

    void loadProductListMethod();

    CollectionView* collectionView() const { return collectionView_; }
    PagedList* goodsList() const { return goodsList_; }
    const QList<XYRebatesModel>& dataArray() const { return dataArray_; }
    QLabel* countDownLabel() const { return countDownLabel_; }
    CountdownLabel* stopWatchLabel() const { return stopWatchLabel_; }
    int toDetails() const { return toDetails_; }

protected:
    void viewDidLoad() override;
    void initNavView() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void initView();
    void buildCountdown(QWidget* strip);
    void addCollectionView();
    void attachGrid();
    void detachGrid();
    void sendPage(int page, const XYNetworkAPI::SuccessBlock& onReply,
                  const XYNetworkAPI::FailureBlock& onFailure);
    void showRows(const QList<JsonValue>& rows, bool replace);
    void scrollViewDidScroll();
    void resetBar();
    int collectionViewNumberOfItemsInSection(CollectionView* collectionView, int section) override;
    CollectionViewCell* collectionViewCellForItemAtIndexPath(CollectionView* collectionView,
                                                             int item) override;
    void collectionViewDidSelectItemAtIndexPath(CollectionView* collectionView, int item) override;

    QString dp_id_;
    int dp_type_ = 0;
    QString dp_banner_;
    QString dp_rebatesBL_;
    QString dp_name_;
    int sort_ = 0;
    int toDetails_ = 0;
    // The good whose end or start the countdown counts to: the first of page 1.
    std::optional<XYRebatesModel> TimeModel_;
    QList<XYRebatesModel> dataArray_;
    QPointer<CollectionView> collectionView_;
    PagedList* goodsList_ = nullptr;
    QPointer<QLabel> countDownLabel_;
    QPointer<CountdownLabel> stopWatchLabel_;
};
