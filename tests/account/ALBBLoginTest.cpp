/*
 * Drives the trade SDK's two login trial screens, ALBBLoginViewController with its rows and the
 * bare ALBBLoginVC, through the UI test harness. Each test makes the SDK's login page appear, then
 * ends it by asking whether it may navigate to a finish address built from a TradeEnding on the
 * marketplace address. The page refuses that navigation and finishes the login on the next event
 * pass. The tests then read the outcome from alerts, the log, the login service and the page's
 * window. SetUp and TearDown log out and reset the marketplace address and the session handler, so
 * each test starts logged out.
 */
#include "account/ALBBLoginVC.h"
#include "account/ALBBLoginViewController.h"
#include "kit/MyWebViewController.h"
#include "platform/sdk/TradeEnding.h"
#include "platform/sdk/TradeLoginService.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/sdk/TradeWebViewController.h"
#include "platform/ui/Alert.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

namespace {
// Base of every finish address passed to allowsNavigation; SetUp gives the same value to the SDK
// and TearDown clears it again.
const QUrl kMarket(QStringLiteral("http://127.0.0.1:9/"));

// An ending that reports a successful login with a fixed session; the nickname is what the success
// alert is later checked to contain.
TradeEnding loggedIn()
{
    TradeEnding ending;
    ending.result = TradeEnding::Result::LoggedIn;
    ending.session = {QStringLiteral("2200000001"), QStringLiteral("省钱达人"),
                      QStringLiteral("http://127.0.0.1:9/img/market-avatar.png"),
                      QDateTime::fromSecsSinceEpoch(1700000000)};
    return ending;
}
} // namespace

// The two trial pages of the trade SDK's login, with the login page played by its finish addresses.
class ALBBLoginTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        TradeSdk::shared().setMarketplaceUrl(kMarket);
        // Logging out here lets each test start without a session, whatever the previous one left.
        TradeLoginService::shared().logout();
    }

    void TearDown() override
    {
        // Clears any handler a screen installed, so it cannot run during the next test.
        TradeLoginService::shared().setSessionStateChangedHandler({});
        TradeLoginService::shared().logout();
        TradeSdk::shared().setMarketplaceUrl({});
        UiTest::TearDown();
    }

    // The login page the screen presents, or nullptr.
    static TradeWebViewController* loginOver(ViewController* screen)
    {
        // The login page is presented over the screen's navigation controller when it has one,
        // else over the screen itself, and sits on top of its own navigation stack.
        ViewController* presenter = screen->navigationController() ? screen->navigationController() : screen;
        auto* stack = qobject_cast<NavigationController*>(presenter->presentedViewController());
        return stack ? qobject_cast<TradeWebViewController*>(stack->topViewController()) : nullptr;
    }

    static QString alertText()
    {
        const QList<Alert*> alerts = Alert::visibleAlerts();
        // Joins the newest alert's title and message with "|", so an alert without a title reads
        // "|message", as the logout check expects.
        return alerts.isEmpty() ? QString() : alerts.last()->title() + u'|' + alerts.last()->message();
    }
};

TEST_F(ALBBLoginTest, TheTrialPageLogsInShowsTheSessionAndLogsOut)
{
    // Runs the page's launch step before the page exists, as an app launch would.
    ALBBLoginViewController::didFinishLaunchingWithOptions();
    auto* nav = setRoot(std::make_unique<NavigationController>(std::make_unique<ALBBLoginViewController>()));
    processEvents();
    auto* page = qobject_cast<ALBBLoginViewController*>(nav->topViewController());
    EXPECT_EQ(page->title(), QStringLiteral("淘宝登陆"));
    for (const char* text :
         {"标准登录", "H5登录", "隐藏回退按钮", "根窗口登录", "注销登录", "(new)webview免登淘宝", "showLogin",
          "showLoginOnRootView", "bindWebViewTaobaoLoginService"})
        EXPECT_TRUE(shows(QString::fromUtf8(text))) << text;

    ASSERT_TRUE(tap(findVisible(QStringLiteral("标准登录"))));
    processEvents();
    TradeWebViewController* login = loginOver(page);
    ASSERT_NE(login, nullptr);
    // Offering the success ending's address: the page must refuse to load it, and the login
    // completes on the following processEvents.
    EXPECT_FALSE(login->allowsNavigation(loggedIn().toUrl(kMarket)));
    processEvents();
    EXPECT_TRUE(alertText().startsWith(QStringLiteral("登录成功|登录的用户信息:")));
    EXPECT_TRUE(alertText().contains(QStringLiteral("省钱达人")));
    EXPECT_TRUE(logContains(QStringLiteral("[SessionStateChanged]:用户Login")));
    ASSERT_TRUE(tapButton(QStringLiteral("确定")));
    processEvents();

    // Logged in, a login row shows the session instead.
    ASSERT_TRUE(tap(findVisible(QStringLiteral("H5登录"))));
    // Already logged in, so no login page is presented and the session alert shows at once.
    processEvents();
    EXPECT_EQ(loginOver(page), nullptr);
    EXPECT_TRUE(alertText().startsWith(QStringLiteral("登录成功|")));
    ASSERT_TRUE(tapButton(QStringLiteral("确定")));
    processEvents();

    ASSERT_TRUE(tap(findVisible(QStringLiteral("注销登录"))));
    processEvents();
    // The logout alert has an empty title, hence the leading "|".
    EXPECT_EQ(alertText(), QStringLiteral("|用户注销"));
    EXPECT_FALSE(TradeLoginService::shared().isLogin());
    EXPECT_TRUE(logContains(QStringLiteral("[SessionStateChanged]:用户Logout")));
    ASSERT_TRUE(tapButton(QStringLiteral("确定")));
    processEvents();

    ASSERT_TRUE(tap(findVisible(QStringLiteral("(new)webview免登淘宝"))));
    // Time is advanced rather than only processing events before the stack is inspected.
    advance(1000);
    // The page shows the marketplace through the trade SDK's own screen, pushed above it.
    const QList<ViewController*> stack = nav->viewControllers();
    EXPECT_TRUE(std::any_of(stack.begin(), stack.end(), [](ViewController* screen) {
        return qobject_cast<MyWebViewController*>(screen);
    }));
}

TEST_F(ALBBLoginTest, TheRootWindowLoginGoesWithItsWindowAndAlertsNothing)
{
    auto* nav = setRoot(std::make_unique<NavigationController>(std::make_unique<ALBBLoginViewController>()));
    processEvents();
    auto* page = qobject_cast<ALBBLoginViewController*>(nav->topViewController());
    // Selects the row directly instead of tapping it; the login then opens in a separate window
    // held by the page.
    page->didSelectRow(QStringLiteral("根窗口登录"));
    processEvents();
    ASSERT_NE(page->window(), nullptr);
    EXPECT_EQ(page->window()->size(), QSize(335, 423));
    TradeWebViewController* login = loginOver(page->window()->rootViewController());
    ASSERT_NE(login, nullptr);
    // A default TradeEnding is the cancelled case, as the logged message below confirms.
    EXPECT_FALSE(login->allowsNavigation(TradeEnding{}.toUrl(kMarket)));
    processEvents();
    // Ending the login, even cancelled, releases the page's window, and no alert reaches the main
    // window.
    EXPECT_EQ(page->window(), nullptr);
    EXPECT_TRUE(logContains(QStringLiteral("登录失败:用户取消登录")));
    EXPECT_TRUE(Alert::visibleAlerts(&window()).isEmpty());
}

// Nobody sets the bare page's blocks: its login ends, either way, without them.
TEST_F(ALBBLoginTest, TheBarePageWithoutBlocksNeverCrashes)
{
    // Both a cancelled and a logged-in ending run on a freshly presented page; logging out first
    // makes the isLogin check reflect only this round.
    for (const TradeEnding& ending : {TradeEnding{}, loggedIn()}) {
        TradeLoginService::shared().logout();
        ViewController* root = setRoot(std::make_unique<ViewController>());
        auto screen = std::make_unique<ALBBLoginVC>();
        ALBBLoginVC* page = screen.get();
        // The bare page presents its login by itself once it is shown inside a presented
        // navigation controller.
        root->presentViewController(std::make_unique<NavigationController>(std::move(screen)), false);
        processEvents();
        TradeWebViewController* login = loginOver(page);
        ASSERT_NE(login, nullptr);
        EXPECT_FALSE(login->allowsNavigation(ending.toUrl(kMarket)));
        processEvents();
        // Only the login service's state shows how the ending went, since no blocks are set to
        // report it.
        EXPECT_EQ(TradeLoginService::shared().isLogin(), ending.result == TradeEnding::Result::LoggedIn);
    }
}
