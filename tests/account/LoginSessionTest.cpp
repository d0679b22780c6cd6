/*
 * Two fixtures check what login and logout leave behind. LoginSecretsTest posts a signed login
 * through the shared network API and stores the returned token. It then checks that the defaults
 * file has only owner access and that the phone, password hash and token are absent from the log.
 * LogoutTest pushes a settings screen on a stack, then logs in to the trade platform with a cookie
 * and profile keys in place. It runs LoginSession::logout with handlers that record each step and
 * check the state at that moment. TearDown clears the handlers, the trade session, the marketplace
 * URL and the cookies, so no test sees another's.
 */
#include "account/LoginSession.h"

#include "kit/RootSwitcher.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/CookieJar.h"
#include "platform/sdk/TradeEnding.h"
#include "platform/sdk/TradeLoginService.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/sdk/TradeWebViewController.h"
#include "platform/ui/NavigationController.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QFileInfo>
#include <QNetworkCookie>

// What a login leaves behind: the token in the owner's defaults file only, nothing of the form in
// the log.
class LoginSecretsTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
    }

    ScriptedServer server;
};

TEST_F(LoginSecretsTest, TheTokenStaysInTheOwnersDefaultsFileAndNoFormReachesTheLog)
{
    const QString phone = QStringLiteral("13912345678");
    const QString pwd = Times::md5(QStringLiteral("secret-pw"));
    const QString token = QStringLiteral("tk-7f3e9a");
    server.setReply(QStringLiteral("act=api&ctrl=login"),
                    ScriptedServer::Reply::json(R"({"success":1,"data":{"token":"tk-7f3e9a"}})"));
    bool answered = false;
    XYNetworkAPI::sharedManager().postResultWithParameter(
        Times::signedFields({{QStringLiteral("username"), phone}, {QStringLiteral("pwd"), pwd}}),
        QStringLiteral("act=api&ctrl=login"),
        [&](const JsonValue& reply) {
            // Stores data.token from the reply.
            LoginToken::store(reply[QStringLiteral("data")][QStringLiteral("token")].text());
            answered = true;
        },
        [&](const QString&) { answered = true; });
    ASSERT_TRUE(waitFor([&] { return answered; }));
    ASSERT_EQ(LoginToken::read(), token);

    ASSERT_TRUE(UserDefaults::standardUserDefaults().synchronize());
    const QFileInfo file(UserDefaults::standardUserDefaults().filePath());
    // ReadUser and WriteUser describe the current user and may be set besides the owner bits; with
    // them masked, only owner read and write may remain, so group and others have none.
    EXPECT_EQ(file.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const QString& secret : {phone, pwd, token}) {
        SCOPED_TRACE(secret.toStdString());
        // The whole log is printed on failure to show where the secret appeared.
        EXPECT_FALSE(logContains(secret)) << logLines().join(u'\n').toStdString();
    }
}

// The logout from a screen on a stack: each step is recorded with what the user's state is at that
// moment, so the order shows.
class LogoutTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        // The session page answers with an empty HTML body; the test reads only the request's
        // headers.
        server.setReply(kSessionPage, ScriptedServer::Reply::with("text/html", "<html></html>"));
        // The trade SDK builds and matches the login's ending URL against this address.
        TradeSdk::shared().setMarketplaceUrl(kMarket);
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
        auto screen = std::make_unique<ViewController>();
        settings = screen.get();
        // Pushed without animation so the stack holds two screens; logout must leave one.
        nav->pushViewController(std::move(screen), false);
        processEvents();
    }

    void TearDown() override
    {
        // The handlers capture the test's locals by reference, so they are cleared before those go
        // out of scope.
        TradeLoginService::shared().setSessionStateChangedHandler({});
        TradeLoginService::shared().logout();
        TradeSdk::shared().setMarketplaceUrl({});
        RootSwitcher::setHandler({});
        for (const QNetworkCookie& cookie : CookieJar::shared().allCookies())
            CookieJar::shared().deleteCookie(cookie);
        UiTest::TearDown();
    }

    // Logs in to the trade platform the way its login page ends.
    void logInToTradePlatform()
    {
        // Presents the trade login page from the settings screen inside its own stack.
        TradeLoginService::shared().showLogin(settings, {}, {});
        processEvents();
        auto* stack = qobject_cast<NavigationController*>(settings->presentedViewController());
        ASSERT_NE(stack, nullptr);
        auto* page = qobject_cast<TradeWebViewController*>(stack->topViewController());
        ASSERT_NE(page, nullptr);
        TradeEnding ending;
        ending.result = TradeEnding::Result::LoggedIn;
        ending.session = {QStringLiteral("2200000001"), QStringLiteral("nick"), {}, {}};
        // Feeds the page the URL its login ends on, with a LoggedIn result and a session, as if
        // the platform had sent it there.
        page->allowsNavigation(ending.toUrl(kMarket));
        processEvents();
        ASSERT_TRUE(TradeLoginService::shared().isLogin());
    }

    const QString kSessionPage = QStringLiteral("act=api&ctrl=is_app&token=");
    const QUrl kMarket = QUrl(QStringLiteral("http://127.0.0.1:9/"));
    ScriptedServer server;
    NavigationController* nav = nullptr;
    ViewController* settings = nullptr;
};

TEST_F(LogoutTest, EndsTheTradeSessionThenTheTokenThenTheWebSessionThenCookiesThenTheScreenThenTheRoot)
{
    LoginToken::store(QStringLiteral("tok-out"));
    UserDefaults& defaults = UserDefaults::standardUserDefaults();
    // Profile keys of the user about to leave; each must be gone after logout.
    for (const char* key : {"nickname", "tid", "head_img", "phone", "email", "zfb_au", "ShareWord"})
        defaults.setObject(QStringLiteral("小明的"), QString::fromLatin1(key));
    QNetworkCookie cookie("PHPSESSID", "web-session");
    cookie.setDomain(QStringLiteral("127.0.0.1"));
    cookie.setPath(QStringLiteral("/"));
    // A web session cookie that must still go out with the session page request and be gone by the
    // root switch.
    ASSERT_TRUE(CookieJar::shared().insertCookie(cookie));
    logInToTradePlatform();

    QStringList steps;
    // Runs when the trade session ends; the token must still be stored then.
    TradeLoginService::shared().setSessionStateChangedHandler([&](bool loggedIn) {
        EXPECT_FALSE(loggedIn);
        EXPECT_TRUE(LoginToken::isLoggedIn()) << "the token goes after the trade session";
        steps << QStringLiteral("trade session");
    });
    // Runs on the root switch; by then the token key, the cookies and the pushed screen must be
    // gone.
    RootSwitcher::setHandler([&] {
        EXPECT_FALSE(defaults.hasKey(LoginToken::key()));
        EXPECT_TRUE(CookieJar::shared().allCookies().isEmpty());
        EXPECT_EQ(nav->viewControllers().size(), 1) << "the screen is popped before the new root";
        steps << QStringLiteral("root");
    });

    LoginSession::logout(settings);

    // Both handlers ran during the logout call, trade session first.
    EXPECT_EQ(steps, (QStringList{QStringLiteral("trade session"), QStringLiteral("root")}));
    // The session page request goes out asynchronously, so it is waited for.
    ASSERT_TRUE(waitFor([&] { return server.requestCount() > 0; }));
    const ScriptedServer::Request& sessionPage = server.requests().first();
    // The request string ends in an empty token parameter.
    EXPECT_EQ(sessionPage.requestString, kSessionPage) << "the session page hears of no token";
    EXPECT_TRUE(sessionPage.header("cookie").contains("PHPSESSID=web-session"))
        << "the session page goes out before the cookies are cleared";
    for (const char* key : {"nickname", "tid", "head_img", "phone", "email", "zfb_au", "ShareWord"})
        EXPECT_FALSE(defaults.hasKey(QString::fromLatin1(key))) << key << " of the user who left";
}
