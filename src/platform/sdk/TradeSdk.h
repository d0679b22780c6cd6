#pragma once

#include "platform/sdk/TradePage.h"
#include "platform/sdk/TradeResult.h"
#include "platform/sdk/TradeShowParams.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class ViewController;
class WebView;

// The shopping platform's trade SDK: set-up, and the platform's pages (item, cart, any address)
// shown in a web screen of its own, reporting how a trade ended. Here the pages are the local
// service's marketplace pages.
class TradeSdk : public QObject
{
public:
    struct TaokeParams
    {
        QString pid;
        QString unionId;
        QString subPid;
    };

    static TradeSdk& shared();

    void setEnvironment(int environment) { environment_ = environment; }
    // Initialises with the app key; exactly one callback runs, on a later turn of the event loop.
    void asyncInit(const QString& appKey, std::function<void()> success,
                   std::function<void(const QString&)> failure);
    void setDebugLogOpen(bool open) { debugLog_ = open; }
    void setTaokeParams(const TaokeParams& params) { taokeParams_ = params; }
    void setOpenByH5(bool inAppPages) { openByH5_ = inAppPages; }
    // Where the marketplace's pages are served: the local service's origin ("http://127.0.0.1:N/").
    // Only pages of this origin can end a trade or a login.
    void setMarketplaceUrl(const QUrl& url) { marketplaceUrl_ = url; }
    QUrl marketplaceUrl() const { return marketplaceUrl_; }

    // The key of a failed trade's order ids (a QStringList) in its error's user information.
    static constexpr auto kOrderIdList = "orderIdList";

    using Success = std::function<void(const TradeResult&)>;
    using Failure = std::function<void(const TradeError&)>;
    // Shows the page in a web screen of its own (TradeWebViewController), pushed on the parent's
    // navigation stack (the parent may be that navigation controller) when params.isNeedPush, else
    // presented from the parent in a navigation controller of its own. A paid trade calls success, a
    // failed one failure; a cancelled trade or a user who leaves calls neither. At most one callback
    // runs per show, never after the parent is gone; then the screen closes itself. Only http and
    // https addresses show. Returns the web view that shows the page (it lives as long as the screen),
    // or nullptr when nothing was shown.
    WebView* show(ViewController* parent, const TradePage& page, const TradeShowParams& params,
                  Success success, Failure failure);
    // The address the page is shown at: items and the cart on the marketplace, a given address as it
    // is (resolved against the marketplace when relative).
    QUrl addressOf(const TradePage& page) const;
    // Whether show shows the page: its address is an http or https one.
    bool canShow(const TradePage& page) const;

    // The platform's app returning to this one.
    bool handleOpenURL(const QUrl& url);
    QList<QUrl> handledUrls() const { return handledUrls_; }

    int environment() const { return environment_; }
    bool isInitialised() const { return initialised_; }
    bool isDebugLogOpen() const { return debugLog_; }
    TaokeParams taokeParams() const { return taokeParams_; }
    bool opensByH5() const { return openByH5_; }

private:
    int environment_ = 0;
    bool initialised_ = false;
    bool debugLog_ = false;
    TaokeParams taokeParams_;
    bool openByH5_ = false;
    QUrl marketplaceUrl_;
    QList<QUrl> handledUrls_;
};
