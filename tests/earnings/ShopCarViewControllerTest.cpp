/*
 * Checks that the cart page opened from the earnings scenes shows the marketplace cart in a new
 * trade web page every time and reports paid orders to the service. SetUp registers the scenes,
 * points the trade SDK at a fixed market address, scripts a success reply for OrderRecorder's
 * request and stores a login token. openCart() instantiates the storyboard scene and returns
 * whatever trade page ends up on top. The test then feeds the cart a payment ending and follows
 * the record request and the return to the root.
 */
#include "earnings/ShopCarViewController.h"

#include "OrderScreenTest.h"
#include "earnings/EarningsScenes.h"
#include "kit/OrderRecorder.h"
#include "kit/SharedScenes.h"
#include "platform/sdk/TradeEnding.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/sdk/TradeWebViewController.h"
#include "platform/ui/Storyboard.h"
#include "service/LoginToken.h"

namespace {
using Reply = ScriptedServer::Reply;
const QUrl kMarket(QStringLiteral("http://127.0.0.1:9/"));
} // namespace

class ShopCarViewControllerTest : public OrderScreenTest
{
protected:
    void SetUp() override
    {
        OrderScreenTest::SetUp();
        registerEarningsScenes();
        TradeSdk::shared().setMarketplaceUrl(kMarket);
        // A success reply lets each record request finish without error.
        server.setReply(OrderRecorder::requestString(), Reply::json(R"({"success":1})"));
        LoginToken::store(QStringLiteral("tok-5"));
    }

    void TearDown() override
    {
        TradeSdk::shared().setMarketplaceUrl({});
        OrderScreenTest::TearDown();
    }

    // Opens the cart page as "我的" does and returns the cart shown over it.
    TradeWebViewController* openCart()
    {
        std::unique_ptr<ViewController> page =
            Storyboard::instantiate(SharedScenes::kCodeStoryboard, SharedScenes::kShopCarScene);
        EXPECT_NE(qobject_cast<ShopCarViewController*>(page.get()), nullptr);
        nav->pushViewController(std::move(page), false);
        processEvents();
        // The result is null if no trade page was pushed over the cart page, which the test
        // asserts against.
        return qobject_cast<TradeWebViewController*>(nav->topViewController());
    }
};

TEST_F(ShopCarViewControllerTest, EachOpeningShowsTheCartOnANewPageAndRecordsWhatWasPaid)
{
    // Two rounds with different paid lists show that each opening records its own payment.
    for (const QStringList& paid : {QStringList{"111", "222"}, QStringList{"333"}}) {
        SCOPED_TRACE(paid.join(u',').toStdString());
        const int before = static_cast<int>(requestsOf(OrderRecorder::requestString()).size());
        TradeWebViewController* cart = openCart();
        ASSERT_NE(cart, nullptr) << "every opening shows the cart over a page of its own";
        // The stack holds the root, the cart page and the trade page over it.
        EXPECT_EQ(nav->viewControllers().size(), 3);
        EXPECT_EQ(cart->url(), TradeSdk::shared().addressOf(TradePage::myCartsPage()));

        TradeEnding ending;
        ending.result = TradeEnding::Result::Paid;
        ending.orderIds = paid;
        // The cart refuses to load the payment ending URL and handles it itself, recording the
        // paid order ids.
        EXPECT_FALSE(cart->allowsNavigation(ending.toUrl(kMarket)));
        ASSERT_TRUE(serverSees(OrderRecorder::requestString(), before + 1));
        const ScriptedServer::Request record = requestsOf(OrderRecorder::requestString()).last();
        // The oid field carries the cleaned text form of the paid order ids.
        EXPECT_EQ(record.field(QStringLiteral("oid")),
                  OrderRecorder::cleanedOrderIds(orderListTextForm(paid)));
        EXPECT_EQ(record.field(QStringLiteral("token")), QStringLiteral("tok-5"));
        // After the ending, both the trade page and the cart page leave, so only the root remains.
        ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 1; }))
            << "back from the cart, the page leaves too";
        settle();
    }
}
