/*
 * Creates the web view first in viewDidLoad, because the initial load, the bar buttons, the bridge
 * and the refresh header all need it. Every address, the first and each later navigation, must
 * pass TrustedWebPages. Bridge messages get a fixed answer and may push the login screen through
 * WebLoginRoute, whose completion pulls the refresh header to reload. Load finish, load failure
 * and disappearance all end the refresh. The view, bridge and header are held through QPointer.
 */
#include "kit/secondViewController.h"

#include "kit/ImageBarButton.h"
#include "kit/SuperViewController.h"
#include "kit/TrustedWebPages.h"
#include "kit/WebLoginRoute.h"
#include "platform/foundation/Guarded.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/JavaScriptBridge.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/WebLoadProgress.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

namespace {
constexpr int kBarButtonSide = 25;
} // namespace

secondViewController::secondViewController() = default;

WebView* secondViewController::webView() const
{
    return webView_;
}

JavaScriptBridge* secondViewController::bridge() const
{
    return bridge_;
}

RefreshHeader* secondViewController::refreshHeader() const
{
    return refreshHeader_;
}

void secondViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    view()->setAutoFillBackground(false);
    // A screen shown outside a navigation stack skips the bar styling.
    if (NavigationController* navigation = navigationController()) {
        navigation->navigationBar()->setBarStyle(BarStyle::Default);
        navigation->navigationBar()->setTintColor(Qt::black);
    }
    createWebView();
    // An address that fails the check is never loaded, and the web view stays empty.
    if (TrustedWebPages::mayOpen(QUrl(url_)))
        webView_->load(QUrl(url_));
    setupNav();
    installBridge();
    // Pulling down reloads the current page rather than url_, so in-page navigation is kept.
    refreshHeader_ = RefreshHeader::attach(webView_, [this] { webView_->reload(); });
}

void secondViewController::createWebView()
{
    const QSize screen = Window::screenSize();
    webView_ = new WebView(view());
    // Sized from the screen, not the view, leaving room for the bar's fixed height.
    webView_->setGeometry(0, 0, screen.width(), screen.height() - NavigationBar::kHeight);
    // Every request is logged, and it opens only when mayOpen returns true.
    webView_->setNavigationHandler([](const QUrl& url) {
        Log::write(QStringLiteral("web page request: %1").arg(url.toString()));
        return TrustedWebPages::mayOpen(url);
    });
    WebLoadProgress::follow(webView_, this);
    connect(webView_, &WebView::loadFinished, this, &secondViewController::webViewDidFinishLoad);
    connect(webView_, &WebView::loadFailed, this, &secondViewController::didFailLoadWithError);
    webView_->show();
}

void secondViewController::setupNav()
{
    auto* back = makeImageBarButton(navigationItem(), QStringLiteral("return"), kBarButtonSide,
                                    QStringLiteral("returnButton"));
    // The left button is wired to SaoMiao and the right one to Search.
    connect(back, &Button::clicked, this, &secondViewController::SaoMiao);
    navigationItem()->setLeftBarButtonItem(back);
    auto* close = makeImageBarButton(navigationItem(), QStringLiteral("btn_close"), kBarButtonSide,
                                     QStringLiteral("closeButton"));
    connect(close, &Button::clicked, this, &secondViewController::Search);
    navigationItem()->setRightBarButtonItem(close);
}

void secondViewController::installBridge()
{
    bridge_ = JavaScriptBridge::addRoute(
        webView_, TrustedWebPages::origins(),
        [this](const QVariant& message, const JavaScriptBridge::Responder& respond) {
            // The same answer is sent before the message is even looked at, whatever it holds.
            respond(bridgeAnswer());
            const QVariantMap data = message.toMap();
            // A message that is not a map yields an empty identifier, which
            // jumpToActionFromWebJSMethod ignores.
            jumpToActionFromWebJSMethod(data.value(QStringLiteral("identifier")).toString(), data);
        });
}

void secondViewController::jumpToActionFromWebJSMethod(const QString& identifier, const QVariantMap&)
{
    if (identifier != QStringLiteral("1"))
        return;
    // Reloading through the header shows the user that the page picks up the new login.
    WebLoginRoute::push(this, guarded(this, [this] {
                            if (refreshHeader_)
                                refreshHeader_->beginRefreshing();
                        }));
}

void secondViewController::SaoMiao()
{
    // Page history comes first; the screen closes only when there is nothing to go back to.
    if (webView_->canGoBack()) {
        webView_->goBack();
        return;
    }
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void secondViewController::Search()
{
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void secondViewController::webViewDidFinishLoad()
{
    // The pull-to-refresh spinner stops whether the load was started by the pull or not.
    refreshHeader_->endRefreshing();
    // The title comes back asynchronously; guarded drops it if the screen has been destroyed by
    // then.
    webView_->evaluateJavaScript(
        QStringLiteral("document.title"),
        guarded(this, [this](const QVariant& title) { setTitle(title.toString()); }));
}

void secondViewController::didFailLoadWithError()
{
    refreshHeader_->endRefreshing();
}

void secondViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // The shared bar look is re-applied on every appearance, after the base call.
    SuperViewController::applyBarLook(*this);
}

void secondViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    // Loading, the spinner and the progress HUD are all stopped so none of them carries over to
    // the next screen.
    refreshHeader_->endRefreshing();
    webView_->stopLoading();
    Hud::progress().dismiss();
}
