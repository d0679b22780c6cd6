#include "kit/MyWebViewController.h"

#include "account/LoginViewController.h"
#include "kit/OrderRecorder.h"
#include "kit/SuperViewController.h"
#include "kit/WebLoginRoute.h"
#include "platform/foundation/Configuration.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "service/LoginToken.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QColor>
#include <QPalette>

namespace {
const QString kTradeUrl = QStringLiteral("https://h5.m.taobao.com/awp/core/detail.htm?id=5201314");

// A screen that opens the trade page the way the app's screens do.
class Opener : public SuperViewController
{
};

// What the stand-in trade SDK was asked to show; it pushes a screen of its own, as the SDK does.
struct Shown
{
    QPointer<ViewController> parent;
    TradePage page;
    TradeShowParams params;
    TradeSdk::Success success;
    TradeSdk::Failure failure;
    QPointer<ViewController> tradeScreen;
};
} // namespace

class MyWebViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        server.setReply(OrderRecorder::requestString(), ScriptedServer::Reply::json(R"({"success":1})"));
        LoginToken::store(QStringLiteral("tok"));
        MyWebViewController::setTradeShow([this](ViewController* parent, const TradePage& page,
                                                 const TradeShowParams& params, TradeSdk::Success success,
                                                 TradeSdk::Failure failure) {
            auto screen = std::make_unique<ViewController>();
            shown = Shown{parent, page, params, std::move(success), std::move(failure), screen.get()};
            if (auto* navigation = qobject_cast<NavigationController*>(parent))
                navigation->pushViewController(std::move(screen), true);
        });
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<Opener>()));
    }

    void TearDown() override
    {
        MyWebViewController::setTradeShow({});
        WebLoginRoute::setFactory({});
        UiTest::TearDown();
    }

    Opener* opener() const { return static_cast<Opener*>(nav->viewControllers().first()); }

    // Pushed from a screen of a tab, as goWebWithUrl does.
    MyWebViewController* push()
    {
        opener()->goWebWithUrl(kTradeUrl);
        advance(1000);
        return qobject_cast<MyWebViewController*>(nav->viewControllers().value(1));
    }

    // Presented inside a navigation controller of its own, as the coupon goods page does.
    MyWebViewController* present()
    {
        auto trade = std::make_unique<MyWebViewController>();
        trade->setOpenUrl(kTradeUrl);
        MyWebViewController* presented = trade.get();
        opener()->presentViewController(std::make_unique<NavigationController>(std::move(trade)), false);
        advance(1000);
        return presented;
    }

    QStringList recordedOids() const
    {
        QStringList oids;
        for (const ScriptedServer::Request& request : server.requests())
            oids << request.field(QStringLiteral("oid"));
        return oids;
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
    Shown shown;
};

TEST_F(MyWebViewControllerTest, HandsTheAddressToTheTradeSdkToPushAboveIt)
{
    MyWebViewController* trade = push();
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->openUrl(), kTradeUrl);
    EXPECT_EQ(shown.parent, nav);
    EXPECT_EQ(shown.page.kind, TradePage::Kind::Address);
    EXPECT_EQ(shown.page.value, kTradeUrl);
    EXPECT_TRUE(shown.params.isNeedPush);
    EXPECT_EQ(shown.params.openType, 0);
    EXPECT_TRUE(shown.params.trackValue.isEmpty());
    EXPECT_EQ(nav->topViewController(), shown.tradeScreen);

    // Its own web view fills the screen below the trade page, in its grey.
    ASSERT_NE(trade->webView(), nullptr);
    EXPECT_EQ(trade->webView()->geometry(), trade->view()->rect());
    EXPECT_EQ(trade->webView()->palette().color(QPalette::Window), QColor(238, 238, 238));
}

TEST_F(MyWebViewControllerTest, APaidTradeRecordsItsOrdersAndClosesThePresentedTradePage)
{
    MyWebViewController* trade = present();
    ASSERT_NE(opener()->presentedViewController(), nullptr);
    EXPECT_EQ(trade->navigationController()->topViewController(), shown.tradeScreen);

    shown.success(TradeResult{QStringList{QStringLiteral("111"), QStringLiteral("222")}});
    processEvents();
    EXPECT_EQ(opener()->presentedViewController(), nullptr);
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    EXPECT_EQ(recordedOids(), QStringList{QStringLiteral("(    111,    222)")});
}

// The trade page pushed on a tab's stack: the trade's own screen and the empty page under it both go,
// back to the screen the user bought from.
TEST_F(MyWebViewControllerTest, AFailedTradeRecordsTheIdsItCarriesAndReturnsToTheOpener)
{
    push();
    shown.failure(TradeError{QStringLiteral("cancelled"),
                             {{QStringLiteral("orderIdList"), QVariantList{QStringLiteral("333")}}}});
    processEvents();
    EXPECT_EQ(nav->viewControllers(), QList<ViewController*>{opener()});
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    EXPECT_EQ(recordedOids(), QStringList{QStringLiteral("(    333)")});
}

// The user backs out of the trade's own screen: the empty page under it goes too, pushed or presented.
TEST_F(MyWebViewControllerTest, LeavingTheTradeScreenWithoutATradeReturnsToTheOpener)
{
    push();
    nav->popViewController(false);
    processEvents();
    EXPECT_EQ(nav->viewControllers(), QList<ViewController*>{opener()});

    MyWebViewController* presented = present();
    presented->navigationController()->popViewController(false);
    processEvents();
    EXPECT_EQ(opener()->presentedViewController(), nullptr);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(MyWebViewControllerTest, HandsOnlyWebAddressesToTheTradeSdk)
{
    for (const char* address : {"file:///etc/passwd", "data:text/html,<b>x</b>", "javascript:alert(1)"}) {
        SCOPED_TRACE(address);
        shown = {};
        opener()->goWebWithUrl(QString::fromUtf8(address));
        advance(1000);
        EXPECT_EQ(shown.parent, nullptr);
        EXPECT_TRUE(
            logContains(QStringLiteral("web page refused: ") + QUrl(QString::fromUtf8(address)).scheme()));
        nav->popToRootViewController(false);
        advance(1000);
    }
}

// A trade that ends after the user has closed the page still earns its rebate.
TEST_F(MyWebViewControllerTest, OrdersAreRecordedEvenAfterThePageHasClosed)
{
    push();
    nav->popToRootViewController(false);
    advance(1000);
    ASSERT_EQ(nav->viewControllers().size(), 1);

    shown.success(TradeResult{QStringList{QStringLiteral("555")}});
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    EXPECT_EQ(recordedOids(), QStringList{QStringLiteral("(    555)")});
}

// A page of its own keeps the screen when the trade's screen goes; its return button closes it.
TEST_F(MyWebViewControllerTest, ItsReturnButtonClosesThePageWhenItsWebViewHasNoHistory)
{
    server.setReply(QStringLiteral("own-page"),
                    ScriptedServer::Reply::with("text/html; charset=utf-8", "<title>own</title><p>own</p>"));
    MyWebViewController* trade = present();
    trade->webView()->load(QUrl(server.baseUrl() + QStringLiteral("own-page")));
    ASSERT_TRUE(waitFor([&] { return trade->title() == QStringLiteral("own"); }));
    trade->navigationController()->popViewController(false);
    advance(1000);
    ASSERT_EQ(trade->navigationController()->topViewController(), trade);

    ASSERT_TRUE(tapButton(QStringLiteral("returnButton")));
    advance(1000);
    EXPECT_EQ(opener()->presentedViewController(), nullptr);
}

// The page the trade SDK shows is the one the user sees: its login goes through the bridge and the
// page reloads once the user has logged in. As in the in-app browser, only the service's and the
// marketplace's pages are heard.
TEST_F(MyWebViewControllerTest, ThePageTheTradeSdkShowsOpensTheLoginAndReloadsAfterIt)
{
    constexpr int kPageLoadMs = 20000;
    MyWebViewController::setTradeShow({});
    LoginViewController::registerWebLoginRoute();
    ScriptedServer foreign;
    const QByteArray page = "<html><head><title>等待</title></head><body><script>"
                            "RebateBridge.send({identifier: '1'}, function (a) { document.title = a; });"
                            "</script></body></html>";
    for (ScriptedServer* on : {&server, &foreign})
        on->setReply(QStringLiteral("tutorial"),
                     ScriptedServer::Reply::with("text/html; charset=utf-8", page));
    auto requestsOn = [](const ScriptedServer& on) {
        int count = 0;
        for (const ScriptedServer::Request& request : on.requests())
            count += request.requestString == QStringLiteral("tutorial");
        return count;
    };

    opener()->goWebWithUrl(server.baseUrl() + QStringLiteral("tutorial"));
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<LoginViewController*>(nav->topViewController()); }, kPageLoadMs));
    auto* login = qobject_cast<LoginViewController*>(nav->topViewController());
    EXPECT_TRUE(login->isFromWeb());
    ASSERT_TRUE(qobject_cast<MyWebViewController*>(nav->viewControllers().value(1)));
    EXPECT_EQ(requestsOn(server), 1);
    advance(1000);

    login->loginSucceeded(QStringLiteral("web-token"));
    processEvents();
    EXPECT_EQ(nav->viewControllers().size(), 3) << "back on the page the SDK shows";
    ASSERT_TRUE(waitFor([&] { return requestsOn(server) == 2; }, kPageLoadMs));

    nav->popToRootViewController(false);
    advance(1000);
    opener()->goWebWithUrl(foreign.baseUrl() + QStringLiteral("tutorial"));
    EXPECT_TRUE(
        waitFor([&] { return logContains(QStringLiteral("not trusted: ") + foreign.baseUrl().chopped(1)); },
                kPageLoadMs));
    advance(1000);
    EXPECT_FALSE(qobject_cast<LoginViewController*>(nav->topViewController()))
        << "a foreign page is not heard";
}
