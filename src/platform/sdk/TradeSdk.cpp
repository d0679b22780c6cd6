/*
 * Holds the SDK's settings and shows marketplace pages. show turns a TradePage into an address
 * with addressOf and refuses what canShow rejects. It then opens a TradeWebViewController and
 * routes its ending through report to the caller's callbacks. handleOpenURL only records what it
 * is given.
 */
#include "platform/sdk/TradeSdk.h"

#include "platform/foundation/Guarded.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/MainQueue.h"
#include "platform/sdk/MarketplacePages.h"
#include "platform/sdk/TradeEnding.h"
#include "platform/sdk/TradeWebViewController.h"
#include "platform/ui/WebAddress.h"

namespace {
// Maps an ending to at most one callback. Paid gives success with the order ids, possibly none.
// Failed gives failure, with the ids under kOrderIdList only when the page sent some. Cancelled
// and LoggedIn report nothing.
void report(const TradeEnding& ending, const TradeSdk::Success& success, const TradeSdk::Failure& failure)
{
    switch (ending.result) {
    case TradeEnding::Result::Paid:
        if (success)
            success(TradeResult{ending.orderIds});
        break;
    case TradeEnding::Result::Failed:
        if (failure) {
            QVariantMap userInfo;
            if (ending.orderIds)
                userInfo.insert(QString::fromLatin1(TradeSdk::kOrderIdList), *ending.orderIds);
            failure(TradeError{QStringLiteral("交易未完成"), userInfo});
        }
        break;
    case TradeEnding::Result::Cancelled:
    case TradeEnding::Result::LoggedIn:
        break;
    }
}
} // namespace

TradeSdk& TradeSdk::shared()
{
    static TradeSdk sdk;
    return sdk;
}

void TradeSdk::asyncInit(const QString& appKey, std::function<void()> success,
                         std::function<void(const QString&)> failure)
{
    MainQueue::async(this, [this, appKey, success = std::move(success), failure = std::move(failure)] {
        // A key of only spaces counts as missing; the flag is set before either callback runs, so
        // isInitialised already answers true inside success.
        initialised_ = !appKey.trimmed().isEmpty();
        if (initialised_)
            success();
        else
            failure(QStringLiteral("the app key is missing"));
    });
}

QUrl TradeSdk::addressOf(const TradePage& page) const
{
    switch (page.kind) {
    case TradePage::Kind::Item:
        return MarketplacePages::address(
            marketplaceUrl_, MarketplacePages::kItemDetail,
            {{QStringLiteral("id"), QUrl::fromPercentEncoding(page.value.toUtf8())}});
    case TradePage::Kind::Cart:
        return MarketplacePages::address(marketplaceUrl_, MarketplacePages::kCart);
    case TradePage::Kind::Address:
        break;
    }
    // A relative address resolves against the marketplace origin; an absolute one, of any scheme,
    // comes back unchanged and is judged by canShow.
    return marketplaceUrl_.resolved(QUrl(page.value));
}

bool TradeSdk::canShow(const TradePage& page) const
{
    return WebAddress::isWebAddress(addressOf(page));
}

WebView* TradeSdk::show(ViewController* parent, const TradePage& page, const TradeShowParams& params,
                        Success success, Failure failure)
{
    const QUrl url = addressOf(page);
    // Without a parent, or for a non-web address, nothing is shown and the caller gets nullptr.
    if (!parent || !canShow(page)) {
        Log::write(QStringLiteral("trade page not shown: %1").arg(url.toString()));
        return nullptr;
    }
    if (debugLog_)
        Log::write(QStringLiteral("trade page: %1").arg(url.toString()));
    auto screen = std::make_unique<TradeWebViewController>(url, marketplaceUrl_);
    screen->setEndingHandler(guarded(parent, [this, success = std::move(success),
                                              failure = std::move(failure)](const TradeEnding& ending) {
        if (debugLog_)
            Log::write(QStringLiteral("trade ended: %1").arg(ending.toUrl(marketplaceUrl_).toString()));
        report(ending, success, failure);
    }));
    TradeWebViewController* shown =
        TradeWebViewController::show(parent, std::move(screen), params.isNeedPush);
    return shown ? shown->webView() : nullptr;
}

bool TradeSdk::handleOpenURL(const QUrl& url)
{
    // Every address is recorded and claimed, whatever its scheme.
    handledUrls_.append(url);
    Log::write(QStringLiteral("trade SDK handles %1").arg(url.toString()));
    return true;
}
