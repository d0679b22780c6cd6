/*
 * Tests OrderRebateText, which maps an order's state, rebate and unit to the label text, and the
 * order list screen. The screen requests a signed page of orders for its type and statu, shows
 * each order as a card, pages by 10 with a footer, and routes a tapped order to a detail, buy or
 * mall page. SetUp replaces the product-detail route with a factory that builds DetailPage, and
 * TearDown clears that factory. Tests that need control over timing use Reply::never and answer(),
 * so each held request is answered only after the server has seen it. The order and reply
 * builders, serverSees and settle come from OrderScreenTest.
 */
#include "earnings/OrderListViewController.h"

#include "OrderScreenTest.h"
#include "catalogue/ALBBDetailsViewController.h"
#include "catalogue/GoodsFootPrint.h"
#include "catalogue/GoodsOpenRule.h"
#include "earnings/OrderListCell.h"
#include "earnings/OrderRebateText.h"
#include "earnings/OrderRequest.h"
#include "kit/PagedList.h"
#include "kit/ProductDetailRoute.h"
#include "kit/secondViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "service/LoginToken.h"
#include "service/Times.h"

#include <QLabel>
#include <QTest>

namespace {
using Reply = ScriptedServer::Reply;
const QString kRequest = OrderRequest::kRequest;

// The coupon goods detail page as the order list reaches it.
class DetailPage : public ViewController
{
public:
    // The goods id the route factory was called with, checked after a coupon order is tapped.
    QString goodsId;
};
} // namespace

TEST(OrderRebateText, TheLabelFollowsTheOrdersState)
{
    struct Case
    {
        const char* state;
        const char* returnfb;
        const char* unit;
        std::optional<OrderRebateText> label;
    };
    // With a nonzero rebate, 未到账 and 待付款 prefix the amount with "约". A zero rebate in those states
    // gives the confirm-after-receipt text. A settled or lapsed order shows the plain amount. Any
    // other state, including an empty one, has no label.
    const Case cases[] = {
        {"未到账", "3.50", "元", OrderRebateText{"约3.50元", "3.50元"}},
        {"待付款", "3.50", "", OrderRebateText{"约3.50", "3.50"}},
        {"未到账", "0", "元", OrderRebateText{"返利待确认收货后确认", "返利待确认收货后确认"}},
        {"待付款", "0", "元", OrderRebateText{"返利待确认收货后确认", "返利待确认收货后确认"}},
        {"已到账", "3.50", "", OrderRebateText{"3.50", "3.50"}},
        {"已到账", "0", "元", OrderRebateText{"0元", "0元"}},
        {"订单失效", "2.00", "元", OrderRebateText{"2.00元", "2.00元"}},
        {"处理中", "2.00", "元", std::nullopt},
        {"", "2.00", "元", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + c.returnfb);
        EXPECT_EQ(OrderRebateText::of(QString::fromUtf8(c.state), QString::fromUtf8(c.returnfb),
                                      QString::fromUtf8(c.unit)),
                  c.label);
    }
    // The part of the first text beyond the second, here "约", stays plain, and the amount itself
    // goes in the coloured span.
    EXPECT_EQ(OrderRebateText({"约3.50元", "3.50元"}).html(),
              QStringLiteral("约<span style=\"color:#f43e79;font-size:15px\">3.50元</span>"));
}

class OrderListViewControllerTest : public OrderScreenTest
{
protected:
    void SetUp() override
    {
        OrderScreenTest::SetUp();
        server.setReply(GoodsFootPrint::kRequest, Reply::json(R"({"success":1})"));
        ProductDetailRoute::setFactory([](const QString& id, const QString&, const QString&) {
            auto page = std::make_unique<DetailPage>();
            page->goodsId = id;
            return std::unique_ptr<ViewController>(std::move(page));
        });
    }

    void TearDown() override
    {
        ProductDetailRoute::setFactory({});
        OrderScreenTest::TearDown();
    }

    // Unlike FxScreenTest::push, this does not process events, so callers wait through serverSees
    // or waitFor.
    OrderListViewController* open(int type = 1, const QString& statu = QStringLiteral("0"))
    {
        auto list = std::make_unique<OrderListViewController>();
        list->setType(type);
        list->setStatu(statu);
        OrderListViewController* shown = list.get();
        nav->pushViewController(std::move(list), false);
        return shown;
    }

    // A list whose first page brought these orders.
    OrderListViewController* openWith(const QJsonArray& rows, int type = 1)
    {
        // The reply is scripted before opening so the very first request brings these rows.
        server.setReply(kRequest, Reply::json(reply(rows)));
        OrderListViewController* list = open(type);
        EXPECT_TRUE(waitFor([&] { return list->dataArray().size() == rows.size(); }));
        settle();
        return list;
    }

    // Answers the list's request once it is the nth that the server saw.
    void answer(int nth, const QByteArray& body)
    {
        // Waiting until the nth request is seen ensures the held reply answers that request and
        // not an earlier one. A failed ASSERT returns only from this helper.
        ASSERT_TRUE(serverSees(kRequest, nth));
        server.answerHeld(kRequest, Reply::json(body));
    }

    int requestCount() const { return static_cast<int>(requestsOf(kRequest).size()); }
};

TEST_F(OrderListViewControllerTest, AsksForItsSourceAndStateWithTheToken)
{
    LoginToken::store(QStringLiteral("tok-9"));
    server.setReply(kRequest, Reply::json(replyOf(1)));
    struct Case
    {
        int type;
        const char* statu;
    };
    // The count of requests seen so far, across all cases, since every open sends one request.
    int seen = 0;
    for (const Case& c : {Case{1, "0"}, Case{1, "1"}, Case{1, "2"}, Case{2, "0"}, Case{2, "2"}}) {
        SCOPED_TRACE(std::to_string(c.type) + c.statu);
        open(c.type, QString::fromLatin1(c.statu));
        ASSERT_TRUE(serverSees(kRequest, ++seen));
        const ScriptedServer::Request sent = requestsOf(kRequest).last();
        EXPECT_EQ(sent.field(QStringLiteral("o_type")), QString::number(c.type));
        EXPECT_EQ(sent.field(QStringLiteral("statu")), QString::fromLatin1(c.statu));
        EXPECT_EQ(sent.field(QStringLiteral("p")), QStringLiteral("1"));
        EXPECT_EQ(sent.field(QStringLiteral("token")), QStringLiteral("tok-9"));
        EXPECT_TRUE(sent.hasField(QStringLiteral("time")));
        EXPECT_TRUE(sent.hasField(QStringLiteral("sign")));
        // Settling before the pop lets the reply be handled while the screen is still on the
        // stack.
        settle();
        nav->popViewController(false);
    }
}

TEST_F(OrderListViewControllerTest, AFullPageOffersTheNextAndAShortOneDoesNot)
{
    for (int rows : {9, 10}) {
        SCOPED_TRACE(rows);
        OrderListViewController* list = openWith([&] {
            QJsonArray all;
            for (int i = 1; i <= rows; ++i)
                all.append(order(i));
            return all;
        }());
        EXPECT_TRUE(list->xy_TableView()->isVisible());
        // Nine orders is a short page with no footer; ten is full and offers the next page.
        EXPECT_EQ(list->pages()->footer() != nullptr, rows == 10);
        EXPECT_FALSE(Hud::progress().isVisible());
        nav->popViewController(false);
    }

    server.setReply(kRequest, Reply::never());
    OrderListViewController* list = open();
    // Request 3, because the two opens in the loop already made requests 1 and 2.
    answer(3, replyOf(10));
    ASSERT_TRUE(waitFor([&] { return list->dataArray().size() == 10; }));
    list->pages()->loadMore();
    // The load more sends p=2. Its single order makes 11 rows and a short page, so the footer
    // goes.
    answer(4, reply({order(11)}));
    EXPECT_EQ(requestsOf(kRequest).last().field(QStringLiteral("p")), QStringLiteral("2"));
    ASSERT_TRUE(waitFor([&] { return list->dataArray().size() == 11; }));
    EXPECT_EQ(list->dataArray().last().orderId, order(11)["orderId"].toString());
    EXPECT_EQ(list->pages()->footer(), nullptr);
}

TEST_F(OrderListViewControllerTest, AFailedLoadMoreEndsTheFooterAndAsksForThatPageAgain)
{
    server.setReply(kRequest, Reply::never());
    OrderListViewController* list = open();
    answer(1, replyOf(10));
    ASSERT_TRUE(waitFor([&] { return list->dataArray().size() == 10; }));
    RefreshFooter* footer = list->pages()->footer();
    ASSERT_NE(footer, nullptr);

    footer->beginRefreshing();
    // A refusal ends the footer's refresh but keeps the ten orders already shown.
    answer(2, R"({"success":0,"msg":"服务繁忙"})");
    ASSERT_TRUE(waitFor([&] { return !footer->isRefreshing(); }));
    EXPECT_EQ(list->dataArray().size(), 10) << "the orders shown stay";

    footer->beginRefreshing();
    answer(3, "not json");
    // After a non-JSON reply, the next pull still asks for page 2.
    EXPECT_EQ(requestsOf(kRequest).last().field(QStringLiteral("p")), QStringLiteral("2"));
    ASSERT_TRUE(waitFor([&] { return !footer->isRefreshing(); }));
    // No spinning progress HUD may be left after a failed page.
    EXPECT_FALSE(Hud::progress().isVisible() && Hud::progress().kind() == Hud::Kind::Progress);

    footer->beginRefreshing();
    answer(4, replyOf(1));
    EXPECT_EQ(requestsOf(kRequest).last().field(QStringLiteral("p")), QStringLiteral("2"));
    ASSERT_TRUE(waitFor([&] { return list->dataArray().size() == 11; }));
}

TEST_F(OrderListViewControllerTest, EmptyPagesSayWhy)
{
    server.setReply(kRequest, Reply::never());
    OrderListViewController* list = open();
    answer(1, replyOf(10));
    ASSERT_TRUE(waitFor([&] { return list->dataArray().size() == 10; }));
    RefreshFooter* footer = list->pages()->footer();
    list->pages()->loadMore();
    // An empty next page shows the no-more-data text and sets the footer to NoMoreData, with the
    // rows kept.
    answer(2, reply({}));
    ASSERT_TRUE(waitFor([] { return Hud::progress().text() == QStringLiteral("没有更多数据了"); }));
    EXPECT_EQ(footer->state(), RefreshFooter::State::NoMoreData);
    EXPECT_EQ(list->dataArray().size(), 10);

    // Reloading from the first page with an empty reply clears the list and shows kEmptyText, so
    // no card exists at row 0.
    list->loadDateMethod();
    answer(3, reply({}));
    ASSERT_TRUE(waitFor([] { return Hud::progress().text() == OrderListViewController::kEmptyText; }));
    EXPECT_TRUE(list->dataArray().isEmpty());
    EXPECT_EQ(list->cellAt(0), nullptr);
}

TEST_F(OrderListViewControllerTest, ACardShowsTheOrder)
{
    // The cached custom unit "元" is what turns the rebate into "约3.50元".
    UserDefaults::standardUserDefaults().setObject(QStringLiteral("元"), QStringLiteral("CustomUnit"));
    OrderListViewController* list = openWith({order(1), order(2, QStringLiteral("待付款"))});
    OrderListCell* card = list->cellAt(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->title()->text(), QStringLiteral("纯棉短袖T恤1"));
    EXPECT_EQ(card->shopName()->text(), QStringLiteral("衣见倾心"));
    EXPECT_EQ(card->orderNum()->text(), QStringLiteral("订单号：286540193726181"));
    EXPECT_EQ(card->daozhangInfo()->text(), QStringLiteral("未到账"));
    EXPECT_EQ(card->detailDate()->text(), Times::getTimeStr(QStringLiteral("1765700000")));
    EXPECT_EQ(card->rebates()->text(), OrderRebateText({"约3.50元", "3.50元"}).html());
    // An order with no picture sets no image URL, so the placeholder shows and nothing is
    // downloaded.
    EXPECT_EQ(card->productImg()->imageUrl(), QUrl()) << "no picture: the placeholder, no download";
    EXPECT_EQ(list->cellAt(1)->daozhangInfo()->text(), QStringLiteral("待付款"));
    // The cards are separated by more than a card's height, which leaves a gap between them.
    EXPECT_GT(list->cellAt(1)->y(), card->y() + OrderListCell::kHeight) << "a gap between the cards";
}

TEST_F(OrderListViewControllerTest, ATaobaoOrderOpensItsDetailOrBuyPage)
{
    QJsonObject coupon = order(2);
    coupon["yhq_price"] = "5.00";
    OrderListViewController* list = openWith({order(1), coupon});

    // An order without a coupon price opens the buy page, with its goods id, kelm id and
    // high-commission URL.
    list->tableViewDidSelectRowAtIndexPath(list->xy_TableView(), 0);
    auto* buy = qobject_cast<ALBBDetailsViewController*>(nav->topViewController());
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->goodsId(), QStringLiteral("1001"));
    EXPECT_EQ(buy->kelmId(), QStringLiteral("55001"));
    EXPECT_EQ(buy->highcommission_url(), order(1)["highcommission_wap_url"].toString());
    nav->popToViewController(list, false);
    settle();

    // Setting yhq_price routes the tap through the ProductDetailRoute factory, which builds a
    // DetailPage holding gid "1002".
    list->tableViewDidSelectRowAtIndexPath(list->xy_TableView(), 1);
    auto* detail = dynamic_cast<DetailPage*>(nav->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->goodsId, QStringLiteral("1002"));
}

TEST_F(OrderListViewControllerTest, AnOrderWithoutAGoodSaysSoInsteadOfOpeningNothing)
{
    // An empty gid blocks both routes, with or without a coupon: the list stays on top and shows
    // the missing-goods text.
    QJsonObject blank = order(1);
    blank["gid"] = "";
    QJsonObject blankCoupon = order(2);
    blankCoupon["gid"] = "";
    blankCoupon["yhq_price"] = "5.00";
    OrderListViewController* list = openWith({blank, blankCoupon});
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        Hud::progress().dismiss();
        list->tableViewDidSelectRowAtIndexPath(list->xy_TableView(), row);
        EXPECT_EQ(nav->topViewController(), list);
        EXPECT_EQ(Hud::progress().text(), GoodsOpenRule::kMissingGoodsText);
    }
}

TEST_F(OrderListViewControllerTest, AMallOrderOpensOnlyItsJdPage)
{
    // The JD page stays loading: how soon a page fails depends on whether an earlier test already
    // started the web engine, and a failing page takes the HUD that the reminder is shown in.
    const QString jdPage = QStringLiteral("mod=wap&act=jd&ctrl=item&id=7");
    server.setReply(jdPage, Reply::never());
    QJsonObject jd = order(1);
    // The shop_id and the mall URL mark this as a mall order on a type 2 list.
    jd["shop_id"] = "3";
    jd["jd_url"] = QString(server.baseUrl() + jdPage);
    QJsonObject jdWithoutGood = jd;
    jdWithoutGood["gid"] = "";
    QJsonObject other = order(3);
    OrderListViewController* list = openWith({jd, jdWithoutGood, other}, 2);

    // An order without those fields opens nothing on a type 2 list.
    list->tableViewDidSelectRowAtIndexPath(list->xy_TableView(), 2);
    EXPECT_EQ(nav->topViewController(), list);

    list->tableViewDidSelectRowAtIndexPath(list->xy_TableView(), 0);
    auto* web = qobject_cast<secondViewController*>(nav->topViewController());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->url(), jd["jd_url"].toString());
    // Opening the mall page also sends one foot-print request with the order's goods id.
    ASSERT_TRUE(serverSees(GoodsFootPrint::kRequest, 1));
    EXPECT_EQ(requestsOf(GoodsFootPrint::kRequest).first().field(QStringLiteral("goodsid")),
              QStringLiteral("1001"));
    // The long timeout allows for the web engine starting up before the page request reaches the
    // server.
    ASSERT_TRUE(waitFor([&] { return !requestsOf(jdPage).isEmpty(); }, 20000)) << "the page is loading";
    // After kLoginReminderDelayMs, the login reminder shows in the progress HUD.
    advance(GoodsOpenRule::kLoginReminderDelayMs);
    EXPECT_EQ(Hud::progress().text(), GoodsOpenRule::kLoginReminderText);
    nav->popToViewController(list, false);
    settle();

    list->tableViewDidSelectRowAtIndexPath(list->xy_TableView(), 1);
    ASSERT_NE(qobject_cast<secondViewController*>(nav->topViewController()), nullptr);
    // A plain 100 ms pause, so that any second foot-print request would have arrived before the
    // count is checked.
    waitFor([] { return false; }, 100);
    EXPECT_EQ(requestsOf(GoodsFootPrint::kRequest).size(), 1) << "no goods id, no foot print";
}

// A page of 10,000 orders costs what a screenful costs: cards exist only for the orders in view.
TEST_F(OrderListViewControllerTest, TenThousandOrdersHaveCardsOnlyForAScreenful)
{
    QJsonArray all;
    for (int i = 1; i <= 10000; ++i)
        all.append(order(i));
    OrderListViewController* list = openWith(all);
    TableView* table = list->xy_TableView();
    const auto cards = [table] { return table->contentView()->findChildren<OrderListCell*>().size(); };
    // The same bound as for the friends list: rows the table can hold, plus two.
    const int screenful = table->height() / OrderListCell::kHeight + 2;
    EXPECT_LE(cards(), screenful);
    ASSERT_NE(list->cellAt(0), nullptr);
    EXPECT_EQ(list->cellAt(0)->title()->text(), QStringLiteral("纯棉短袖T恤1"));

    table->scrollToRowAtIndexPath(9999);
    ASSERT_NE(list->cellAt(9999), nullptr);
    EXPECT_EQ(list->cellAt(9999)->title()->text(), QStringLiteral("纯棉短袖T恤10000"));
    // Once row 9999 is in view, row 0 has no card, because cards are reused.
    EXPECT_EQ(list->cellAt(0), nullptr);
    EXPECT_LE(cards(), screenful);
}

// In a navigation stack the last card can be scrolled clear of the bars below it.
TEST_F(OrderListViewControllerTest, TheListEndsSixtyFourPointsBelowItsLastCard)
{
    QJsonArray all;
    for (int i = 1; i <= 9; ++i)
        all.append(order(i));
    TableView* table = openWith(all)->xy_TableView();
    // The bottom inset lets the last card scroll clear of the bars below it.
    EXPECT_EQ(table->contentInset(), QMargins(0, 0, 0, OrderListViewController::kBottomInset));
    table->setContentOffset(table->maximumContentOffset());
    // At the maximum offset, content height plus inset equals offset plus table height, so the
    // inset is fully reachable.
    EXPECT_EQ(table->contentSize().height() + OrderListViewController::kBottomInset,
              table->contentOffset().y() + table->height());
    // Each order takes a section header plus a card: nine orders give 9 × (header + card), with no
    // footer height added.
    EXPECT_EQ(table->contentSize().height(),
              9 * (OrderListViewController::kSectionHeaderHeight + OrderListCell::kHeight))
        << "the list's content ends at its last card";
}

// One order, far shorter than the screen: a pull still bounces and asks for the first page again.
TEST_F(OrderListViewControllerTest, AOneOrderListIsPulledToAskAgain)
{
    OrderListViewController* list = openWith({order(1)});
    ASSERT_EQ(requestCount(), 1);
    const QPoint onCard = list->cellAt(0)->title()->mapTo(&window(), QPoint(10, 10));
    // Dragging 200 points down from the card triggers a refresh even though the content is shorter
    // than the screen.
    drag(onCard, onCard + QPoint(0, 200));
    ASSERT_TRUE(serverSees(kRequest, 2));
    // The refresh asks for page 1 again, and the drag must not count as a tap on the order.
    EXPECT_EQ(requestsOf(kRequest).last().field(QStringLiteral("p")), QStringLiteral("1"));
    EXPECT_TRUE(nav->topViewController() == list) << "the drag opened no order";
}

TEST_F(OrderListViewControllerTest, ALongRebateShrinksToFitItsCard)
{
    QJsonObject big = order(1);
    // A very long amount still renders as rich text, scaled below 1 so it fits on one line of the
    // card.
    big["returnfb"] = "123456789012345678901234567890.50";
    OneLineLabel* rebates = openWith({big})->cellAt(0)->rebates();
    EXPECT_EQ(rebates->textFormat(), Qt::RichText);
    EXPECT_LT(rebates->fittedScale(), 1.0);
}

// The cards stay drawn while a finger moves the list, not covered by its scroll indicators.
TEST_F(OrderListViewControllerTest, TheCardsShowWhileTheListIsDragged)
{
    OrderListViewController* list = openWith({order(1)});
    TableView* table = list->xy_TableView();
    QWidget* target = list->cellAt(0)->title();
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(10, 10));
    // Moving 50 points while the button is held makes the table enter its dragging state.
    QTest::mouseMove(target, QPoint(10, 30));
    QTest::mouseMove(target, QPoint(10, 60));
    processEvents();
    ASSERT_TRUE(table->isDragging());
    // The white strip at the card's bottom right, below its order number and date.
    const QPoint onCard =
        list->cellAt(0)->mapTo(table, QPoint(table->width() - 20, OrderListCell::kHeight - 5));
    // Mid-drag, this point on the card must still be drawn white, not covered by anything else.
    EXPECT_EQ(table->grab().toImage().pixelColor(onCard), QColor(Qt::white));
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(10, 60));
}
