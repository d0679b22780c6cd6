#include "catalogue/ALBBDetailsViewController.h"

#include "catalogue/GoodsFootPrint.h"
#include "catalogue/GoodsOpenRule.h"
#include "kit/OrderRecorder.h"
#include "platform/foundation/MainQueue.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Unwind.h"
#include "service/KRKit.h"
#include "service/LoginToken.h"
#include "service/Times.h"

#include <QPointer>
#include <optional>

namespace {
const QString kTrackKey = QStringLiteral("isv_code");

// The good's page for the trade SDK: its item page's address, else the item by its id.
std::optional<TradePage> tradePageOf(const QString& productId, const QString& wapUrl)
{
    if (kr_isNotEmpty(wapUrl))
        return TradePage::page(wapUrl);
    if (kr_isNotEmpty(productId))
        return TradePage::itemDetailPage(Times::encodeToPercentEscapeString(productId));
    return std::nullopt;
}
} // namespace

QVariantMap ALBBDetailsViewController::trackParams() const
{
    return {{kTrackKey, QString(LoginToken::read() + goodsId_)}};
}

bool ALBBDetailsViewController::isSeenThrough() const
{
    const std::optional<TradePage> page = tradePageOf(kelmId_, highcommissionUrl_);
    return page && TradeSdk::shared().canShow(*page);
}

void ALBBDetailsViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    getProductDetailMethod(goodsId_, kelmId_, highcommissionUrl_);
}

void ALBBDetailsViewController::viewWillAppear(bool animated)
{
    Q_UNUSED(animated)
}

void ALBBDetailsViewController::viewDidAppear(bool animated)
{
    SuperViewController::viewDidAppear(animated);
    if (tradePageShown_ && Unwind::isUncovered(this))
        Unwind::returnBelow(this, false);
}

void ALBBDetailsViewController::getProductDetailMethod(const QString& goodsId, const QString& productId,
                                                       const QString& wapUrl)
{
    GoodsFootPrint::postFootPrintMethpd(goodsId);
    // On the next turn: the page is in its window by then, so the trade page can go over it, and
    // the screen it covered has finished disappearing (which dismisses the progress HUD).
    MainQueue::async(this, [this, productId, wapUrl] { showTradePage(productId, wapUrl); });
}

// The orders are recorded whatever became of this page meanwhile; only the closing needs it.
void ALBBDetailsViewController::showTradePage(const QString& productId, const QString& wapUrl)
{
    // A page already taken off its stack has nothing to show.
    NavigationController* navigation = navigationController();
    if (!navigation || !navigation->viewControllers().contains(this))
        return;
    const std::optional<TradePage> page = tradePageOf(productId, wapUrl);
    if (!page) {
        Hud::progress().showInfo(GoodsOpenRule::kMissingGoodsText);
        return;
    }
    TradeShowParams params;
    params.openType = 0;
    params.trackValue = trackParams().value(kTrackKey).toString();
    // The item page's address is pushed; the item by its id is presented over this page.
    params.isNeedPush = kr_isNotEmpty(wapUrl);
    ViewController* parent = params.isNeedPush ? static_cast<ViewController*>(navigation) : this;
    const QPointer<ALBBDetailsViewController> self(this);
    tradePageShown_ = true;
    TradeSdk::shared().show(
        parent, *page, params,
        [self](const TradeResult& result) {
            if (self)
                self->closeAfterTrade();
            Hud::progress().showSuccess(purchasedText());
            OrderRecorder::recordPaidOrders(result);
        },
        [self](const TradeError& error) {
            OrderRecorder::recordOrderIdList(error);
            if (self)
                self->closeAfterTrade();
        });
}

// The user goes back to the screen the good was bought from, never to this empty page.
void ALBBDetailsViewController::closeAfterTrade()
{
    Unwind::returnBelow(this, false);
}

void ALBBDetailsViewController::LeftBtnMethod()
{
    const QPointer<NavigationController> navigation = navigationController();
    if (!navigation)
        return;
    navigation->popViewController(true);
    if (navigation)
        navigation->dismissViewController(true);
}
