/*
 * Hands openUrl_ to a replaceable show function, the trade SDK by default. Either outcome records
 * the orders and returns below this screen. The screen also builds its own full-size web view;
 * TrustedWebPages limits what it may load. A bridge on it, and on any page the SDK returns, routes
 * identifier "1" to the login screen. viewDidLoad runs showTradePage, then createWebView, then the
 * back button.
 */
#include "kit/MyWebViewController.h"

#include "kit/ImageBarButton.h"
#include "kit/OrderRecorder.h"
#include "kit/TrustedWebPages.h"
#include "kit/WebLoginRoute.h"
#include "kit/secondViewController.h"
#include "platform/foundation/Guarded.h"
#include "platform/ui/Button.h"
#include "platform/ui/JavaScriptBridge.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Unwind.h"
#include "platform/ui/WebLoadProgress.h"
#include "platform/ui/WebView.h"

namespace {
constexpr int kBackButtonSide = 21;

WebView* showWithTradeSdk(ViewController* parent, const TradePage& page, const TradeShowParams& params,
                          TradeSdk::Success success, TradeSdk::Failure failure)
{
    return TradeSdk::shared().show(parent, page, params, std::move(success), std::move(failure));
}

// Shows the page; the web view that shows it, if it is to be heard.
using PageShow =
    std::function<WebView*(ViewController* parent, const TradePage& page, const TradeShowParams& params,
                           TradeSdk::Success success, TradeSdk::Failure failure)>;

// A function-local static: the default holds from first use, and setTradeShow swaps it for every
// controller shown afterwards.
PageShow& tradeShow()
{
    static PageShow show = showWithTradeSdk;
    return show;
}
} // namespace

void MyWebViewController::setTradeShow(TradeShow show)
{
    if (!show) {
        tradeShow() = showWithTradeSdk;
        return;
    }
    tradeShow() = [show = std::move(show)](ViewController* parent, const TradePage& page,
                                           const TradeShowParams& params, TradeSdk::Success success,
                                           TradeSdk::Failure failure) -> WebView* {
        show(parent, page, params, std::move(success), std::move(failure));
        return nullptr;
    };
}

WebView* MyWebViewController::webView() const
{
    return webView_;
}

JavaScriptBridge* MyWebViewController::bridge() const
{
    return bridge_;
}

bool MyWebViewController::isSeenThrough() const
{
    // Holds after the hand-off while the own web view is missing or has loaded nothing.
    return tradePageShown_ && (!webView_ || webView_->url().isEmpty());
}

void MyWebViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    showTradePage();
    createWebView();
    initNavView();
}

// The orders are recorded whatever became of this screen meanwhile; only the closing needs it.
void MyWebViewController::showTradePage()
{
    // A refused address shows nothing and leaves tradePageShown_ false, so the screen stays an
    // ordinary empty page.
    if (!TrustedWebPages::mayOpen(QUrl(openUrl_)))
        return;
    TradeShowParams params;
    params.isNeedPush = true;
    params.openType = 0;
    const QPointer<MyWebViewController> self(this);
    tradePageShown_ = true;
    WebView* page = tradeShow()(
        navigationController(), TradePage::page(openUrl_), params,
        [self](const TradeResult& result) {
            OrderRecorder::recordPaidOrders(result);
            if (self)
                self->closeAfterTrade();
        },
        [self](const TradeError& error) {
            OrderRecorder::recordOrderIdList(error);
            if (self)
                self->closeAfterTrade();
        });
    // Only the SDK's own show returns a page to listen to.
    if (page) {
        webViewProxy_ = MyWebviewProxy(page);
        installBridge(page);
    }
}

void MyWebViewController::createWebView()
{
    webView_ = new WebView(view());
    webView_->setGeometry(view()->rect());
    WebLoadProgress::followOnGrey(webView_, this);
    connect(webView_, &WebView::loadFinished, this, &MyWebViewController::webViewDidFinishLoad);
    // Each navigation in the own web view is checked, not just the first load.
    webView_->setNavigationHandler([](const QUrl& url) { return TrustedWebPages::mayOpen(url); });
    webView_->show();
    // Only the own web view's bridge is kept; the one on the SDK's page is not stored.
    bridge_ = installBridge(webView_);
}

JavaScriptBridge* MyWebViewController::installBridge(WebView* webView)
{
    // The trade SDK's screen may outlive this one; its page then goes unheard.
    return JavaScriptBridge::addRoute(
        webView, TrustedWebPages::origins(),
        guarded(this, [this](const QVariant& message, const JavaScriptBridge::Responder& respond) {
            const QVariantMap data = message.toMap();
            // The rest of the message goes along as data, which jumpToActionFromWebJSMethod
            // ignores.
            jumpToActionFromWebJSMethod(data.value(QStringLiteral("identifier")).toString(), data);
            // Answered for every message, whatever its identifier.
            respond(secondViewController::bridgeAnswer());
        }));
}

MyWebviewProxy MyWebViewController::shownPage() const
{
    // The proxy holds a web view only while the SDK's page exists; once it is gone, the own view
    // is used.
    return webViewProxy_.webView() ? webViewProxy_ : MyWebviewProxy(webView_);
}

void MyWebViewController::viewDidLayoutSubviews()
{
    // Only the height follows the view; the width stays as createWebView set it.
    if (webView_)
        webView_->resize(webView_->width(), view()->height());
}

void MyWebViewController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // Being seen through is not enough on its own; Unwind::isUncovered must also hold before this
    // screen returns below.
    if (isSeenThrough() && Unwind::isUncovered(this))
        Unwind::returnBelow(this, false);
}

void MyWebViewController::initNavView()
{
    auto* back = makeImageBarButton(navigationItem(), QStringLiteral("return"), kBackButtonSide,
                                    QStringLiteral("returnButton"));
    connect(back, &Button::clicked, this, &MyWebViewController::LeftBtnMethod);
    navigationItem()->setLeftBarButtonItem(back);
}

void MyWebViewController::jumpToActionFromWebJSMethod(const QString& identifier, const QVariantMap&)
{
    if (identifier != QStringLiteral("1"))
        return;
    // Guarded, so the reload is skipped if this screen is gone when login finishes.
    WebLoginRoute::push(this, guarded(this, [this] { shownPage().reload(); }));
}

void MyWebViewController::LeftBtnMethod()
{
    if (webView_->canGoBack()) {
        webView_->goBack();
        return;
    }
    closeScreen(true);
}

// The user goes back to the screen the trade page was opened from, never to this empty page.
void MyWebViewController::closeAfterTrade()
{
    Unwind::returnBelow(this, false);
}

void MyWebViewController::closeScreen(bool animatedDismiss)
{
    const QPointer<NavigationController> navigation = navigationController();
    if (!navigation)
        return;
    // Popping may destroy the navigation controller, so the guarded pointer is checked again
    // before dismissing.
    navigation->popViewController(false);
    if (navigation)
        navigation->dismissViewController(animatedDismiss);
}

void MyWebViewController::webViewDidFinishLoad()
{
    // The title comes from the loaded page; the guard drops the answer if the screen has gone.
    webView_->evaluateJavaScript(
        QStringLiteral("document.title"),
        guarded(this, [this](const QVariant& title) { setTitle(title.toString()); }));
}
