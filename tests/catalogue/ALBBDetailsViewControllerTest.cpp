/*
 * Drives the buy page that hands a marketplace item to the trade SDK's web screen, against a
 * scripted server and a marketplace address where nothing answers. Each test opens the page on the
 * list's navigation stack, or in a stack of its own. It finds the trade screen whether that screen
 * was pushed or presented, then ends the trade by offering the screen an ending URL. Outcomes are
 * read from the navigation stacks, the progress HUD, and the foot-print and order-record requests
 * the server saw. SetUp must set the marketplace address, script successful replies and store a
 * login token before any page opens; TearDown clears the address again.
 */
#include "catalogue/ALBBDetailsViewController.h"

#include "GoodsScreenTest.h"
#include "catalogue/GoodsFootPrint.h"
#include "kit/OrderRecorder.h"
#include "platform/sdk/MarketplacePages.h"
#include "platform/sdk/TradeEndings.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/sdk/TradeWebViewController.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationItem.h"
#include "service/LoginToken.h"

namespace {
// Nothing listens here: the trade pages fail to load at once, and the tests end them by hand.
const QUrl kMarket(QStringLiteral("http://127.0.0.1:9/"));
// An item page on the same host; a buy page given this address is expected to push the trade
// screen showing exactly this URL.
const QString kItemPage =
    QStringLiteral("http://127.0.0.1:9/?mod=market&act=item&ctrl=detail&id=520001&pid=x");
// Order ids for endings that carry a list; the record request is expected to carry them together
// in one formatted oid field.
const QStringList kOrders{QStringLiteral("111"), QStringLiteral("222")};
} // namespace

class ALBBDetailsViewControllerTest : public GoodsScreenTest
{
protected:
    void SetUp() override
    {
        GoodsScreenTest::SetUp();
        TradeSdk::shared().setMarketplaceUrl(kMarket);
        // Both requests the buy page can send get a success reply, so the tests only count and
        // inspect requests and never script failures.
        server.setReply(GoodsFootPrint::kRequest, ScriptedServer::Reply::json(R"({"success":1})"));
        server.setReply(OrderRecorder::requestString(), ScriptedServer::Reply::json(R"({"success":1})"));
        // The foot print and the order records are expected to carry this token; tests that switch
        // users store another one.
        LoginToken::store(QStringLiteral("tok-1"));
    }

    void TearDown() override
    {
        // Cleared so that later fixtures do not inherit the unreachable marketplace address.
        TradeSdk::shared().setMarketplaceUrl({});
        GoodsScreenTest::TearDown();
    }

    // Builds a buy page without showing it; with an empty or blank url the page builds the item
    // address from the kelm id instead.
    static std::unique_ptr<ALBBDetailsViewController> page(const QString& goodsId, const QString& kelmId,
                                                           const QString& url)
    {
        auto buy = std::make_unique<ALBBDetailsViewController>();
        buy->setGoodsId(goodsId);
        buy->setKelmId(kelmId);
        buy->setHighcommission_url(url);
        return buy;
    }

    // Pushed from the list, as the goods-open rule does.
    ALBBDetailsViewController* open(const QString& goodsId, const QString& kelmId, const QString& url)
    {
        auto buy = page(goodsId, kelmId, url);
        ALBBDetailsViewController* shown = buy.get();
        // Pushed without animation, then processEvents runs the page's open-time work (the foot
        // print and the trade screen) before the caller looks.
        nav->pushViewController(std::move(buy), false);
        processEvents();
        return shown;
    }

    // The trade SDK's screen, pushed on the list's stack or presented in a stack of its own.
    TradeWebViewController* tradeScreen(NavigationController* stack) const
    {
        // A page given an item address pushes the trade screen onto the same stack; otherwise it
        // presents a navigation controller holding it, so both places are checked and nullptr
        // means neither appeared.
        if (auto* pushed = qobject_cast<TradeWebViewController*>(stack->topViewController()))
            return pushed;
        auto* presented = qobject_cast<NavigationController*>(stack->presentedViewController());
        return presented ? qobject_cast<TradeWebViewController*>(presented->topViewController()) : nullptr;
    }

    void end(TradeWebViewController* screen, const TradeEnding& ending)
    {
        // Asking whether the screen may navigate to the ending's URL is how an ending is
        // delivered; the screen must refuse, since it consumes the ending instead of loading it,
        // and processEvents lets the buy page react.
        EXPECT_FALSE(screen->allowsNavigation(ending.toUrl(kMarket)));
        processEvents();
    }

    QStringList recordedOids() const
    {
        QStringList oids;
        // Collects the oid field of every order-record request in arrival order, so callers
        // compare counts and slices against a snapshot taken before each case.
        for (const ScriptedServer::Request& request : requestsOf(OrderRecorder::requestString()))
            oids << request.field(QStringLiteral("oid"));
        return oids;
    }
};

TEST_F(ALBBDetailsViewControllerTest, SendsTheFootPrintAndShowsTheItemPageOrTheItem)
{
    struct Case
    {
        const char* what;
        QString goodsId;
        QString kelmId;
        QString url;
        QUrl shown; // empty: no trade page
        bool pushed;
    };
    // A non-blank url is shown as it is and pushed. A blank url with a kelm id gives the
    // marketplace item-detail address with that id, spaces kept as in 52 01, and is presented.
    // With no kelm id and no url there is no trade page, only the HUD message.
    const Case cases[] = {
        {"the item page's address, pushed", QStringLiteral("7"), QStringLiteral("520001"), kItemPage,
         QUrl(kItemPage), true},
        {"the item by its id, presented", QStringLiteral("7"), QStringLiteral("52 01"), QStringLiteral("  "),
         MarketplacePages::address(kMarket, MarketplacePages::kItemDetail, {{"id", "52 01"}}), false},
        {"no goods id: no foot print", QString(), QStringLiteral("520001"), QString(),
         MarketplacePages::address(kMarket, MarketplacePages::kItemDetail, {{"id", "520001"}}), false},
        {"nothing to show", QStringLiteral("7"), QString(), QString(), QUrl(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Requests accumulate across loop iterations, so the server count is snapshotted for each
        // case.
        const int before = server.requestCount();
        ALBBDetailsViewController* buy = open(c.goodsId, c.kelmId, c.url);
        TradeWebViewController* trade = tradeScreen(nav);
        if (c.shown.isEmpty()) {
            EXPECT_EQ(trade, nullptr);
            EXPECT_EQ(Hud::progress().text(), QStringLiteral("您访问的商品不存在~"));
        } else {
            ASSERT_NE(trade, nullptr);
            EXPECT_EQ(trade->url(), c.shown);
            EXPECT_EQ(nav->topViewController() == trade, c.pushed);
        }
        const bool footPrint = !c.goodsId.isEmpty();
        // With no goods id the server must stay at the snapshot count; otherwise exactly one more
        // request, the foot print, arrives.
        ASSERT_TRUE(footPrint ? serverSees(before + 1) : serverStillSees(before));
        if (footPrint) {
            EXPECT_EQ(server.requests().last().requestString, GoodsFootPrint::kRequest);
            EXPECT_EQ(server.requests().last().field(QStringLiteral("goodsid")), c.goodsId);
            EXPECT_EQ(server.requests().last().field(QStringLiteral("token")), QStringLiteral("tok-1"));
        }
        // The page under the trade page has no title of its own.
        EXPECT_TRUE(buy->title().isEmpty());
        // A trade screen left open would sit over the next case, so it is cancelled before popping
        // back to the list.
        if (trade)
            end(trade, ending(TradeEnding::Result::Cancelled));
        nav->popToRootViewController(false);
        processEvents();
    }
}

TEST_F(ALBBDetailsViewControllerTest, TracksTheTradeByTheTokenAndTheGoodsId)
{
    ALBBDetailsViewController buy;
    buy.setGoodsId(QStringLiteral("7"));
    // The isv_code is the stored token followed by the goods id, so tok-1 and 7 give tok-17; once
    // the token is removed it is the goods id alone.
    EXPECT_EQ(buy.trackParams(), (QVariantMap{{QStringLiteral("isv_code"), QStringLiteral("tok-17")}}));
    LoginToken::remove();
    EXPECT_EQ(buy.trackParams(), (QVariantMap{{QStringLiteral("isv_code"), QStringLiteral("7")}}));
}

// Whether the item page was pushed above the buy page or presented over it, its ending takes both
// away: the user is back on the list, never on the empty buy page.
TEST_F(ALBBDetailsViewControllerTest, AFinishedTradeReturnsToTheListAndRecordsItsOrders)
{
    struct Case
    {
        const char* what;
        TradeEnding ending;
        bool purchased;
        QStringList oids;
    };
    // Orders are recorded whether the trade was paid or failed, as long as the ending lists any;
    // only a paid ending shows the success HUD.
    const Case cases[] = {
        {"paid with orders",
         ending(TradeEnding::Result::Paid, kOrders),
         true,
         {QStringLiteral("(    111,    222)")}},
        {"paid without a list", ending(TradeEnding::Result::Paid), true, {}},
        {"failed with orders",
         ending(TradeEnding::Result::Failed, QStringList{QStringLiteral("333")}),
         false,
         {QStringLiteral("(    333)")}},
        {"failed without a list", ending(TradeEnding::Result::Failed), false, {}},
    };
    // A record still on its way is not sent twice, so each way has a user of its own.
    struct Way
    {
        const char* what;
        QString url;
        QString token;
    };
    // The pushed way passes the item address and the presented way an empty url, so each ending is
    // checked from both places the trade screen can appear.
    const Way ways[] = {{", the page pushed", kItemPage, QStringLiteral("tok-1")},
                        {", the item presented", QString(), QStringLiteral("tok-2")}};
    // Counts the cases whose ending carries orders; the final check compares it with all records,
    // which shows that endings without a list sent none.
    int recorded = 0;
    for (const Case& c : cases) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(c.what) + way.what);
            LoginToken::store(way.token);
            const int recordsBefore = int(recordedOids().size());
            // Dismissed first so that a success HUD left by an earlier case cannot satisfy this
            // case's check.
            Hud::progress().dismiss();
            open(QStringLiteral("7"), QStringLiteral("520001"), way.url);
            TradeWebViewController* trade = tradeScreen(nav);
            ASSERT_NE(trade, nullptr);
            end(trade, c.ending);

            // Both the trade screen and the buy page under it are gone, whichever way the trade
            // screen was shown.
            EXPECT_EQ(nav->viewControllers(), QList<ViewController*>{list});
            EXPECT_EQ(nav->presentedViewController(), nullptr);
            EXPECT_EQ(Hud::progress().kind() == Hud::Kind::Success, c.purchased);
            if (c.purchased) {
                EXPECT_EQ(Hud::progress().text(), QStringLiteral("购买成功~"));
            }
            if (!c.oids.isEmpty()) {
                ++recorded;
                // Recording is asynchronous, so the test waits for exactly one new record instead
                // of checking right after the ending.
                ASSERT_TRUE(waitFor([&] { return recordedOids().size() == recordsBefore + 1; }));
                EXPECT_EQ(recordedOids().mid(recordsBefore), c.oids);
                EXPECT_EQ(requestsOf(OrderRecorder::requestString()).last().field(QStringLiteral("token")),
                          way.token);
            }
            nav->popToRootViewController(false);
            processEvents();
        }
    }
    EXPECT_EQ(recordedOids().size(), recorded) << "nothing recorded without a list";
}

// The coupon goods page presents the buy page in a stack of its own with only the two ids; the
// purchase closes that stack too, back to the coupon goods page.
TEST_F(ALBBDetailsViewControllerTest, PresentedWithTheIdsAPurchaseReturnsToThePresentingScreen)
{
    // The buy page is the root of its own stack and has only the goods and kelm ids, so the trade
    // screen is looked for relative to that stack.
    auto stack =
        std::make_unique<NavigationController>(page(QStringLiteral("7"), QStringLiteral("520001"), {}));
    NavigationController* own = stack.get();
    list->presentViewController(std::move(stack), false);
    processEvents();
    TradeWebViewController* trade = tradeScreen(own);
    ASSERT_NE(trade, nullptr);

    end(trade, ending(TradeEnding::Result::Paid, kOrders));
    // The paid ending dismisses the whole presented stack, not just the trade screen.
    EXPECT_EQ(list->presentedViewController(), nullptr);
    EXPECT_EQ(nav->viewControllers(), QList<ViewController*>{list});
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("购买成功~"));
    ASSERT_TRUE(waitFor([&] { return recordedOids() == QStringList{QStringLiteral("(    111,    222)")}; }));
}

TEST_F(ALBBDetailsViewControllerTest, TheBackButtonLeavesThePage)
{
    // With no kelm id and no url no trade screen appears, so the tap reaches the buy page's own
    // back button.
    open(QStringLiteral("7"), QString(), QString());
    ASSERT_TRUE(tapButton(SuperViewController::backButtonName()));
    processEvents();
    EXPECT_EQ(nav->viewControllers(), QList<ViewController*>{list});
}

// A trade the user gives up on (the checkout's cancel or the trade page's own back button) leaves
// nothing to look at on the buy page either: the user is back on the list.
TEST_F(ALBBDetailsViewControllerTest, LeavingTheTradePageWithoutBuyingReturnsToTheList)
{
    // The item address pushes the trade screen and an empty url presents it, so each way of
    // leaving is tried in both places.
    const QString ways[] = {kItemPage, QString()};
    for (const bool cancelled : {true, false}) {
        for (const QString& url : ways) {
            SCOPED_TRACE(std::string(cancelled ? "cancelled" : "back button") +
                         (url.isEmpty() ? ", the item presented" : ", the page pushed"));
            open(QStringLiteral("7"), QStringLiteral("520001"), url);
            TradeWebViewController* trade = tradeScreen(nav);
            ASSERT_NE(trade, nullptr);
            // A cancelled ending, or a tap on the trade screen's left bar button: the two ways of
            // leaving without buying.
            if (cancelled)
                end(trade, ending(TradeEnding::Result::Cancelled));
            else
                ASSERT_TRUE(tap(trade->navigationItem()->leftBarButtonItem()));
            processEvents();

            EXPECT_EQ(nav->viewControllers(), QList<ViewController*>{list});
            EXPECT_EQ(nav->presentedViewController(), nullptr);
            nav->popToRootViewController(false);
            processEvents();
        }
    }
    // No way of leaving without buying may record orders.
    EXPECT_TRUE(requestsOf(OrderRecorder::requestString()).isEmpty());
}
