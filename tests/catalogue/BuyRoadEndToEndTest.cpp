/*
 * Drives one purchase through the sandbox server the fixture provides. The home grid loads and a
 * good without a coupon is tapped, which pushes the details screen. The trade web screen then
 * appears on top, and its item and checkout pages are clicked through with injected JavaScript.
 * SetUp points the shared TradeSdk at the sandbox and stores a buyer token before each test, and
 * TearDown clears the URL again. Success means the stack shrinks back to the home screen, a
 * success HUD shows, the order-record request reaches the sandbox log and a screenshot is saved.
 */
#include "catalogue/ALBBDetailsViewController.h"
#include "catalogue/CouponRule.h"
#include "catalogue/HomeViewController.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/sdk/TradeWebViewController.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "service/LoginToken.h"
#include "support/SandboxUiTest.h"

#include <QImage>

namespace {
// Upper bound, in milliseconds, for each wait on the sandbox: grid data, each page load and the
// return home.
constexpr int kPageMs = 20000;
} // namespace

// The road of a purchase against the real sandbox: a good of the home grid, its buy page, the
// marketplace's item and checkout pages, and back.
class BuyRoadEndToEndTest : public SandboxUiTest
{
protected:
    void SetUp() override
    {
        SandboxUiTest::SetUp();
        // Points the shared SDK's marketplace pages at the sandbox origin. TearDown resets this to
        // an empty URL so the singleton does not carry the sandbox into other tests.
        TradeSdk::shared().setMarketplaceUrl(QUrl(sandbox_.origin() + QStringLiteral("/")));
        LoginToken::store(QStringLiteral("buyer-token"));
    }

    void TearDown() override
    {
        TradeSdk::shared().setMarketplaceUrl({});
        SandboxUiTest::TearDown();
    }

    // The first good of the grid that the goods-open rule sends to the buy page.
    static int firstGoodWithoutCoupon(const HomeViewController* home)
    {
        const QList<XYRebatesModel>& goods = home->dataArray();
        for (int i = 0; i < goods.size(); ++i) {
            if (goods[i].shop_id != QStringLiteral("3") && !hasCoupon(goods[i].yhq_price))
                return i;
        }
        // Returns -1 when every good either comes from shop "3" or carries a coupon, and the test
        // asserts against that.
        return -1;
    }

    TradeWebViewController* tradeScreen() const
    {
        // Null while any screen other than the trade screen is on top, so it also serves as the
        // wait condition that the trade screen has arrived.
        return qobject_cast<TradeWebViewController*>(nav_->topViewController());
    }

    static bool showsPage(TradeWebViewController* screen, const QString& title)
    {
        // Needs both the expected title and the end of loading, so a page still loading behind the
        // right title does not count.
        return waitFor([&] { return screen->title() == title && !screen->webView()->isLoading(); }, kPageMs);
    }

    NavigationController* nav_ = nullptr;
};

// Keeps a picture of where the user lands in /tmp/buy-road-back-home.png.
TEST_F(BuyRoadEndToEndTest, APaidCheckoutBringsTheUserBackToTheHomeGrid)
{
    auto screen = std::make_unique<HomeViewController>();
    HomeViewController* home = screen.get();
    nav_ = setRoot(std::make_unique<NavigationController>(std::move(screen)));
    ASSERT_TRUE(waitFor([&] { return !home->dataArray().isEmpty(); }, kPageMs));
    const int good = firstGoodWithoutCoupon(home);
    ASSERT_GE(good, 0) << "the sample catalogue has goods without a coupon";

    home->collectionViewDidSelectItemAtIndexPath(home->collectionView(), good);
    ASSERT_TRUE(qobject_cast<ALBBDetailsViewController*>(nav_->topViewController()));
    ASSERT_TRUE(waitFor([&] { return tradeScreen() != nullptr; }));
    TradeWebViewController* trade = tradeScreen();
    ASSERT_TRUE(showsPage(trade, QStringLiteral("商品详情")));
    trade->webView()->evaluateJavaScript(QStringLiteral("document.getElementById('buyNow').click()"));
    ASSERT_TRUE(showsPage(trade, QStringLiteral("确认订单")));
    trade->webView()->evaluateJavaScript(QStringLiteral("document.getElementById('pay').click()"));

    // Paying should pop everything above home; the wait ends once only one controller is left on
    // the stack.
    ASSERT_TRUE(waitFor([&] { return nav_->viewControllers().size() == 1; }, kPageMs));
    // Lets the UI work queued by the pop run before the top screen and the HUD are checked.
    processEvents();
    EXPECT_EQ(nav_->topViewController(), home);
    EXPECT_EQ(nav_->presentedViewController(), nullptr);
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("购买成功~"));
    EXPECT_TRUE(sandbox_.waitForRequestLog(QStringLiteral("act=tborder&ctrl=record"), kPageMs));
    EXPECT_TRUE(window().grabScreenshot().save(QStringLiteral("/tmp/buy-road-back-home.png")));
}
