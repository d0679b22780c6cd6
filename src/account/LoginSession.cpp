#include "account/LoginSession.h"

#include "kit/RootSwitcher.h"
#include "kit/SessionPage.h"
#include "platform/net/CookieJar.h"
#include "platform/sdk/TradeLoginService.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"

#include <QDateTime>
#include <QList>
#include <QNetworkCookie>

namespace {
QList<std::function<void()>>& logoutCleaners()
{
    static QList<std::function<void()>> cleaners;
    return cleaners;
}
} // namespace

LoginSession::Verdict LoginSession::readLoginReply(const JsonValue& reply)
{
    if (!isNumberOne(reply[QStringLiteral("success")]))
        return {Verdict::Kind::Refused, {}};
    const JsonValue data = reply[QStringLiteral("data")];
    if (data.isMissing())
        return {};
    // An empty object stores nothing, yet the login still ends as one.
    if (data.count() == 0)
        return {Verdict::Kind::LoggedIn, {}};
    return {Verdict::Kind::LoggedIn, data[QStringLiteral("token")].text()};
}

void LoginSession::addLogoutCleaner(std::function<void()> cleaner)
{
    logoutCleaners().append(std::move(cleaner));
}

void LoginSession::removeLogoutCleaners()
{
    logoutCleaners().clear();
}

void LoginSession::logout(ViewController* screen)
{
    TradeLoginService::shared().logout();
    LoginToken::remove();
    for (const std::function<void()>& clean : std::as_const(logoutCleaners()))
        clean();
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
