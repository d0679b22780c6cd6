/*
 * A screen whose view is a WebView. Each navigation goes through allowsNavigation, which lets
 * ordinary web loads through and turns non-web addresses and the origin's answer address into an
 * answer. answer reports at most once, guarded by over_, on a later turn of the event loop, and
 * then closes the screen. viewDidDisappear reports the cancel answer when the screen went away
 * without an answer and is no longer on its navigation stack.
 */
#include "platform/sdk/SignInWebViewController.h"

#include "platform/foundation/MainQueue.h"
#include "platform/ui/BarButton.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Unwind.h"
#include "platform/ui/WebAddress.h"
#include "platform/ui/WebView.h"

#include <QCoreApplication>
#include <QUrlQuery>

SignInWebViewController::SignInWebViewController(QUrl page, QUrl cancelled, AnswerHandler answered)
    : page_(std::move(page)), cancelled_(std::move(cancelled)), answered_(std::move(answered))
{
    setTitle(QStringLiteral("授权登录"));
}

WebView* SignInWebViewController::webView()
{
    // The cast relies on loadView having set a WebView as the view.
    return static_cast<WebView*>(view());
}

void SignInWebViewController::loadView()
{
    setView(std::make_unique<WebView>());
}

void SignInWebViewController::viewDidLoad()
{
    WebView* web = webView();
    web->setNavigationHandler([this](const QUrl& url) { return allowsNavigation(url); });
    auto* backButton = new BarButton(QStringLiteral("取消"), navigationItem()->holder());
    backButton->setObjectName(backButtonName());
    backButton->setStyle(BarButton::Style::Back);
    connect(backButton, &QAbstractButton::clicked, this, [this] { answer(cancelled_); });
    navigationItem()->setLeftBarButtonItem(backButton);
    web->load(page_);
}

QUrl SignInWebViewController::answerAddress(const QUrl& origin, const QUrl& answer)
{
    QUrl address = origin.resolved(QUrl(QString::fromLatin1(kAnswerPath)));
    QUrlQuery query;
    // The answer is percent-encoded as one value, so its own ?, & and = cannot split the outer
    // query; allowsNavigation reads it back fully decoded.
    query.addQueryItem(QStringLiteral("address"),
                       QString::fromLatin1(QUrl::toPercentEncoding(answer.toString(QUrl::FullyEncoded))));
    address.setQuery(query);
    return address;
}

bool SignInWebViewController::allowsNavigation(const QUrl& url)
{
    // A non-web scheme, such as the app's own redirect, is taken as the answer and never loaded.
    if (!WebAddress::isWebAddress(url)) {
        answer(url);
        return false;
    }
    // Other origins, and other paths on the page's own origin, load normally.
    if (!WebAddress::sameOrigin(url, page_) || url.path() != QLatin1String(kAnswerPath))
        return true;
    answer(QUrl(QUrlQuery(url).queryItemValue(QStringLiteral("address"), QUrl::FullyDecoded)));
    return false;
}

// The answer reaches the app on the next turn of the event loop, after the page has let go of the
// navigation, as another app's answer would; the screen may be gone by then, the app is not.
void SignInWebViewController::answer(const QUrl& url)
{
    if (over_)
        return;
    over_ = true;
    // The handler is copied into the posted call, so it still exists if the screen is deleted
    // first.
    MainQueue::async(QCoreApplication::instance(), [answered = answered_, url] {
        if (answered)
            answered(url);
    });
    close();
}

void SignInWebViewController::close()
{
    Unwind::closeScreen(this, true);
}

void SignInWebViewController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    const NavigationController* stack = navigationController();
    // A screen still on the stack has only been covered by a pushed screen; it has not left, so no
    // answer is sent.
    if (!over_ && !(stack && stack->viewControllers().contains(this)))
        answer(cancelled_);
}
