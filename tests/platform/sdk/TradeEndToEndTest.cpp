/*
 * Runs TradeSdk and TradeLoginService against a SandboxProcess origin. SetUp points the
 * marketplace at the sandbox and roots a navigation stack on a plain buy page. TearDown clears the
 * address and logs out, so the shared singletons start each test clean. Each test finds the pushed
 * or presented TradeWebViewController, waits for a page title, clicks elements through injected
 * JavaScript and checks what the callbacks received.
 */
#include "platform/sdk/TradeLoginService.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/sdk/TradeWebViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "support/SandboxProcess.h"
#include "support/UiTest.h"

#include <QImage>
#include <QRegularExpression>

// The SDK's screen against the real sandbox in the real web engine: the pages load, their buttons
// work, and the checkout's ending reaches the callbacks. Pictures of the pages go to /tmp for a
// person to look at.
class TradeEndToEndTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Without a listening sandbox nothing can load, so the test stops here and prints the
        // process's error.
        ASSERT_TRUE(sandbox_.isListening()) << sandbox_.errorString().toStdString();
        // TradeSdk is shared, so this address stays set until TearDown clears it.
        TradeSdk::shared().setMarketplaceUrl(QUrl(sandbox_.origin() + QStringLiteral("/")));
        auto root = std::make_unique<ViewController>();
        // The buy page pointer is kept before ownership moves into the navigation controller,
        // because the SDK calls take it as the screen to show from.
        buyPage_ = root.get();
        navigation_ = setRoot(std::make_unique<NavigationController>(std::move(root)));
    }

    void TearDown() override
    {
        TradeSdk::shared().setMarketplaceUrl({});
        TradeLoginService::shared().logout();
        UiTest::TearDown();
    }

    TradeWebViewController* screenOnTop() const
    {
        // The SDK's screen may be pushed on this stack or sit on top of a stack presented over it.
        // Both places are checked, the pushed one first.
        if (auto* pushed = qobject_cast<TradeWebViewController*>(navigation_->topViewController()))
            return pushed;
        auto* presented = qobject_cast<NavigationController*>(navigation_->presentedViewController());
        return presented ? qobject_cast<TradeWebViewController*>(presented->topViewController()) : nullptr;
    }

    // Waits until the screen shows a loaded page of that title.
    static bool showsPage(TradeWebViewController* screen, const QString& title)
    {
        // Both the title and a finished load are required, so scripts run on a loaded page. The
        // 20-second limit leaves time for the web engine.
        return waitFor([&] { return screen->title() == title && !screen->webView()->isLoading(); }, 20000);
    }

    static void run(TradeWebViewController* screen, const QString& script)
    {
        // The script's result is not awaited; the following showsPage or waitFor observes its
        // effect.
        screen->webView()->evaluateJavaScript(script);
    }

    // Lets the engine draw what it loaded, then keeps a picture of the window.
    void keepPicture(const QString& path)
    {
        // A waitFor on a condition that never holds serves as a 1.5-second pause while events keep
        // being processed.
        waitFor([] { return false; }, 1500);
        EXPECT_TRUE(window().grabScreenshot().save(path));
    }

    SandboxProcess sandbox_;
    NavigationController* navigation_ = nullptr;
    ViewController* buyPage_ = nullptr;
};

TEST_F(TradeEndToEndTest, FromTheCartThroughAnItemToAPaidCheckout)
{
    QList<TradeResult> paid;
    int failures = 0;
    TradeSdk::shared().show(
        buyPage_, TradePage::myCartsPage(), TradeShowParams{},
        [&](const TradeResult& result) { paid.append(result); }, [&](const TradeError&) { ++failures; });
    TradeWebViewController* screen = screenOnTop();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(showsPage(screen, QStringLiteral("购物车")));

    // Opens the first item linked in the cart's grid.
    run(screen, QStringLiteral("document.querySelector('.grid a').click()"));
    ASSERT_TRUE(showsPage(screen, QStringLiteral("商品详情")));
    keepPicture(QStringLiteral("/tmp/trade-item.png"));

    run(screen, QStringLiteral("document.getElementById('buyNow').click()"));
    ASSERT_TRUE(showsPage(screen, QStringLiteral("确认订单")));
    keepPicture(QStringLiteral("/tmp/trade-checkout.png"));

    run(screen, QStringLiteral("document.getElementById('pay').click()"));
    // Payment counts as ended once the success callback has run.
    ASSERT_TRUE(waitFor([&] { return !paid.isEmpty(); }, 20000));
    processEvents();

    ASSERT_EQ(paid.size(), 1);
    ASSERT_TRUE(paid.first().paySuccessOrders);
    ASSERT_EQ(paid.first().paySuccessOrders->size(), 1);
    // The single paid order id must be exactly 18 digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{18}$"))
                    .match(paid.first().paySuccessOrders->first())
                    .hasMatch());
    EXPECT_EQ(failures, 0);
    // Only the buy page remains on the stack, so the SDK's screen was closed after payment.
    EXPECT_EQ(navigation_->viewControllers().size(), 1);
    // The sandbox never received the finish address, so the screen stopped that navigation and
    // read the ending from the address itself.
    EXPECT_FALSE(sandbox_.requestLog().join(u'\n').contains(QStringLiteral("ctrl=finish")))
        << "the ending is intercepted, never loaded";
}

TEST_F(TradeEndToEndTest, TheDemoMemberLogsInOnThePlatformsPage)
{
    QList<TradeSession> sessions;
    TradeLoginService::shared().showLogin(buyPage_,
                                          [&](const TradeSession& session) { sessions.append(session); }, {});
    TradeWebViewController* screen = screenOnTop();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(showsPage(screen, QStringLiteral("登录")));

    // Fills in the demo member's nick and password and submits the form.
    run(screen, QStringLiteral("document.getElementById('nick').value = '省钱达人';"
                               "document.getElementById('password').value = '123456';"
                               "document.getElementById('submit').click();"));
    ASSERT_TRUE(waitFor([&] { return !sessions.isEmpty(); }, 20000));
    processEvents();

    EXPECT_EQ(sessions.first().nick, QStringLiteral("省钱达人"));
    EXPECT_TRUE(TradeLoginService::shared().isLogin());
    // After login, no screen is left presented over the buy page.
    EXPECT_EQ(navigation_->presentedViewController(), nullptr);
}
