/*
 * Drives the coupon goods detail page. On load it asks the products service for the goods named by
 * gid_ and keeps the progress HUD up while the request is out; on success it stores the model and
 * only then builds the table, the header and the bottom tool bar from it. requesting_ lets
 * viewDidAppear bring the HUD back if the page returns to view mid-request, and isOnScreen keeps
 * replies from touching the HUD or showing tips for another screen. The service, coupon and buy
 * buttons each present a page wrapped in its own navigation controller.
 */
#include "catalogue/KLProductDetailController.h"

#include "catalogue/ALBBDetailsViewController.h"
#include "catalogue/CouponRule.h"
#include "catalogue/KLMineButton.h"
#include "catalogue/KLProductDetailHeaderView.h"
#include "kit/KLTipsView.h"
#include "kit/MyWebViewController.h"
#include "kit/UIFontExtension.h"
#include "kit/UITableViewRemoveEmptyCell.h"
#include "kit/XYNavigationController.h"
#include "platform/foundation/Guarded.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "service/KRKit.h"
#include "service/ServerSettings.h"
#include "service/SharePlatforms.h"

namespace {
const QColor kAccent(244, 62, 121);
const QColor kCouponOrange(244, 129, 38);
// The service button's part of the screen width; the coupon and buy buttons split the rest.
constexpr qreal kServiceShare = 0.4;
constexpr qreal kToolFontSize = 14;
} // namespace

void KLProductDetailController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    apiRequestDetailWithGoodId(gid_);
    registerSharePlatforms();
}

// The screen beneath dismissed the HUD as it went (every base screen does); the wait goes on.
void KLProductDetailController::viewDidAppear(bool animated)
{
    SuperViewController::viewDidAppear(animated);
    if (requesting_)
        Hud::progress().show();
}

void KLProductDetailController::viewDidLayoutSubviews()
{
    SuperViewController::viewDidLayoutSubviews();
    // placeToolView does nothing until setUpToolView has made the tool bar, so layouts before the
    // goods arrive leave nothing to place.
    placeToolView();
}

// The same registration as at start-up, so that shares started from here carry the profile's
// invitation link as it stands now. The SDK keeps the secrets; they come from the settings.
void KLProductDetailController::apiRequestDetailWithGoodId(const QString& goodsId)
{
    // Set before the request so that an appearance during the wait shows the HUD again.
    requesting_ = true;
    Hud::progress().show();
    KLAPIProductsTool::apiProductsRequestProdetailWithGoodsId(
        goodsId, [this](const auto& result) { didReceiveDetail(result); },
        [this](const QString&) { didFailDetail(); }, this);
}

// A reply for a page the user has left builds the page out of sight and says nothing: the HUD was
// dismissed as the page went, and what shows now belongs to another screen.
void KLProductDetailController::didReceiveDetail(
    const KLAPIProductsTool::ModelOrMessage<KLProductDetailModel>& result)
{
    requesting_ = false;
    if (const auto* model = std::get_if<KLProductDetailModel>(&result)) {
        // Stored before building the subviews, because setUpToolView reads *model_ for the coupon
        // button's title.
        model_ = *model;
        initializedSubviews();
        headerView_->setModel(*model_);
        headerView_->setCouponDes(model_->yhq_span);
        // The header is handed over again after setModel, which changed its height to fit the
        // goods.
        tabelView_->setTableHeaderView(headerView_);
    } else if (isOnScreen()) {
        KLTipsView::showTips(std::get<QString>(result));
    }
    if (isOnScreen())
        Hud::progress().dismiss();
}

void KLProductDetailController::didFailDetail()
{
    // Cleared even off screen, so that returning to the page does not show the HUD for a request
    // that has ended.
    requesting_ = false;
    if (!isOnScreen())
        return;
    Hud::progress().dismiss();
    KLTipsView::showTips(QStringLiteral("请求失败，请重试"));
}

void KLProductDetailController::initializedSubviews()
{
    setTitle(QStringLiteral("商品详情"));
    const QSize screen = Window::screenSize();
    headerView_ = new KLProductDetailHeaderView(view());
    headerView_->setDelegate(this);
    tabelView_ = new TableView(view());
    // On a 667-high screen the table is 558 high, leaving 109 for the bars above and the tool bar.
    tabelView_->setGeometry(0, 0, screen.width(), screen.height() - kTableHeightInset);
    UITableView::removeEmptyCellRows(tabelView_);
    tabelView_->setTableHeaderView(headerView_);
    tabelView_->show();
    setUpToolView();
}

void KLProductDetailController::setUpToolView()
{
    const QSize screen = Window::screenSize();
    toolView_ = new QWidget(view());
    toolView_->setObjectName(QStringLiteral("productDetailToolView"));
    // Placed with the view's current size now; viewDidLayoutSubviews places it again on later
    // layouts.
    placeToolView();
    // On a 375-wide screen: service 150, coupon (375-150)/2 = 112, buy 375-150-112 = 113, so the
    // buy button takes the odd pixel and the three fill the width.
    const int serviceWidth = qRound(screen.width() * kServiceShare);
    const int couponWidth = (screen.width() - serviceWidth) / 2;
    auto* service = new KLMineButton(QRect(0, 0, serviceWidth, kToolViewHeight),
                                     ImageLibrary::named(QStringLiteral("productdetail_service")),
                                     QStringLiteral("客服"), toolView_);
    service->setObjectName(QStringLiteral("serviceButton"));
    service->setButtonClicked(guarded(this, [this](KLMineButton*) { openContactService(); }));
    addToolButton(kCouponButtonTag, couponButtonTitle(*model_), kCouponOrange,
                  QRect(serviceWidth, 0, couponWidth, kToolViewHeight));
    addToolButton(
        kBuyButtonTag, QStringLiteral("立即抢购"), kAccent,
        QRect(serviceWidth + couponWidth, 0, screen.width() - serviceWidth - couponWidth, kToolViewHeight));
    toolView_->show();
}

void KLProductDetailController::placeToolView()
{
    if (toolView_)
        toolView_->setGeometry(0, view()->height() - kToolViewHeight, view()->width(), kToolViewHeight);
}

void KLProductDetailController::addToolButton(int tag, const QString& title, const QColor& background,
                                              const QRect& frame)
{
    auto* button = new Button(toolView_);
    button->setObjectName(tag == kCouponButtonTag ? QStringLiteral("couponButton")
                                                  : QStringLiteral("buyButton"));
    button->setGeometry(frame);
    button->setText(title);
    button->setFont(UIFont::fontWithDevice(kToolFontSize));
    button->setTitleColor(Qt::white);
    button->setBackgroundColor(background);
    // The tag is captured, so the one handler buyRightNow serves both coloured buttons.
    connect(button, &Button::clicked, this, [this, tag] { buyRightNow(tag); });
}

QString KLProductDetailController::couponButtonTitle(const KLProductDetailModel& model)
{
    // hasCoupon decides between the two; a yhq_price of "10" gives "领10券".
    return hasCoupon(model.yhq_price) ? QStringLiteral("领%1券").arg(model.yhq_price)
                                      : QStringLiteral("暂无券领");
}

void KLProductDetailController::buyRightNow(int tag)
{
    // Nothing to open until the goods have arrived.
    if (!model_)
        return;
    if (tag == kCouponButtonTag) {
        openCoupon();
    } else if (tag == kBuyButtonTag) {
        // The buy page opens the item by its marketplace id; no login is asked for here.
        auto buy = std::make_unique<ALBBDetailsViewController>();
        buy->setKelmId(model_->kelm_id);
        buy->setGoodsId(model_->id);
        presentInNavigation(std::move(buy), false);
    }
}

void KLProductDetailController::couponViewOnClicked()
{
    openCoupon();
}

void KLProductDetailController::openCoupon()
{
    // A tip instead of a page when there are no goods or the goods' coupon link fails
    // kr_isNotEmpty.
    if (!model_ || !kr_isNotEmpty(model_->yhq_url)) {
        KLTipsView::showTips(QStringLiteral("暂无优惠券"));
        return;
    }
    auto web = std::make_unique<MyWebViewController>();
    web->setOpenUrl(model_->yhq_url);
    presentInNavigation(std::move(web), true);
}

void KLProductDetailController::openContactService()
{
    auto web = std::make_unique<MyWebViewController>();
    // The service page's address is whatever the user defaults hold under
    // ServerSettings::kContactUs.
    web->setOpenUrl(UserDefaults::standardUserDefaults().stringForKey(ServerSettings::kContactUs));
    presentInNavigation(std::move(web), true);
}

void KLProductDetailController::presentInNavigation(std::unique_ptr<ViewController> controller, bool animated)
{
    // Each presented page gets its own XYNavigationController, so it has a bar of its own.
    presentViewController(std::make_unique<XYNavigationController>(std::move(controller)), animated);
}

bool KLProductDetailController::isOnScreen() const
{
    // Only these two states count as on screen; a page that is disappearing already counts as
    // gone.
    return appearance() == Appearance::Appearing || appearance() == Appearance::Appeared;
}
