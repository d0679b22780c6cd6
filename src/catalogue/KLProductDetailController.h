#pragma once

#include "catalogue/KLAPIProductsTool.h"
#include "catalogue/KLProductDetailHeaderView.h"
#include "catalogue/KLProductDetailHeaderViewDelegate.h"
#include "catalogue/KLProductDetailModel.h"
#include "kit/SuperViewController.h"
#include "platform/ui/TableView.h"

#include <QPointer>
#include <QRect>
#include <optional>

// The coupon goods detail page: the goods pictures, title, prices and coupon over a tool bar that
// leads to the online service, the coupon's page and the buy page. It stays empty until the service
// has sent the goods. The tool bar lies along the bottom of the page's view, so that it comes and goes,
// and takes the swipe back, as the page does.
class KLProductDetailController : public SuperViewController, public KLProductDetailHeaderViewDelegate
{
    Q_OBJECT

public:
    // The tool bar's two coloured buttons, told apart by these tags.
    enum ToolButtonTag { kCouponButtonTag = 1, kBuyButtonTag = 2 };

    static constexpr int kToolViewHeight = 44;
    // The table leaves this much of the window's height to the bars above it and the tool bar.
    static constexpr int kTableHeightInset = 109;

    // The service's goods id to show; set before the page is shown.
    QString gid() const { return gid_; }
    void setGid(const QString& gid) { gid_ = gid; }
    // Kept as the opener gives them; the page shows the goods' own coupon.
    QString couponUrl() const { return couponUrl_; }
    void setCouponUrl(const QString& couponUrl) { couponUrl_ = couponUrl; }
    QString couponDes() const { return couponDes_; }
    void setCouponDes(const QString& couponDes) { couponDes_ = couponDes; }

    // The goods, once the service has sent them.
    const std::optional<KLProductDetailModel>& model() const { return model_; }
    TableView* tabelView() const { return tabelView_; }
    KLProductDetailHeaderView* headerView() const { return headerView_; }
    QWidget* toolView() const { return toolView_; }

    // Shows the progress HUD and asks the service for the goods.
    void apiRequestDetailWithGoodId(const QString& goodsId);
    // The tool bar's coupon and buy buttons.
    void buyRightNow(int tag);
    // Does what the coupon button does.
    void couponViewOnClicked() override;

    // "领…券" with the coupon's amount, or "暂无券领" for goods without a coupon.
    static QString couponButtonTitle(const KLProductDetailModel& model);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void didReceiveDetail(const KLAPIProductsTool::ModelOrMessage<KLProductDetailModel>& result);
    void didFailDetail();
    void initializedSubviews();
    void setUpToolView();
    void placeToolView();
    void addToolButton(int tag, const QString& title, const QColor& background, const QRect& frame);
    void openContactService();
    void openCoupon();
    void presentInNavigation(std::unique_ptr<ViewController> controller, bool animated);
    bool isOnScreen() const;

    QString gid_;
    QString couponUrl_;
    QString couponDes_;
    std::optional<KLProductDetailModel> model_;
    bool requesting_ = false;
    QPointer<TableView> tabelView_;
    QPointer<KLProductDetailHeaderView> headerView_;
    QPointer<QWidget> toolView_;
};
