/*
 * Runs the app's network layer and a whole launch against a sandbox service process, checking both
 * the client's replies and the sandbox's own request log. SandboxRoundTripTest keeps one sandbox
 * per test and points the shared configuration's baseUrl at it in SetUp, before any request is
 * sent. requestCategories posts one signed category request and waits for either of its callbacks.
 * StartupEndToEndTest starts its sandbox inside each test, drives AppDelegate's launch, then
 * follows the session from the stored login token into the HTTP client's cookie jar and on into a
 * WebView's pages.
 */
#include "account/AccountScenes.h"
#include "app/AppDelegate.h"
#include "app/LaunchSceneViewController.h"
#include "app/VersionArchive.h"
#include "app/XYTabBarViewController.h"
#include "catalogue/CatalogueScenes.h"
#include "kit/SessionPage.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/ServerSettings.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"
#include "support/AppTest.h"
#include "support/SandboxProcess.h"
#include "support/UiTest.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <algorithm>
#include <optional>

// The client against the real rebate-sandbox: the same signing on both sides, over real HTTP.
class SandboxRoundTripTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // No start call is made, so a sandbox that failed to listen stops the test here with its
        // error text, before any request goes out.
        ASSERT_TRUE(sandbox_.isListening()) << sandbox_.errorString().toStdString();
        // Set after the check and before any request, so the later posts go to this sandbox.
        Configuration::shared().set(QStringLiteral("baseUrl"), sandbox_.baseAddress());
    }

    std::optional<JsonValue> requestCategories()
    {
        std::optional<JsonValue> reply;
        QString failure;
        // The single type=5 field goes through Times::signedFields; each callback fills one of the
        // captured locals.
        XYNetworkAPI::sharedManager().postResultWithParameter(
            Times::signedFields({{QStringLiteral("type"), 5}}), QStringLiteral("act=api&ctrl=getCates"),
            [&](const JsonValue& r) { reply = r; }, [&](const QString& error) { failure = error; });
        // On a timeout this fails the test but still returns the empty optional, which callers
        // stop on with ASSERT_TRUE(reply).
        EXPECT_TRUE(waitFor([&] { return reply.has_value() || !failure.isEmpty(); }));
        // A refused signature must still arrive as a reply, not a failure, or the salt test fails
        // here.
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        return reply;
    }

    SandboxProcess sandbox_;
};

TEST_F(SandboxRoundTripTest, SignedRequestIsAccepted)
{
    const std::optional<JsonValue> reply = requestCategories();
    ASSERT_TRUE(reply);
    EXPECT_TRUE(isNumberOne((*reply)[QStringLiteral("success")]));
    EXPECT_EQ((*reply)[QStringLiteral("data")].count(), 7);
    // The log line proves the sandbox itself answered 200 with both its time and sign checks
    // passing, not only that the client parsed a reply.
    EXPECT_TRUE(sandbox_.waitForRequestLog(QStringLiteral("act=api&ctrl=getCates 200 time=ok sign=ok")));
}

TEST_F(SandboxRoundTripTest, RequestSignedWithAnotherSaltIsRefused)
{
    // Only the salt the client signs with changes, so the request still goes through but its sign
    // no longer matches the sandbox's.
    Configuration::shared().set(QStringLiteral("signSalt"), QStringLiteral("zzz"));
    const std::optional<JsonValue> reply = requestCategories();
    ASSERT_TRUE(reply);
    EXPECT_FALSE(isNumberOne((*reply)[QStringLiteral("success")]));
    EXPECT_EQ((*reply)[QStringLiteral("msg")].text(), QStringLiteral("签名错误"));
    EXPECT_TRUE(sandbox_.waitForRequestLog(QStringLiteral("sign=bad")));
}

// A whole launch against the real sandbox.
class StartupEndToEndTest : public UiTest
{
protected:
    // The sandbox's demo user, "省钱达人".
    static QString demoToken() { return QStringLiteral("3f2a9c7b51e84d06a1c5b9e7d2f04a68"); }

    // The service's session cookie has reached the app's HTTP client.
    static bool hasSessionCookie(const SandboxProcess& sandbox)
    {
        // Only cookies the jar would send to the sandbox's base address count.
        const QList<QNetworkCookie> cookies =
            HttpClient::sharedManager().cookieJar()->cookiesForUrl(QUrl(sandbox.baseAddress()));
        return std::any_of(cookies.cbegin(), cookies.cend(),
                           [](const QNetworkCookie& cookie) { return cookie.name() == "REBATESESSID"; });
    }

    // Loads the invitation page, which greets the user of its web session, and returns its text.
    static QString invitationPageText(WebView& web, const SandboxProcess& sandbox)
    {
        // Set by the loadFinished connection, which is dropped afterwards so a later call on the
        // same WebView never writes to this call's ended local.
        bool loaded = false;
        const QMetaObject::Connection connection =
            QObject::connect(&web, &WebView::loadFinished, [&] { loaded = true; });
        web.load(QUrl(sandbox.baseAddress() +
                      QStringLiteral("mod=wap&act=other&ctrl=invfriends1&name=小明&tid=8848")));
        EXPECT_TRUE(waitFor([&] { return loaded; }, 20000));
        QObject::disconnect(connection);
        QString text;
        // The script's result comes through the callback; the wait ends on the first non-empty
        // text.
        web.evaluateJavaScript(QStringLiteral("document.body.innerText"),
                               [&](const QVariant& result) { text = result.toString(); });
        EXPECT_TRUE(waitFor([&] { return !text.isEmpty(); }, 10000));
        return text;
    }
};

TEST_F(StartupEndToEndTest, ReturningLaunchEndsOnTheTabShell)
{
    SandboxProcess sandbox;
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    Configuration::shared().set(QStringLiteral("baseUrl"), sandbox.baseAddress());
    registerCatalogueScenes();
    registerAccountScenes();
    // Storing the running version makes this a returning launch; the first-launch test removes the
    // archive instead.
    VersionArchive::write(ServerSettings::runningVersion());
    setRoot(std::make_unique<LaunchSceneViewController>());
    AppDelegate delegate(&window());

    delegate.didFinishLaunchingWithOptions({});
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<XYTabBarViewController*>(window().rootViewController()); }, 10000));

    const UserDefaults& defaults = UserDefaults::standardUserDefaults();
    EXPECT_EQ(defaults.doubleForKey(ServerSettings::kMenuHeight), 180);
    EXPECT_EQ(defaults.doubleForKey(ServerSettings::kFindGoodsHeight), 390);
    for (const QString& key : ServerSettings::keys()) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(defaults.hasKey(key));
    }
    // The launch image setting gets its own wait, as it may still be empty when the shell appears.
    EXPECT_TRUE(waitFor([&] { return !defaults.stringForKey(ServerSettings::kLaunchImg).isEmpty(); }));
    EXPECT_TRUE(
        sandbox.waitForRequestLog(QStringLiteral("mod=appapi&act=appset&ctrl=getset 200 time=ok sign=ok")));
    EXPECT_TRUE(sandbox.waitForRequestLog(QStringLiteral("act=api&ctrl=is_app")));
}

TEST_F(StartupEndToEndTest, WebPagesOpenedAfterAFirstLaunchKnowItsUser)
{
    SandboxProcess sandbox;
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    Configuration::shared().set(QStringLiteral("baseUrl"), sandbox.baseAddress());
    // With the archive removed this is a first launch, with the demo token stored as the login.
    QFile::remove(VersionArchive::path());
    LoginToken::store(demoToken());
    setRoot(std::make_unique<LaunchSceneViewController>());
    AppDelegate delegate(&window());

    delegate.didFinishLaunchingWithOptions({});
    ASSERT_TRUE(sandbox.waitForRequestLog(QStringLiteral("act=api&ctrl=is_app")));
    ASSERT_TRUE(waitFor([&] { return hasSessionCookie(sandbox); }));
    // No web page exists yet, so the session cookie can only have reached the HTTP client.
    EXPECT_FALSE(anyWebView());

    WebView web;
    EXPECT_TRUE(invitationPageText(web, sandbox).contains(QStringLiteral("您好，省钱达人")));
}

// A login after the web engine started: the new session must reach the engine as well.
TEST_F(StartupEndToEndTest, ASessionOpenedAfterTheFirstWebPageReachesTheWebPagesToo)
{
    SandboxProcess sandbox;
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    Configuration::shared().set(QStringLiteral("baseUrl"), sandbox.baseAddress());
    WebView web;
    // The first load runs with no session, so the web engine is already up before
    // SessionPage::open logs in.
    EXPECT_TRUE(invitationPageText(web, sandbox).contains(QStringLiteral("您还没有登录")));

    SessionPage::open(demoToken());
    ASSERT_TRUE(waitFor([&] { return hasSessionCookie(sandbox); }));
    // The same WebView, loaded again, must now greet the demo user, so the new cookie reached an
    // engine that started earlier.
    EXPECT_TRUE(invitationPageText(web, sandbox).contains(QStringLiteral("您好，省钱达人")));
}
