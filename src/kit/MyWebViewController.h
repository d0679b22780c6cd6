#pragma once

#include "kit/MyWebviewProxy.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/ui/ViewController.h"

#include <QPointer>
#include <QVariantMap>
#include <functional>

class JavaScriptBridge;
class WebView;

// The trade page: hands a shopping-platform address to the trade SDK, which shows it in a screen of its
// own pushed above this one, and records the orders of a finished trade with the service. The page the
// SDK shows answers the bridge as the in-app browser's does, and so does this screen's own web view
// (empty unless something loads into it), which keeps the title and the history.
class MyWebViewController : public ViewController
{
    Q_OBJECT

public:
    using TradeShow =
        std::function<void(ViewController* parent, const TradePage& page, const TradeShowParams& params,
                           TradeSdk::Success success, TradeSdk::Failure failure)>;

    // The platform address to show; set before the screen is shown.
    QString openUrl() const { return openUrl_; }
    void setOpenUrl(const QString& openUrl) { openUrl_ = openUrl; }
    // Who shows the trade pages: the trade SDK, unless a stand-in is set (an empty one restores it).
    // A stand-in's pages are not heard.
    static void setTradeShow(TradeShow show);

    WebView* webView() const;
    JavaScriptBridge* bridge() const;
    // The web view of the page the trade SDK shows, while it is there.
    const MyWebviewProxy& webViewProxy() const { return webViewProxy_; }

    // "1" opens the login screen, after which the page the user sees reloads; anything else does
    // nothing.
    void jumpToActionFromWebJSMethod(const QString& identifier, const QVariantMap& data);

    // Once the page is handed to the trade SDK, this screen only hosts it: its own web view is empty,
    // and the user sees the screen the page was opened from below the trade's screen, never this one.
    bool isSeenThrough() const override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // Back from the trade's screen without a trade: the own web view is empty, so this page goes too.
    void viewDidAppear(bool animated) override;

private:
    void showTradePage();
    void createWebView();
    // Only the service's and the marketplace's pages are heard, as in the in-app browser.
    JavaScriptBridge* installBridge(WebView* webView);
    // The trade SDK's page while it is there, else the own web view.
    MyWebviewProxy shownPage() const;
    void initNavView();
    // Back in the own web view's history, or else close the trade page.
    void LeftBtnMethod();
    // A trade's end takes the trade's screen and this page away at once.
    void closeAfterTrade();
    // Pops this screen at once, then dismisses what the stack presents.
    void closeScreen(bool animatedDismiss);
    void webViewDidFinishLoad();

    QString openUrl_;
    QPointer<WebView> webView_;
    QPointer<JavaScriptBridge> bridge_;
    MyWebviewProxy webViewProxy_{nullptr};
    bool tradePageShown_ = false;
};
