#include "account/LoginViewController.h"

#include "kit/OrderRecorder.h"
#include "kit/RootSwitcher.h"
#include "kit/SessionPage.h"
#include "kit/WebLoginRoute.h"
#include "platform/foundation/Log.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "service/LoginToken.h"

namespace {
// The session page must finish loading after this screen has gone: the window keeps it, hidden,
// until it has loaded or failed.
void keepUntilLoaded(std::unique_ptr<WebView> page, Window* window)
{
    if (!window) {
        Log::write(QStringLiteral("session page dropped: no window"));
        return;
    }
    WebView* kept = page.release();
    kept->setParent(window);
    QObject::connect(kept, &WebView::loadFinished, kept, &QObject::deleteLater);
    QObject::connect(kept, &WebView::loadFailed, kept, &QObject::deleteLater);
}
} // namespace

LoginViewController::LoginViewController()
{
    setTitle(QStringLiteral("登录"));
}

void LoginViewController::registerWebLoginRoute()
{
    WebLoginRoute::setFactory([](std::function<void()> callBackBlock) {
        auto login = std::make_unique<LoginViewController>();
        login->setIsFromWeb(true);
        login->setCallBackBlock(std::move(callBackBlock));
        return login;
    });
}

void LoginViewController::loginSucceeded(const QString& token)
{
    LoginToken::store(token);
    // The service has just answered: orders it has not recorded yet go out again.
    OrderRecorder::resendPending();
    if (isFromWeb_)
        returnToWebPage(token);
    else
        RootSwitcher::showMainInterface();
}

void LoginViewController::returnToWebPage(const QString& token)
{
    Window* window = isViewLoaded() ? Window::of(view()) : nullptr;
    keepUntilLoaded(SessionPage::open(token), window ? window : Window::keyWindow());
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(false);
    if (callBackBlock_)
        callBackBlock_();
}
