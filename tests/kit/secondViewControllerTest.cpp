/*
 * End-to-end tests for the in-app web screen. A ScriptedServer answers each request path with
 * generated HTML, and open() pushes a secondViewController onto a navigation stack. Tests then
 * wait, for at most kPageLoadMs, for a title, a pushed screen or a log line. Pages use a script
 * bridge: identifier "1" pushes the login screen, and other identifiers only get an answer, which
 * the page shows as its title. SetUp registers the web login route and the JavaScript alert
 * handling before any page loads, and TearDown clears both hooks so later tests start without
 * them.
 */
#include "kit/secondViewController.h"

#include "account/LoginViewController.h"
#include "kit/JavaScriptAlert.h"
#include "kit/WebLoginRoute.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {
// This is an upper bound only; waitFor returns as soon as its condition holds.
constexpr int kPageLoadMs = 20000;
} // namespace

// The in-app browser pushed on a stack above a plain first screen, showing the service's pages from a
// scripted server.
class secondViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The route must be registered before a page sends action "1", or no login screen could be
        // pushed.
        LoginViewController::registerWebLoginRoute();
        JavaScriptAlert::install();
        // The scripted server serves the service's pages.
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        // A plain root screen under the browser means that closing the browser leaves exactly one
        // controller on the stack.
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
    }

    void TearDown() override
    {
        // Both hooks are static, so clearing them keeps one test's handlers out of the next.
        WebLoginRoute::setFactory({});
        WebView::setAlertConfirmedHook({});
        UiTest::TearDown();
    }

    static QString html(const QString& title, const QString& body)
    {
        // A zero margin lets body content start at the page's top-left corner, so a full-page link
        // covers every tap point.
        return QStringLiteral("<html><head><title>%1</title></head><body style='margin:0'>%2</body></html>")
            .arg(title, body);
    }

    static QString serve(ScriptedServer& on, const QString& requestString, const QString& title,
                         const QString& body)
    {
        on.setReply(requestString,
                    ScriptedServer::Reply::with("text/html; charset=utf-8", html(title, body).toUtf8()));
        // The request path is appended directly to the server's base URL, giving the address to
        // open.
        return on.baseUrl() + requestString;
    }

    QString serve(const QString& requestString, const QString& title, const QString& body)
    {
        return serve(server, requestString, title, body);
    }

    secondViewController* open(const QString& url)
    {
        auto screen = std::make_unique<secondViewController>();
        screen->setUrl(url);
        web = screen.get();
        // The push is not animated, and one event turn lets the screen start loading before the
        // caller waits.
        nav->pushViewController(std::move(screen), false);
        processEvents();
        return web;
    }

    bool waitForPageTitle(const QString& title)
    {
        // This checks the web view's own title; the screen's title is checked through
        // web->title().
        return waitFor([&] { return web->webView()->title() == title; }, kPageLoadMs);
    }

    int requestsFor(const QString& requestString) const
    {
        int count = 0;
        // This counts how many times the server received the path, which lets a test prove that a
        // page was reloaded.
        for (const ScriptedServer::Request& request : server.requests())
            count += request.requestString == requestString;
        return count;
    }

    // Sends one message to the app as it loads and shows the answer as its title.
    static QString bridgeScript(const QString& identifier)
    {
        return QStringLiteral("<script>RebateBridge.send({identifier: '%1'}, function (answer) {"
                              " document.title = answer; });</script>")
            .arg(identifier);
    }

    QString bridgePage(const QString& identifier)
    {
        // Every bridge page is served at "bridge" with the placeholder title "等待", which stays in
        // place if no answer comes back.
        return serve(QStringLiteral("bridge"), QStringLiteral("等待"), bridgeScript(identifier));
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
    secondViewController* web = nullptr;
};

TEST_F(secondViewControllerTest, TitledByThePageItsReturnButtonGoesBackThroughTheHistoryThenCloses)
{
    const QString second = serve(QStringLiteral("second"), QStringLiteral("第二页"), {});
    // The whole page is the link, so a tap anywhere on it follows the link.
    open(serve(QStringLiteral("first"), QStringLiteral("第一页"),
               QStringLiteral("<a href='%1' style='display:block;height:2000px'>下一页</a>").arg(second)));
    ASSERT_TRUE(waitFor([&] { return web->title() == QStringLiteral("第一页"); }, kPageLoadMs));
    EXPECT_EQ(nav->navigationBar()->titleText(), QStringLiteral("第一页"));
    EXPECT_FALSE(Hud::progress().isVisible());
    // The web view fills the 375-wide window, minus 64 at the top for the navigation bar.
    EXPECT_EQ(web->webView()->geometry(), QRect(0, 0, 375, 667 - 64));

    ASSERT_TRUE(tap(web->webView()));
    ASSERT_TRUE(waitFor([&] { return web->title() == QStringLiteral("第二页"); }, kPageLoadMs));

    // While the web history has an earlier page, the return button goes back inside the page and
    // the screen stays on top.
    ASSERT_TRUE(tapButton(QStringLiteral("returnButton")));
    ASSERT_TRUE(waitFor([&] { return web->title() == QStringLiteral("第一页"); }, kPageLoadMs));
    EXPECT_EQ(nav->topViewController(), web);

    // With no history left, the button pops the screen, and the extra second lets the pop finish.
    ASSERT_TRUE(tapButton(QStringLiteral("returnButton")));
    advance(1000);
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

TEST_F(secondViewControllerTest, BridgeActionOneOpensTheLoginAndAFinishedLoginReloadsThePage)
{
    open(bridgePage(QStringLiteral("1")));
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<LoginViewController*>(nav->topViewController()); }, kPageLoadMs));
    auto* login = qobject_cast<LoginViewController*>(nav->topViewController());
    // The login screen knows it was opened from a web page, which is what makes a finished login
    // return here.
    EXPECT_TRUE(login->isFromWeb());
    EXPECT_EQ(requestsFor(QStringLiteral("bridge")), 1);
    advance(1000);

    // A finished login returns to the browser and starts its refresh header. The refresh reloads
    // the page, seen as a second "bridge" request, and then stops.
    login->loginSucceeded(QStringLiteral("web-token"));
    processEvents();
    EXPECT_EQ(nav->topViewController(), web);
    EXPECT_TRUE(web->refreshHeader()->isRefreshing());
    ASSERT_TRUE(waitFor([&] { return requestsFor(QStringLiteral("bridge")) == 2; }, kPageLoadMs));
    ASSERT_TRUE(waitFor([&] { return !web->refreshHeader()->isRefreshing(); }, kPageLoadMs));
}

TEST_F(secondViewControllerTest, AnyOtherBridgeActionOnlyGetsTheAnswer)
{
    open(bridgePage(QStringLiteral("2")));
    // The title changes to the answer the app returns for action "2", and no screen is pushed.
    ASSERT_TRUE(waitForPageTitle(QStringLiteral("发送消息给JS")));
    processEvents();
    EXPECT_EQ(nav->topViewController(), web);
    // The message is logged as compact JSON.
    EXPECT_TRUE(logContains(QStringLiteral(R"(web page message: {"identifier":"2"})")));
}

// The service's and the marketplace's pages open and are heard; a page of any other origin opens
// but is not heard; local files and inline documents never open.
TEST_F(secondViewControllerTest, OnlyTheServicesAndTheMarketplacesPagesOpenAndReachTheApp)
{
    ScriptedServer marketplace;
    ScriptedServer foreign;
    // Only the marketplace server's origin is registered, because the URL is resolved to its root
    // path.
    TradeSdk::shared().setMarketplaceUrl(QUrl(marketplace.baseUrl()).resolved(QUrl(QStringLiteral("/"))));
    QTemporaryDir folder;
    QFile local(folder.filePath(QStringLiteral("bridge.html")));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    // The local file holds the same action-"1" bridge page, so only refusing it keeps the login
    // screen away.
    local.write(html(QStringLiteral("等待"), bridgeScript(QStringLiteral("1"))).toUtf8());
    local.close();

    enum class Outcome { Heard, Ignored, Refused };
    struct Case
    {
        const char* what;
        QString url;
        Outcome outcome;
    };
    // Every case sends action "1", so a pushed login screen is the sign that a page was heard.
    const QString page = bridgeScript(QStringLiteral("1"));
    const Case cases[] = {
        {"the service's page", serve(server, QStringLiteral("bridge"), QStringLiteral("等待"), page),
         Outcome::Heard},
        {"the marketplace's page", serve(marketplace, QStringLiteral("bridge"), QStringLiteral("等待"), page),
         Outcome::Heard},
        {"a page of another origin", serve(foreign, QStringLiteral("bridge"), QStringLiteral("等待"), page),
         Outcome::Ignored},
        {"a local file", QUrl::fromLocalFile(local.fileName()).toString(), Outcome::Refused},
        {"an inline document",
         QStringLiteral("data:text/html;charset=utf-8,") +
             QString::fromLatin1(QUrl::toPercentEncoding(html(QStringLiteral("等待"), page))),
         Outcome::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.url);
        switch (c.outcome) {
        case Outcome::Heard:
            EXPECT_TRUE(waitFor([&] { return qobject_cast<LoginViewController*>(nav->topViewController()); },
                                kPageLoadMs));
            break;
        case Outcome::Ignored:
            EXPECT_TRUE(waitFor(
                [&] { return logContains(QStringLiteral("not trusted: ") + foreign.baseUrl().chopped(1)); },
                kPageLoadMs));
            EXPECT_EQ(web->webView()->title(), QStringLiteral("等待")) << "no answer";
            break;
        case Outcome::Refused:
            processEvents();
            // A refused address never starts loading and leaves the web view's URL empty.
            EXPECT_FALSE(web->webView()->isLoading());
            EXPECT_TRUE(web->webView()->url().isEmpty());
            // The log names the refused scheme, such as "file" or "data".
            EXPECT_TRUE(logContains(QStringLiteral("web page refused: ") + QUrl(c.url).scheme()));
            break;
        }
        // One more second confirms that no login screen arrives late.
        if (c.outcome != Outcome::Heard) {
            advance(1000);
            EXPECT_EQ(nav->topViewController(), web) << "no login screen";
        }
        // Each case ends back at the root, so the next open() pushes a fresh screen and replaces
        // web.
        nav->popToRootViewController(false);
        advance(1000);
    }
    // TradeSdk is shared, so the marketplace URL is reset for later tests.
    TradeSdk::shared().setMarketplaceUrl({});
}

// The engine itself keeps a page's links away from local files and inline documents at the top; a
// frame is up to the screen.
TEST_F(secondViewControllerTest, AServicePageFramesNoInlineDocument)
{
    open(serve(QStringLiteral("framed"), QStringLiteral("外框"),
               QStringLiteral("<iframe src='data:text/html,<b>inline</b>'></iframe>")));
    // The framed inline document is refused and logged with its "data:" scheme.
    EXPECT_TRUE(waitFor([&] { return logContains(QStringLiteral("web page refused: data:")); }, kPageLoadMs));
}

// Only the withdrawal page's alert about the missing Alipay account sends the user to the profile.
TEST_F(secondViewControllerTest, ConfirmingTheAlipayAlertAloneAsksForTheProfile)
{
    int profileRequests = 0;
    // The observer is registered with the server as its owner and counts each PushProfile
    // notification.
    NotificationCenter::defaultCenter().addObserver(&server, QStringLiteral("PushProfile"),
                                                    [&](const Notification&) { ++profileRequests; });
    open(serve(QStringLiteral("alerts"), QStringLiteral("提现"),
               QStringLiteral("<script>alert('余额不足'); alert('没有绑定支付宝，请先绑定');</script>")));
    // Both page alerts are expected to be visible at the same time.
    ASSERT_TRUE(waitFor([] { return Alert::visibleAlerts().size() == 2; }, kPageLoadMs));
    const QList<Alert*> alerts = Alert::visibleAlerts();

    // Confirming the first alert posts nothing.
    ASSERT_TRUE(alerts[0]->tapButton(QStringLiteral("确定")));
    EXPECT_EQ(profileRequests, 0);
    // Only confirming the second alert posts one request for the profile.
    ASSERT_TRUE(alerts[1]->tapButton(QStringLiteral("确定")));
    EXPECT_EQ(profileRequests, 1);
}

// Keeps a picture of the browser in /tmp/second-view-controller.png for a person to look at.
TEST_F(secondViewControllerTest, Screenshot)
{
    open(serve(QStringLiteral("help"), QStringLiteral("帮助中心"),
               QStringLiteral("<div style='padding:16px;font-size:16px;color:#333'>"
                              "<h3 style='color:#F43E79'>如何获得返利？</h3>"
                              "<p>通过本应用打开商品并完成购买，订单确认收货后返利自动到账。</p></div>")));
    ASSERT_TRUE(waitFor([&] { return web->title() == QStringLiteral("帮助中心"); }, kPageLoadMs));
    // The page draws on its own schedule after it has loaded: wait for its pink heading.
    QImage shot;
    // Each poll grabs a new screenshot into shot and looks for the heading's exact colour in a
    // 200×136 area just below the 64-pixel bar.
    const auto showsHeading = [&] {
        shot = window().grabScreenshot();
        for (int y = 64; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (shot.pixelColor(x, y) == QColor(0xF4, 0x3E, 0x79))
                    return true;
        return false;
    };
    EXPECT_TRUE(waitFor(showsHeading, kPageLoadMs));
    // The grab covers the whole 375×667 window.
    EXPECT_EQ(shot.size(), QSize(375, 667));
    shot.save(QStringLiteral("/tmp/second-view-controller.png"));
}
