/*
 * Drives the shared login service through its web login screen. SetUp logs the service out,
 * records every session-state change into states_, and roots a bare view controller that the login
 * stack is presented over. showLogin opens the login page and records sessions and error
 * descriptions from its callbacks. It then returns the TradeWebViewController on top of the
 * presented navigation stack. A test ends the page by asking the screen whether it allows
 * navigation to an ending URL built on the marketplace address. The screen refuses that URL and
 * reports the ending once events are processed.
 */
#include "platform/sdk/TradeLoginService.h"

#include "platform/sdk/MarketplacePages.h"
#include "platform/sdk/TradeEnding.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/sdk/TradeWebViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

namespace {
// The same marketplace address the SDK tests use, where nothing listens.
const QUrl kMarket(QStringLiteral("http://127.0.0.1:9/"));
} // namespace

class TradeLoginServiceTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        TradeSdk::shared().setMarketplaceUrl(kMarket);
        // Logs out before the handler is installed, so a session left by an earlier test is not
        // recorded in states_.
        service().logout();
        service().setSessionStateChangedHandler([this](bool loggedIn) { states_.append(loggedIn); });
        screen_ = setRoot(std::make_unique<ViewController>());
    }

    void TearDown() override
    {
        // The service is a shared instance that outlives the fixture, and the handler captures
        // this, so it is cleared before the closing logout.
        service().setSessionStateChangedHandler({});
        service().logout();
        TradeSdk::shared().setMarketplaceUrl({});
        UiTest::TearDown();
    }

    static TradeLoginService& service() { return TradeLoginService::shared(); }

    TradeWebViewController* showLogin()
    {
        service().showLogin(
            screen_, [this](const TradeSession& session) { sessions_.append(session); },
            [this](const TradeError& error) { errors_.append(error.description); });
        // Lets the presentation settle before the presented stack is looked up.
        processEvents();
        // Null when nothing was presented or the top screen is not the web controller, which tests
        // catch with ASSERT_NE.
        auto* stack = qobject_cast<NavigationController*>(screen_->presentedViewController());
        return stack ? qobject_cast<TradeWebViewController*>(stack->topViewController()) : nullptr;
    }

    ViewController* screen_ = nullptr;
    QList<bool> states_;
    QList<TradeSession> sessions_;
    QStringList errors_;
};

TEST_F(TradeLoginServiceTest, ALoginOnThePlatformsPageOpensTheSession)
{
    TradeWebViewController* login = showLogin();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->url(), MarketplacePages::address(kMarket, MarketplacePages::kLogin));

    TradeEnding ending;
    ending.result = TradeEnding::Result::LoggedIn;
    ending.session = {QStringLiteral("2200000001"), QStringLiteral("省钱达人"),
                      QStringLiteral("http://127.0.0.1:9/img/market-avatar.png"),
                      QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC)};
    // The screen refuses to load the ending URL and takes it as the end of the login instead.
    EXPECT_FALSE(login->allowsNavigation(ending.toUrl(kMarket)));
    processEvents();

    EXPECT_EQ(sessions_, QList<TradeSession>{ending.session});
    EXPECT_TRUE(errors_.isEmpty());
    EXPECT_TRUE(service().isLogin());
    EXPECT_EQ(service().session(), ending.session);
    EXPECT_EQ(screen_->presentedViewController(), nullptr);

    // The second logout, with nobody logged in, reports no further state change, so states_ holds
    // one login and one logout.
    service().logout();
    service().logout();
    EXPECT_FALSE(service().isLogin());
    EXPECT_EQ(states_, (QList<bool>{true, false}));
}

TEST_F(TradeLoginServiceTest, LeavingThePageIsAFailureAndLogsNobodyIn)
{
    ASSERT_NE(showLogin(), nullptr);
    // The back button counts as a cancelled login and reports an error rather than nothing.
    ASSERT_TRUE(tapButton(TradeWebViewController::backButtonName()));
    processEvents();

    EXPECT_EQ(errors_, QStringList{QStringLiteral("用户取消登录")});
    EXPECT_FALSE(service().isLogin());
    EXPECT_EQ(screen_->presentedViewController(), nullptr);

    TradeWebViewController* again = showLogin();
    ASSERT_NE(again, nullptr);
    // A default-constructed ending also ends the page as a failure, giving a second error and no
    // session.
    TradeEnding cancel;
    EXPECT_FALSE(again->allowsNavigation(cancel.toUrl(kMarket)));
    processEvents();
    EXPECT_EQ(errors_.size(), 2);
    EXPECT_TRUE(sessions_.isEmpty());
    // Nobody ever logged in here, and SetUp's logout ran before the handler, so no state change
    // was reported.
    EXPECT_TRUE(states_.isEmpty());
}
