#include "account/LoginSession.h"

#include "account/ProfileCache.h"
#include "kit/RootSwitcher.h"
#include "kit/SessionPage.h"
#include "platform/net/CookieJar.h"
#include "platform/sdk/TradeLoginService.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "service/JsonValue.h"
#include "service/KRKit.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/XYNetworkAPI.h"

#include <QDateTime>
#include <QJsonObject>
#include <QNetworkCookie>

namespace {
const QString kLoginFailed = QStringLiteral("登录失败");
} // namespace

QString LoginSession::tokenOf(const JsonValue& reply)
{
    const QString token = reply[QStringLiteral("data")][QStringLiteral("token")].text();
    if (!isNumberOne(reply[QStringLiteral("success")]) || !kr_isNotEmpty(token))
        return {};
    return token;
}

void LoginSession::refuse(const JsonValue& reply)
{
    // A success without a token is no login, whatever its message says ("登录成功" among them); a
    // refusal without a message says nothing. Both get a message of ours.
    const bool refusalWithReason =
        !isNumberOne(reply[QStringLiteral("success")]) && kr_isNotEmpty(reply[QStringLiteral("msg")].text());
    if (refusalWithReason)
        XYNetworkAPI::queryFinishTip(reply);
    else
        XYNetworkAPI::queryFinishTip(
            JsonValue(QJsonValue(QJsonObject{{QStringLiteral("msg"), kLoginFailed}})));
    XYNetworkAPI::cancelAllRequest();
}

void LoginSession::logout(ViewController* screen)
{
    TradeLoginService::shared().logout();
    LoginToken::remove();
    // The next user must never see, or be credited with, what was cached for this one.
    ProfileCache::clear();
    SessionPage::open(LoginToken::read());
    cleanCacheAndCookie();
    if (NavigationController* navigation = screen ? screen->navigationController() : nullptr)
        navigation->popViewController(true);
    RootSwitcher::showMainInterface();
}

void LoginSession::cleanCacheAndCookie()
{
    CookieJar& jar = CookieJar::shared();
    // An expired copy takes each cookie out of the jar, and the jar reports it to the web pages'
    // store, which drops it too.
    for (QNetworkCookie cookie : jar.allCookies()) {
        cookie.setExpirationDate(QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
        jar.insertCookie(cookie);
    }
}
