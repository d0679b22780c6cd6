/*
 * Runs the whole road of an order through an in-process sandbox, from a checkout in the
 * marketplace web page to the rebate order list, first pending and then at its final stage. SetUp
 * starts the sandbox on a free port and points the configuration, the trade SDK and the login
 * token at it. buy() drives the checkout pages with JavaScript clicks and reads the order number
 * from the sandbox database. openOrders() and showTab() wait until the pager's tabs and a list's
 * first page are in. TearDown waits out open replies and removes the screens before it stops the
 * sandbox.
 */
#include "catalogue/ALBBDetailsViewController.h"
#include "earnings/OrderBaseViewController.h"
#include "earnings/OrderListCell.h"
#include "earnings/OrderListViewController.h"
#include "earnings/OrderPagerViewController.h"
#include "kit/PagedList.h"
#include "platform/foundation/Configuration.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/sdk/TradeWebViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "sandbox/core/SandboxServer.h"
#include "sandbox/data/Accounts.h"
#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/goods/SampleGood.h"
#include "sandbox/orders/OrderStages.h"
#include "sandbox/orders/RecordedOrders.h"
#include "service/LoginToken.h"
#include "support/UiTest.h"

#include <QNetworkReply>

namespace {
// The upper limit for each web page and order list wait in this file.
constexpr int kPageMs = 20000;
} // namespace

// The road of an order against a sandbox in the test's process, on the test's clock: a good bought
// in the marketplace's checkout while logged in, then the order in the rebate order list, pending,
// and settled once the sandbox's clock has moved it on.
class OrderRoadEndToEndTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        SandboxOptions options = SandboxOptions::defaults();
        // Port 0 lets the system choose a free port, which is then read back through baseAddress()
        // and origin().
        options.port = 0;
        options.dataDir = dataDir() + QStringLiteral("/sandbox");
        sandbox_ = std::make_unique<SandboxServer>(std::move(options));
        // If the sandbox fails to start, the test stops here and prints the sandbox's error.
        ASSERT_TRUE(sandbox_->start()) << sandbox_->errorString().toStdString();
        Configuration::shared().set(QStringLiteral("baseUrl"), sandbox_->baseAddress());
        Configuration::shared().set(QStringLiteral("orderMessageBaseUrl"),
                                    QStringLiteral("http://127.0.0.1:%1/?").arg(sandbox_->messagePort()));
        TradeSdk::shared().setMarketplaceUrl(QUrl(sandbox_->origin() + QStringLiteral("/")));
        // The demo account's token, whose recorded orders buy() later looks up.
        LoginToken::store(QString::fromLatin1(kDemoToken));
        nav_ = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
    }

    void TearDown() override
    {
        // All replies must be finished before the sandbox goes away, or a late one could fail
        // against the stopped server.
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        TradeSdk::shared().setMarketplaceUrl({});
        // Replacing the root destroys the screens of this test while the sandbox is still running.
        setRoot(std::make_unique<ViewController>());
        processEvents();
        sandbox_.reset();
        UiTest::TearDown();
    }

    // The first good that is neither JD nor carrying a coupon; if none matches it falls back to
    // the first good, so the catalogue must not be empty.
    static const SampleGood& goodWithoutCoupon()
    {
        for (const SampleGood& good : GoodsCatalogue::shared().goods()) {
            if (!good.isJd() && !good.hasCoupon())
                return good;
        }
        return GoodsCatalogue::shared().goods().first();
    }

    // A page counts as shown only when its title matches and it has finished loading.
    static bool showsPage(TradeWebViewController* screen, const QString& title)
    {
        return waitFor([&] { return screen->title() == title && !screen->webView()->isLoading(); }, kPageMs);
    }

    // Buys the good on its buy page and returns the order's number once the service recorded it.
    QString buy(const SampleGood& good)
    {
        auto buyPage = std::make_unique<ALBBDetailsViewController>();
        buyPage->setGoodsId(good.idText());
        buyPage->setKelmId(good.kelmId);
        // The high commission URL points at the sandbox's item page for the good's kelmId.
        buyPage->setHighcommission_url(sandbox_->baseAddress() +
                                       QStringLiteral("mod=wap&act=taobao&ctrl=item&id=") + good.kelmId);
        nav_->pushViewController(std::move(buyPage), false);
        TradeWebViewController* trade = nullptr;
        // The assignment inside the condition keeps the trade page once it is on top of the stack.
        EXPECT_TRUE(waitFor(
            [&] { return (trade = qobject_cast<TradeWebViewController*>(nav_->topViewController())); }));
        // Any failing step returns an empty string, which the test asserts against.
        if (!trade || !showsPage(trade, QStringLiteral("商品详情")))
            return {};
        // Clicking buy now should lead to the order confirmation page.
        trade->webView()->evaluateJavaScript(QStringLiteral("document.getElementById('buyNow').click()"));
        if (!showsPage(trade, QStringLiteral("确认订单")))
            return {};
        // Paying records the order in the sandbox without waiting, so the loop below polls the
        // database for it.
        trade->webView()->evaluateJavaScript(QStringLiteral("document.getElementById('pay').click()"));
        const auto demo = sandbox_->context().accounts().userForToken(QString::fromLatin1(kDemoToken));
        RecordedOrders recorded(sandbox_->context().database().handle());
        waitFor([&] { return !recorded.orderIdsOf(demo->id).isEmpty(); }, kPageMs);
        nav_->popToRootViewController(false);
        // value(0) gives an empty string if no order was recorded within the wait.
        return recorded.orderIdsOf(demo->id).value(0);
    }

    // The order screens as "我的" opens them, once the Taobao pager has its tabs.
    OrderPagerViewController* openOrders()
    {
        auto orders = std::make_unique<OrderBaseViewController>();
        // The pager is taken before the push, while the screen is still held here; the first child
        // is the Taobao pager.
        auto* pager = static_cast<OrderPagerViewController*>(orders->childViewControllers().first());
        nav_->pushViewController(std::move(orders), false);
        EXPECT_TRUE(waitFor([&] { return pager->childViewControllers().size() == 3; }, kPageMs));
        return pager;
    }

    static QStringList tabTitles(OrderPagerViewController* pager)
    {
        QStringList titles;
        for (ViewController* tab : pager->childViewControllers())
            titles.append(tab->title());
        return titles;
    }

    // The tab's list once its first page is in.
    static OrderListViewController* showTab(OrderPagerViewController* pager, int index)
    {
        pager->setSelectedIndex(index);
        auto* list = qobject_cast<OrderListViewController*>(pager->childViewControllers().at(index));
        // Page 1 means the list's first page has arrived; a timeout is left for the caller's
        // checks to catch.
        waitFor([&] { return list->pages() && list->pages()->page() == 1; }, kPageMs);
        return list;
    }

    std::unique_ptr<SandboxServer> sandbox_;
    NavigationController* nav_ = nullptr;
};

// Keeps a picture of the settled order in /tmp/order-road-settled.png.
TEST_F(OrderRoadEndToEndTest, ABoughtGoodsOrderShowsPendingThenSettled)
{
    const SampleGood& good = goodWithoutCoupon();
    const QString orderId = buy(good);
    ASSERT_FALSE(orderId.isEmpty()) << "the checkout's order was recorded";

    OrderPagerViewController* pager = openOrders();
    // The freshly bought order counts as one unsettled order and none settled.
    EXPECT_EQ(tabTitles(pager), (QStringList{"全部", "未结算(1)", "已结算(0)"}));
    OrderListViewController* unsettled = showTab(pager, 1);
    ASSERT_EQ(unsettled->dataArray().size(), 1);
    EXPECT_EQ(unsettled->dataArray().first().orderId, orderId);
    OrderListCell* card = unsettled->cellAt(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->daozhangInfo()->text(), QStringLiteral("待付款"));
    EXPECT_EQ(card->title()->text(), good.title);

    nav_->popToRootViewController(false);
    // Moving the clock three stage lengths, in milliseconds, lets the sandbox move the order on.
    advance(3 * OrderStages::kDefaultStageSeconds * 1000);
    const OrderStages::Stage end = OrderStages::finalStage(orderId);
    // Whether the order ends credited decides the settled count expected in the third title.
    const bool credited = end == OrderStages::Stage::Credited;
    pager = openOrders();
    EXPECT_EQ(tabTitles(pager), (QStringList{"全部", "未结算(0)", credited ? "已结算(1)" : "已结算(0)"}));
    OrderListViewController* all = showTab(pager, 0);
    ASSERT_EQ(all->dataArray().size(), 1);
    // The card's status text must match the text the sandbox gives for the order's final stage.
    EXPECT_EQ(all->cellAt(0)->daozhangInfo()->text(), OrderStages::daozhangText(end));
    EXPECT_TRUE(window().grabScreenshot().save(QStringLiteral("/tmp/order-road-settled.png")));
}
