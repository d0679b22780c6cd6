/*
 * Drives the order screen against a scripted service and checks how its two pagers count, title
 * and fill their tabs. Each test pushes an OrderBaseViewController with open() and scripts the
 * order request's replies. It then waits for the Taobao pager (child 0) or the mall pager (child
 * 1) to build its three list tabs, which tabTitles() and pager() read back. The tests also pin the
 * order of work: the second count request waits for the first reply, hidden web pages start only
 * after HiddenWebPage::kStartDelayMs, and a claim the service accepted makes the shown pager count
 * and list again.
 */
#include "OrderScreenTest.h"
#include "earnings/FindOrderViewController.h"
#include "earnings/HiddenWebPage.h"
#include "earnings/OrderBaseViewController.h"
#include "earnings/OrderListCell.h"
#include "earnings/OrderListViewController.h"
#include "earnings/OrderRequest.h"
#include "earnings/ShopOrderViewController.h"
#include "earnings/TBOrderViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TableView.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

#include <QLineEdit>

namespace {
using Reply = ScriptedServer::Reply;
// Counts and lists all share this one request string, so the tests tell the calls apart by their
// o_type, statu and p fields.
const QString kRequest = OrderRequest::kRequest;
// The first web page of the process starts the web engine.
constexpr int kFirstWebPageMs = 20000;
} // namespace

class OrderPagerViewControllerTest : public OrderScreenTest
{
protected:
    // The raw pointer is taken before the move hands the screen to the navigation stack; the push
    // is made without animation so the screen appears at once.
    OrderBaseViewController* open()
    {
        auto orders = std::make_unique<OrderBaseViewController>();
        OrderBaseViewController* shown = orders.get();
        nav->pushViewController(std::move(orders), false);
        return shown;
    }

    // The titles are collected in child order, so comparing against a list checks both the texts
    // and the order of the tabs.
    static QStringList tabTitles(OrderPagerViewController* pager)
    {
        QStringList titles;
        for (ViewController* tab : pager->childViewControllers())
            titles.append(tab->title());
        return titles;
    }

    // The static_cast assumes the child at index is a pager, and index must be in range for at();
    // in these tests 0 is the Taobao pager and 1 the mall pager.
    static OrderPagerViewController* pager(OrderBaseViewController* orders, int index)
    {
        return static_cast<OrderPagerViewController*>(orders->childViewControllers().at(index));
    }
};

TEST_F(OrderPagerViewControllerTest, TheCountsOfBothStatesTitleTheTabs)
{
    // Holding every order request unanswered lets the test see the first count alone and then
    // release the replies one at a time.
    server.setReply(kRequest, Reply::never());
    OrderBaseViewController* orders = open();
    auto* taobao = qobject_cast<TBOrderViewController*>(pager(orders, 0));
    ASSERT_NE(taobao, nullptr);
    ASSERT_TRUE(waitFor([&] { return !requestsOf(kRequest).isEmpty(); }, kFirstWebPageMs));
    // Exactly one request must have arrived, because the second count is only sent after the first
    // is answered.
    ASSERT_TRUE(serverSees(kRequest, 1));
    EXPECT_TRUE(Hud::progress().isVisible());
    const ScriptedServer::Request first = requestsOf(kRequest).first();
    // The first count asks for Taobao orders (o_type 1) in state 1, the state whose count titles
    // the second tab, and asks for no page.
    EXPECT_EQ(first.field(QStringLiteral("o_type")), QStringLiteral("1"));
    EXPECT_EQ(first.field(QStringLiteral("statu")), QStringLiteral("1"));
    EXPECT_FALSE(first.hasField(QStringLiteral("p")));
    EXPECT_TRUE(taobao->childViewControllers().isEmpty()) << "no tabs before both counts";

    // Three orders answer the state 1 count, and only then does the state 2 count go out.
    server.answerHeld(kRequest, Reply::json(replyOf(3)));
    ASSERT_TRUE(serverSees(kRequest, 2));
    EXPECT_EQ(requestsOf(kRequest).last().field(QStringLiteral("statu")), QStringLiteral("2"));
    server.answerHeld(kRequest, Reply::json(replyOf(0)));
    // With both counts in, the pager builds its tabs: the counts 3 and 0 go into the second and
    // third titles, and the first tab carries no count.
    ASSERT_TRUE(waitFor([&] { return taobao->childViewControllers().size() == 3; }));
    EXPECT_EQ(tabTitles(taobao), (QStringList{"全部", "未结算(3)", "已结算(0)"}));
    QStringList states;
    for (ViewController* tab : taobao->childViewControllers()) {
        auto* list = qobject_cast<OrderListViewController*>(tab);
        ASSERT_NE(list, nullptr);
        // Each list of the Taobao pager uses type 1, and the states run 0, 1, 2 in tab order.
        EXPECT_EQ(list->type(), 1);
        states.append(list->statu());
    }
    EXPECT_EQ(states, (QStringList{"0", "1", "2"}));
    EXPECT_EQ(taobao->status1Num(), 3);
    EXPECT_EQ(taobao->status2Num(), 0);
    // Answers whatever order request is still held, so TearDown's settle() has no open reply to
    // wait on.
    server.answerHeld(kRequest, Reply::json(replyOf(0)));
}

TEST_F(OrderPagerViewControllerTest, ARefusedCountShowsTheMessageAndTabsWithoutNumbers)
{
    // A reply with success 0 is a refusal, and its msg is what the user should see.
    server.setReply(kRequest, Reply::json(R"({"success":0,"msg":"订单服务维护中"})"));
    OrderBaseViewController* orders = open();
    OrderPagerViewController* taobao = pager(orders, 0);
    // Even after a refusal the pager builds all three tabs, just without numbers in the titles.
    ASSERT_TRUE(waitFor([&] { return taobao->childViewControllers().size() == 3; }));
    EXPECT_EQ(tabTitles(taobao), (QStringList{"全部", "未结算", "已结算"}));
    EXPECT_EQ(Hud::message().text(), QStringLiteral("订单服务维护中"));
    EXPECT_EQ(requestsOf(kRequest).first().field(QStringLiteral("statu")), QStringLiteral("1"));
    settle();
    // Both the visibility and the kind are checked because the HUD may still be visible, showing
    // the message rather than the loading overlay.
    EXPECT_FALSE(Hud::progress().isVisible() && Hud::progress().kind() == Hud::Kind::Progress)
        << "the loading overlay goes";
}

TEST_F(OrderPagerViewControllerTest, TheMallOrdersAreCountedWhenTheirSegmentIsFirstChosen)
{
    // The same two-order reply answers every request, so both counts read 2.
    server.setReply(kRequest, Reply::json(replyOf(2)));
    OrderBaseViewController* orders = open();
    ASSERT_TRUE(waitFor([&] { return pager(orders, 0)->childViewControllers().size() == 3; }));
    settle();
    // Until the mall segment is chosen, only Taobao requests (o_type 1) go out.
    for (const ScriptedServer::Request& request : requestsOf(kRequest))
        EXPECT_EQ(request.field(QStringLiteral("o_type")), QStringLiteral("1"));
    EXPECT_EQ(orders->segmentedControl()->titles(), (QStringList{"淘宝订单", "商城订单"}));

    // Choosing the mall segment for the first time is what makes its pager count.
    orders->showPage(1);
    auto* mall = qobject_cast<ShopOrderViewController*>(pager(orders, 1));
    ASSERT_NE(mall, nullptr);
    ASSERT_TRUE(waitFor([&] { return mall->childViewControllers().size() == 3; }));
    EXPECT_EQ(tabTitles(mall), (QStringList{"全部", "未结算(2)", "已结算(2)"}));
    settle();
    // The mall pager's requests carry o_type 2.
    EXPECT_EQ(requestsOf(kRequest).last().field(QStringLiteral("o_type")), QStringLiteral("2"));
}

TEST_F(OrderPagerViewControllerTest, TheHiddenPagesLoadWithTheOrderScreensOnly)
{
    // A second scripted server serves the order message page, so its requests can be seen apart
    // from the order service.
    ScriptedServer messageOrigin;
    Configuration::shared().set(QStringLiteral("orderMessageBaseUrl"), messageOrigin.baseUrl());
    server.setReply(kRequest, Reply::json(replyOf(0)));
    OrderBaseViewController* orders = open();
    ASSERT_NE(orders->webView(), nullptr);
    EXPECT_FALSE(orders->webView()->isVisible());
    // Before the start delay passes, the hidden page has not even created its engine view.
    EXPECT_FALSE(orders->webView()->hasEngineView()) << "hidden pages start no engine view";
    WebView* messages = pager(orders, 0)->webView();
    ASSERT_NE(messages, nullptr);
    EXPECT_FALSE(messages->isVisible());
    // Only the Taobao pager has a hidden message page; the mall pager has none.
    EXPECT_EQ(pager(orders, 1)->webView(), nullptr);
    // Moving the test clock past the start delay is what lets both hidden pages begin loading.
    advance(HiddenWebPage::kStartDelayMs);
    EXPECT_TRUE(waitFor([&] { return !requestsOf(OrderBaseViewController::kAffiliatePage).isEmpty(); },
                        kFirstWebPageMs));
    EXPECT_TRUE(waitFor(
        [&] {
            return !messageOrigin.requests().isEmpty() &&
                   messageOrigin.requests().first().requestString == TBOrderViewController::kOrderMessagePage;
        },
        kFirstWebPageMs));
}

// The web engine's start would hold the orders back: the hidden pages wait until the lists have asked.
TEST_F(OrderPagerViewControllerTest, TheHiddenPagesStartLoadingOnlyAfterTheListsAsked)
{
    server.setReply(kRequest, Reply::json(replyOf(2)));
    OrderBaseViewController* orders = open();
    OrderPagerViewController* taobao = pager(orders, 0);
    ASSERT_TRUE(waitFor([&] { return taobao->childViewControllers().size() == 3; }));
    settle();
    // With the lists answered and settled, the hidden pages still have not started, since the
    // delay has not passed on the test clock.
    EXPECT_FALSE(orders->webView()->isLoading());
    EXPECT_FALSE(taobao->webView()->isLoading());

    advance(HiddenWebPage::kStartDelayMs);
    EXPECT_TRUE(orders->webView()->isLoading());
    EXPECT_TRUE(taobao->webView()->isLoading());
}

TEST_F(OrderPagerViewControllerTest, TheBarsRightButtonOpensTheClaim)
{
    server.setReply(kRequest, Reply::json(replyOf(0)));
    OrderBaseViewController* orders = open();
    settle();
    // The named button sits on the navigation bar and pushes the find-order screen.
    ASSERT_TRUE(tapButton(OrderBaseViewController::kFindOrderButtonName));
    auto* find = qobject_cast<FindOrderViewController*>(nav->topViewController());
    ASSERT_NE(find, nullptr);
    // The claim screen hides the bottom bar while it is pushed.
    EXPECT_TRUE(find->hidesBottomBarWhenPushed());
    EXPECT_NE(orders, nullptr);
}

// Wherever a mostly vertical drag starts, on a card or below the cards, it pulls the list under it.
TEST_F(OrderPagerViewControllerTest, AVerticalDragOnAnOrderCardPullsTheListAndStaysOnItsTab)
{
    server.setReply(kRequest, Reply::json(replyOf(2)));
    OrderBaseViewController* orders = open();
    OrderPagerViewController* taobao = pager(orders, 0);
    ASSERT_TRUE(waitFor([&] { return taobao->childViewControllers().size() == 3; }));
    // The first tab, which lists every state, is the one selected when the tabs appear.
    auto* all = qobject_cast<OrderListViewController*>(taobao->selectedViewController());
    ASSERT_TRUE(waitFor([&] { return all->dataArray().size() == 2; }));
    settle();
    const qsizetype asked = requestsOf(kRequest).size();
    // Two horizontal starting points on the first card's row, each 20 points down into the card.
    for (const int x : {300, 40}) {
        SCOPED_TRACE(x);
        const QPoint onCard(x, all->cellAt(0)->mapTo(&window(), QPoint(0, 20)).y());
        // A purely vertical 200-point drag downward from the card.
        drag(onCard, onCard + QPoint(0, 200));
        settle();
        // Moving the clock by the scroll view's settle time lets the pull finish and trigger its
        // reload.
        advance(ScrollView::kDefaultSettleMs);
        EXPECT_EQ(taobao->selectedIndex(), 0);
        EXPECT_TRUE(all->view()->isVisible());
    }
    EXPECT_EQ(requestsOf(kRequest).size(), asked + 2) << "each drag pulled the list to ask again";
    // The last request is the first tab's list reload, state 0.
    EXPECT_EQ(requestsOf(kRequest).last().field(QStringLiteral("statu")), QStringLiteral("0"));
    EXPECT_EQ(nav->topViewController(), orders) << "the drag opened no order";
}

// A claim the service took changes the orders: back on the order screen, the tabs count again and the
// list in view asks again, an empty one (with no table to pull) included. A refused claim changes
// nothing, and a pager not shown yet counts when it first shows.
TEST_F(OrderPagerViewControllerTest, TheOrdersReloadWhenTheScreenShowsAgainAfterAClaim)
{
    // The claim request of the find-order screen, scripted apart from the order request.
    const QString reorder = FindOrderViewController::kRequest;
    server.setReply(kRequest, Reply::json(replyOf(0)));
    server.setReply(reorder, Reply::json(R"({"success":0,"msg":"订单号不存在或已被绑定"})"));
    OrderBaseViewController* orders = open();
    OrderPagerViewController* taobao = pager(orders, 0);
    ASSERT_TRUE(waitFor([&] { return taobao->childViewControllers().size() == 3; }));
    auto* all = qobject_cast<OrderListViewController*>(taobao->selectedViewController());
    // An empty list shows its empty text in the progress HUD.
    ASSERT_TRUE(waitFor([] { return Hud::progress().text() == OrderListViewController::kEmptyText; }));
    settle();
    // With no orders, the table stays hidden, so a reload cannot come from pulling it.
    EXPECT_FALSE(all->xy_TableView()->isVisible());

    // A failing ASSERT inside this lambda only returns from the lambda, not from the test, so
    // later checks still run.
    const auto claimAndGoBack = [&] {
        ASSERT_TRUE(tapButton(OrderBaseViewController::kFindOrderButtonName));
        auto* find = qobject_cast<FindOrderViewController*>(nav->topViewController());
        ASSERT_NE(find, nullptr);
        find->TBOrderTF()->setText(QStringLiteral("3000000000000001"));
        ASSERT_TRUE(tapButton(QStringLiteral("claimButton")));
        // The claim is over once the screen stops claiming, whatever the service answered.
        ASSERT_TRUE(waitFor([&] { return !find->isClaiming(); }));
        nav->popViewController(false);
        // Processing events after the pop lets the order screen handle its reappearance before the
        // requests are counted.
        processEvents();
        settle();
    };
    const qsizetype asked = requestsOf(kRequest).size();
    claimAndGoBack();
    EXPECT_EQ(requestsOf(kRequest).size(), asked) << "a refused claim changes nothing";

    // From here the claim is accepted and every order request returns one order.
    server.setReply(reorder, Reply::json(R"({"success":1,"msg":"找回成功"})"));
    server.setReply(kRequest, Reply::json(replyOf(1)));
    claimAndGoBack();
    ASSERT_TRUE(waitFor([&] { return all->dataArray().size() == 1; }));
    EXPECT_TRUE(all->xy_TableView()->isVisible());
    // The same one-order reply answers both counts, so both numbered tabs read 1.
    EXPECT_EQ(tabTitles(taobao), (QStringList{"全部", "未结算(1)", "已结算(1)"}));
    settle();
    EXPECT_EQ(requestsOf(kRequest).size(), asked + 3) << "two counts and the list in view";
    // Only Taobao requests are made: the mall pager was never shown, so it does not count on this
    // return.
    for (const ScriptedServer::Request& request : requestsOf(kRequest))
        EXPECT_EQ(request.field(QStringLiteral("o_type")), QStringLiteral("1"));
}
