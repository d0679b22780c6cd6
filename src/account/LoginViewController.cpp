#include "account/LoginViewController.h"

#include "kit/OrderRecorder.h"
#include "kit/RootSwitcher.h"
#include "kit/SessionPage.h"
#include "kit/WebLoginRoute.h"
#include "platform/ui/NavigationController.h"
#include "service/LoginToken.h"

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
    SessionPage::open(token);
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(false);
    if (callBackBlock_)
        callBackBlock_();
}
