/*
 * Tests the list screens of the distribution section and the withdrawal web page. The order screen
 * has four pages of different kinds. The commission source list pages through its rows and has a
 * tab for the withdrawal records web page. Tests script replies per request key, some only where a
 * form field has a given value, push a screen and follow its requests, rows, footer and HUD. The
 * withdrawal tests load real HTML from the scripted server into the web view. They check that the
 * page reloads after the profile and after going back from the records, that history never shows
 * an old balance, and what the push-profile notification and the records button open.
 */
#include "earnings/DrawViewController.h"
#include "earnings/FXDrawViewController.h"
#include "earnings/FXOrderListViewController.h"
#include "earnings/FXOrderNavViewController.h"
#include "earnings/FxListTable.h"
#include "earnings/FxScreenTest.h"
#include "kit/JavaScriptAlert.h"
#include "kit/SharedScenes.h"
#include "kit/secondViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/PageMenu.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"
#include "service/ServiceConfig.h"

#include <QTest>
#include <algorithm>

namespace {
const QString kOrders = QStringLiteral("act=fxapi&ctrl=order");
const QString kSources = QStringLiteral("act=fxapi&ctrl=yjly");
// The records key ends in token=, so a test appends the token to match a logged-in request; with
// no token stored, the bare key matches.
const QString kRecords = QStringLiteral("mod=wap&act=drawals&ctrl=record&token=");

// Returns count copies of one row; the tests use ten rows for a page full enough to get a paging
// footer.
QJsonArray rows(int count, const QJsonObject& row)
{
    QJsonArray list;
    for (int n = 0; n < count; ++n)
        list.append(row);
    return list;
}

// One order row, which must show as "+2.5", a labelled nickname, and its lv joined to its orderId.
const QJsonObject kOrder{{QStringLiteral("time"), QStringLiteral("2026-12-01 10:00")},
                         {QStringLiteral("type"), QStringLiteral("已付款")},
                         {QStringLiteral("commission"), 2.5},
                         {QStringLiteral("nickname"), QStringLiteral("购物小能手")},
                         {QStringLiteral("lv"), QStringLiteral("一级")},
                         {QStringLiteral("orderId"), QStringLiteral("T1001")}};

// One source row with the commission as a string and a null nickname, which the list must show
// without failing.
const QJsonObject kSource{{QStringLiteral("orderId"), QStringLiteral("T1001")},
                          {QStringLiteral("lv"), QStringLiteral("二级")},
                          {QStringLiteral("time"), QStringLiteral("2026-12-01 10:00")},
                          {QStringLiteral("return_commission"), QStringLiteral("0.80")},
                          {QStringLiteral("nickname"), QJsonValue()}};

class StandIn : public ViewController
{
public:
    explicit StandIn(const QString& title) { setTitle(title); }
};
} // namespace

class FxListScreensTest : public FxScreenTest
{
protected:
    ViewController* top() const { return nav->viewControllers().last(); }
};

TEST_F(FxListScreensTest, OrderPagesSendTheirKindAndShowTheirRows)
{
    // Every order request gets ten rows, except where t is 2, which gets an empty list.
    server.setReply(kOrders, Reply::json(envelope(rows(10, kOrder))));
    server.setReplyWhere(kOrders, QStringLiteral("t"), QStringLiteral("2"),
                         Reply::json(envelope(QJsonArray())));
    auto* orders = push(std::make_unique<FXOrderNavViewController>());
    ASSERT_TRUE(waitForRequests(kOrders, 1));
    QStringList titles;
    for (Button* title : orders->titleButtons())
        titles.append(title->text());
    EXPECT_EQ(titles, QStringList({QStringLiteral("全部"), QStringLiteral("待付款"), QStringLiteral("已付款"),
                                   QStringLiteral("已完成")}));
    // Each page loads when first selected, so selecting page N brings the request count to N + 1.
    for (int page = 1; page < 4; ++page) {
        orders->setSelectedIndex(page);
        ASSERT_TRUE(waitForRequests(kOrders, page + 1));
    }
    QStringList kinds;
    // t carries the page's kind in tab order 0 to 3, and every first load asks for p=1.
    for (const ScriptedServer::Request& request : requestsOf(kOrders)) {
        kinds.append(request.field(QStringLiteral("t")));
        EXPECT_EQ(request.field(QStringLiteral("p")), QStringLiteral("1"));
    }
    EXPECT_EQ(kinds, QStringList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                  QStringLiteral("3")}));

    // Going back to page 0 needs no new request; its list must by now hold the ten rows of its
    // reply.
    orders->setSelectedIndex(0);
    auto* all = qobject_cast<FXOrderListViewController*>(orders->selectedViewController());
    ASSERT_TRUE(waitFor([&] { return all->list()->rowCount() == 10; }));
    EXPECT_NE(all->list()->footer(), nullptr);
    EXPECT_TRUE(shows(QStringLiteral("+2.5")));
    EXPECT_TRUE(shows(QStringLiteral("分销商:购物小能手")));
    EXPECT_TRUE(shows(QStringLiteral("一级:T1001")));
}

TEST_F(FxListScreensTest, AnEmptyOrderPageShowsItsTextOverAWhitePage)
{
    // An empty first page shows its message in the progress HUD and keeps the table hidden.
    server.setReply(kOrders, Reply::json(envelope(QJsonArray())));
    auto* orders = push(std::make_unique<FXOrderNavViewController>());
    ASSERT_TRUE(waitFor([] { return Hud::progress().text() == QStringLiteral("暂时还没有订单哦~"); }));
    auto* all = qobject_cast<FXOrderListViewController*>(orders->selectedViewController());
    EXPECT_FALSE(all->list()->tableView()->isVisible());
}

TEST_F(FxListScreensTest, SourcesPageThroughTheirRowsAndSayWhenNoMoreCome)
{
    // Page 1 has ten rows and page 2 none; the records page with the token is scripted so the
    // records tab has a reply.
    server.setReplyWhere(kSources, QStringLiteral("p"), QStringLiteral("1"),
                         Reply::json(envelope(rows(10, kSource))));
    server.setReplyWhere(kSources, QStringLiteral("p"), QStringLiteral("2"),
                         Reply::json(envelope(QJsonArray())));
    server.setReply(kRecords + QStringLiteral("tok-fx"),
                    Reply::with("text/html; charset=utf-8", "<title>r</title>"));
    auto* sources = push(std::make_unique<FXDrawViewController>());
    ASSERT_TRUE(waitFor([&] { return sources->list()->rowCount() == 10; }));
    EXPECT_TRUE(shows(QStringLiteral("二级:T1001")));
    // The row's time shows as two texts, the year apart from the month, day and time.
    EXPECT_TRUE(shows(QStringLiteral("2026")));
    EXPECT_TRUE(shows(QStringLiteral("12-01 10:00")));
    RefreshFooter* footer = sources->list()->footer();
    ASSERT_NE(footer, nullptr);
    // Starting the footer's refresh asks for page 2; its empty reply sets NoMoreData, shows the
    // no-more message and leaves the rows at ten.
    footer->beginRefreshing();
    ASSERT_TRUE(waitFor([] { return Hud::progress().text() == QStringLiteral("没有更多数据了"); }));
    EXPECT_EQ(footer->state(), RefreshFooter::State::NoMoreData);
    EXPECT_EQ(sources->list()->rowCount(), 10);
}

TEST_F(FxListScreensTest, SourcesTabsSwitchBetweenTheListAndTheRecordsPage)
{
    server.setReply(kSources, Reply::json(envelope(rows(2, kSource))));
    // With no token stored, the source request sends an empty token field, and the records request
    // is the bare key with nothing after token=.
    LoginToken::remove();
    server.setReply(kRecords, Reply::with("text/html; charset=utf-8", "<title>r</title>"));
    auto* sources = push(std::make_unique<FXDrawViewController>());
    ASSERT_TRUE(waitFor([&] { return sources->list()->tableView()->isVisible(); }));
    EXPECT_EQ(requestsOf(kSources).first().field(QStringLiteral("token")), QString());
    // The records page loads once in the background while the list is shown.
    ASSERT_TRUE(waitForRequests(kRecords, 1));
    EXPECT_FALSE(sources->webView()->isVisible());

    // One tap each way switches.
    ASSERT_TRUE(tapButton(QStringLiteral("提现记录")));
    EXPECT_TRUE(sources->webView()->isVisible());
    EXPECT_FALSE(sources->list()->tableView()->isVisible());
    // Tapping the active tab again keeps the web view; switching back and forth never reloads it,
    // so the records are requested once in all.
    ASSERT_TRUE(tapButton(QStringLiteral("提现记录")));
    EXPECT_TRUE(sources->webView()->isVisible());
    ASSERT_TRUE(tapButton(QStringLiteral("佣金来源")));
    EXPECT_FALSE(sources->webView()->isVisible());
    EXPECT_TRUE(sources->list()->tableView()->isVisible());
    EXPECT_EQ(requestsOf(kRecords).size(), 1);
}

// The page sends the user to the profile to bind an account: back from there it shows the account.
TEST_F(FxListScreensTest, WithdrawalPageReloadsWhenItShowsAgainAfterTheProfile)
{
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kProfileScene,
                              [] { return std::make_unique<StandIn>(QStringLiteral("个人资料")); });
    const QString withdrawal = QStringLiteral("mod=wap&act=drawals&ctrl=withdrawal&token=tok-fx");
    // The page title is what the test reads to tell one load of the page from another.
    server.setReply(withdrawal, Reply::with("text/html; charset=utf-8", "<title>支付宝 未绑定</title>"));
    auto screen = std::make_unique<DrawViewController>();
    screen->setUrl(server.baseUrl() + withdrawal);
    auto* draw = push(std::move(screen));
    ASSERT_TRUE(waitFor([&] { return draw->title() == QStringLiteral("支付宝 未绑定"); }, 20000));

    // Posting kPushProfile must push the profile scene over the withdrawal page.
    NotificationCenter::defaultCenter().postNotificationName(JavaScriptAlert::kPushProfile);
    processEvents();
    ASSERT_TRUE(waitFor([&] { return top()->title() == QStringLiteral("个人资料"); }));
    // The second reply has a different title, so seeing it after the pop proves a fresh load; two
    // withdrawal requests in all.
    server.setReply(withdrawal,
                    Reply::with("text/html; charset=utf-8", "<title>支付宝 zs@alipay.cn</title>"));
    nav->popViewController(false);
    processEvents();
    EXPECT_TRUE(waitFor([&] { return draw->title() == QStringLiteral("支付宝 zs@alipay.cn"); }, 20000));
    EXPECT_EQ(requestsOf(withdrawal).size(), 2);
}

// A page that shows money is never replayed from the web view's history: back from the records that
// a withdrawal led to, the withdrawal page shows the balance as it is now, with nothing typed.
TEST_F(FxListScreensTest, BackFromTheRecordsShowsTheWithdrawalPageAsItIsNow)
{
    const QString withdrawal = QStringLiteral("mod=wap&act=drawals&ctrl=withdrawal&token=tok-fx");
    const QString applied = QStringLiteral("mod=wap&act=drawals&ctrl=apply&token=tok-fx&amount=10");
    // The button fills the page's top left corner, where the test taps it.
    const auto page = [&](const char* balance) {
        return Reply::with(
            "text/html; charset=utf-8",
            QByteArray("<title>申请提现</title><button id=\"withdraw\" style=\"position:absolute;left:0;"
                       "top:0;width:200px;height:100px\" onclick=\"location.href='?") +
                applied.toUtf8() + "'\">申请提现</button><p id=\"commission\" style=\"margin-top:120px\">" +
                balance + "</p><input id=\"amount\" type=\"number\">");
    };
    server.setReply(withdrawal, page("43.65"));
    server.setReply(applied, Reply::with("text/html; charset=utf-8", "<title>提现记录</title>"));
    auto screen = std::make_unique<DrawViewController>();
    screen->setUrl(server.baseUrl() + withdrawal);
    auto* draw = push(std::move(screen));
    ASSERT_TRUE(waitFor([&] { return draw->title() == QStringLiteral("申请提现"); }, 20000));

    // An amount is typed so that the test can later check the reloaded page comes back with the
    // input empty.
    draw->webView()->evaluateJavaScript(QStringLiteral("document.getElementById('amount').value = '10';"));
    // A tap, not a script: the engine's back step skips a page that went on without the user.
    const QPoint button = draw->webView()->mapTo(&window(), QPoint(100, 50));
    QWidget* under = window().childAt(button);
    ASSERT_NE(under, nullptr);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&window(), button));
    ASSERT_TRUE(waitFor([&] { return draw->title() == QStringLiteral("提现记录"); }, 20000));
    // Holding the next withdrawal reply lets the test look at the screen between going back and
    // the fresh page arriving.
    server.setReply(withdrawal, Reply::never());
    ASSERT_TRUE(tapButton(QStringLiteral("returnButton")));

    // Until the fresh copy comes, nothing of the page as the history kept it shows.
    ASSERT_TRUE(waitFor([&] { return requestsOf(withdrawal).size() == 2; }, 20000));
    // True when any child that inherits QWebEngineView is visible; it must stay hidden until the
    // fresh copy has loaded.
    const auto engineViewShown = [&] {
        const QList<QWidget*> views = draw->webView()->findChildren<QWidget*>();
        return std::any_of(views.cbegin(), views.cend(), [](const QWidget* view) {
            return view->inherits("QWebEngineView") && view->isVisible();
        });
    };
    EXPECT_FALSE(engineViewShown());
    // The new balance differs from the first one, so the page that shows can only be the fresh
    // copy.
    server.answerHeld(withdrawal, page("33.65"));

    QString shown;
    // The script's result arrives asynchronously, so each poll runs events before comparing;
    // "33.65|" means the new balance with an empty amount.
    EXPECT_TRUE(waitFor(
        [&] {
            draw->webView()->evaluateJavaScript(
                QStringLiteral(
                    "(function(){var c=document.getElementById('commission');"
                    "return c ? c.textContent + '|' + document.getElementById('amount').value : '';})()"),
                [&](const QVariant& result) { shown = result.toString(); });
            processEvents();
            return shown == QStringLiteral("33.65|");
        },
        20000))
        << shown.toStdString();
    EXPECT_TRUE(waitFor([&] { return draw->title() == QStringLiteral("申请提现"); }));
    EXPECT_TRUE(engineViewShown());
    // Going back from the records must not leave the records page in history, so the next back
    // step pops the screen.
    EXPECT_FALSE(draw->webView()->canGoBack()) << "the next back step leaves the screen";
    EXPECT_EQ(requestsOf(applied).size(), 1) << "the withdrawal was asked for once";
    EXPECT_EQ(nav->topViewController(), draw);
}

TEST_F(FxListScreensTest, WithdrawalPageOpensTheProfileOnPushProfileAndItsRecordsOnTheRightButton)
{
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kProfileScene,
                              [] { return std::make_unique<StandIn>(QStringLiteral("个人资料")); });
    const QString withdrawal = QStringLiteral("mod=wap&act=drawals&ctrl=withdrawal&token=tok-fx");
    server.setReply(withdrawal, Reply::with("text/html; charset=utf-8", "<title>申请提现</title>"));
    auto screen = std::make_unique<DrawViewController>();
    screen->setUrl(server.baseUrl() + withdrawal);
    auto* draw = push(std::move(screen));
    ASSERT_TRUE(waitFor([&] { return draw->title() == QStringLiteral("申请提现"); }, 20000));

    NotificationCenter::defaultCenter().postNotificationName(JavaScriptAlert::kPushProfile);
    processEvents();
    ASSERT_TRUE(waitFor([&] { return top()->title() == QStringLiteral("个人资料"); }));
    // The profile is pushed with the bottom bar hidden.
    EXPECT_TRUE(top()->hidesBottomBarWhenPushed());
    nav->popViewController(false);
    processEvents();

    // The right button opens the records as a secondViewController whose url is the service base
    // URL, the records key and the token.
    ASSERT_TRUE(tapButton(QStringLiteral("提现记录")));
    auto* records = qobject_cast<secondViewController*>(top());
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(records->url(), kServiceBaseURL() + kRecords + QStringLiteral("tok-fx"));
    // Two pops remove the records page and then the withdrawal screen, leaving only the root.
    nav->popViewController(false);
    nav->popViewController(false);
    processEvents();
    processEvents();
    // With the withdrawal screen gone, the notification must push nothing, so the stack stays at
    // one screen.
    NotificationCenter::defaultCenter().postNotificationName(JavaScriptAlert::kPushProfile);
    processEvents();
    EXPECT_EQ(nav->viewControllers().size(), 1);
}
