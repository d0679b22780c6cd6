#include "platform/sdk/TradeWebViewController.h"

#include "platform/foundation/Guarded.h"
#include "platform/foundation/Log.h"
#include "platform/sdk/TradeEnding.h"
#include "platform/ui/BarButton.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Unwind.h"
#include "platform/ui/WebAddress.h"
#include "platform/ui/WebLoadProgress.h"
#include "platform/ui/WebView.h"

TradeWebViewController::TradeWebViewController(QUrl url, QUrl marketplace)
    : url_(std::move(url)), marketplace_(std::move(marketplace))
{
}

WebView* TradeWebViewController::webView()
{
    return static_cast<WebView*>(view());
}

void TradeWebViewController::loadView()
{
    setView(std::make_unique<WebView>());
}

void TradeWebViewController::viewDidLoad()
{
    WebView* web = webView();
    // The engine names a page by its address until the page's own title is in; the screen shows
    // only the document's title, read once the page has loaded.
    connect(web, &WebView::loadFinished, this, [this, web] {
        web->evaluateJavaScript(QStringLiteral("document.title"),
                                guarded(this, [this](const QVariant& title) { setTitle(title.toString()); }));
    });
    web->setNavigationHandler([this](const QUrl& url) { return allowsNavigation(url); });
    WebLoadProgress::followOnGrey(web, this);

    auto* backButton = new BarButton(QStringLiteral("返回"), navigationItem()->holder());
    backButton->setObjectName(backButtonName());
    backButton->setStyle(BarButton::Style::Back);
    // One colour whether the page is pushed or presented, whatever tint the bar was left with.
    backButton->setTintColor(Qt::black);
    connect(backButton, &QAbstractButton::clicked, this, &TradeWebViewController::back);
    navigationItem()->setLeftBarButtonItem(backButton);

    web->load(url_);
}

TradeWebViewController* TradeWebViewController::show(ViewController* parent,
                                                     std::unique_ptr<TradeWebViewController> screen,
                                                     bool push)
{
    if (!parent)
        return nullptr;
    // A refused presentation deletes the screen at once.
    const QPointer<TradeWebViewController> shown = screen.get();
    auto* stack = qobject_cast<NavigationController*>(parent);
    if (!stack)
        stack = parent->navigationController();
    if (push && stack)
        stack->pushViewController(std::move(screen), true);
    else
        parent->presentViewController(std::make_unique<NavigationController>(std::move(screen)), true);
    return shown;
}

void TradeWebViewController::close()
{
    Unwind::closeScreen(this, true);
}

bool TradeWebViewController::allowsNavigation(const QUrl& url)
{
    if (!WebAddress::isWebAddress(url)) {
        Log::write(QStringLiteral("trade page: refused to open %1").arg(url.scheme() + u':'));
        return false;
    }
    const std::optional<TradeEnding> ending = TradeEnding::fromUrl(url);
    if (!ending || !WebAddress::sameOrigin(url, marketplace_))
        return true;
    finish(*ending);
    return false;
}

// The handler may pop or dismiss this screen itself; its deletion waits for the event loop, so
// the screen can still close what is left.
void TradeWebViewController::finish(const TradeEnding& ending)
{
    if (over_) {
        Log::write(QStringLiteral("trade page: a second ending is ignored: %1").arg(url_.toString()));
        return;
    }
    over_ = true;
    if (endingHandler_)
        endingHandler_(ending);
    close();
}

void TradeWebViewController::back()
{
    if (webView()->canGoBack())
        webView()->goBack();
    else
        leave();
}

void TradeWebViewController::leave()
{
    if (!over_) {
        over_ = true;
        if (leftHandler_)
            leftHandler_();
    }
    close();
}

// A swipe back or the stack's own pop takes the screen away without its back button.
void TradeWebViewController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    if (!over_ && !isOnStack())
        leave();
}

bool TradeWebViewController::isOnStack()
{
    const NavigationController* stack = navigationController();
    return stack && stack->viewControllers().contains(this);
}
