/*
 * Drives the flash sale screen on a navigation stack against a scripted service, with the manual
 * clock rounded to a whole second. The home request returns three sessions around now: a finished
 * one at 10, a running one at 12 and one at 14 starting in 60 s; goods requests are answered per
 * session by matching their time_ field. Each session has its own page, footer and goods, read
 * through sessionPage, and goods IDs carry their session tag so a test can tell where a row was
 * filed. Tapping a row opens either an ALBBDetailsViewController or, through the route set in
 * SetUp, an empty DetailPage.
 */
#include "promotions/KLHomeSecKillViewController.h"

#include "catalogue/ALBBDetailsViewController.h"
#include "kit/ProductDetailRoute.h"
#include "kit/SuperViewController.h"
#include "platform/foundation/Configuration.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "promotions/KLHSecKillBeginCell.h"
#include "promotions/KLHSecKillScheduleToolView.h"
#include "promotions/KLHomeSecKillViewCell.h"
#include "promotions/KLSecKillTitleView.h"
#include "promotions/KLSeckillDataRequestTool.h"
#include "promotions/SecKillClockLabel.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkReply>

namespace {
using Reply = ScriptedServer::Reply;
// Request keys of the sessions list and of one session's goods; scripted replies and request
// counts are keyed by them.
const QString kHome = KLSeckillDataRequestTool::kHomeRequest;
const QString kGoods = KLSeckillDataRequestTool::kProductsRequest;
// State text the service gives a running session; the finished and coming sessions carry other
// texts.
const QString kRunning = QStringLiteral("疯抢中");

class DetailPage : public ViewController
{
};

// One session as the service lists it, with start and end as strings of seconds.
QJsonObject slot(const QString& time, const QString& state, qint64 startS, qint64 endS)
{
    return {{QStringLiteral("time"), time},
            {QStringLiteral("str"), state},
            {QStringLiteral("start_time"), QString::number(startS)},
            {QStringLiteral("end_time"), QString::number(endS)}};
}

// Goods tagged by their session and page, so that a row tells where it was filed.
Reply goods(const QString& tag, int count, const QString& state = QStringLiteral("马上抢"),
            const QString& coupon = QStringLiteral("0.00"))
{
    QJsonArray rows;
    // Each row's id is "tag-index" and its kelm_id "5200" plus the index, so the first row of
    // session 12 is "12-0" with kelm_id "52000".
    for (int i = 0; i < count; ++i)
        rows.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("%1-%2").arg(tag).arg(i)},
                                {QStringLiteral("goods_title"), tag},
                                {QStringLiteral("str"), state},
                                {QStringLiteral("state"), true},
                                {QStringLiteral("yhq_price"), coupon},
                                {QStringLiteral("kelm_id"), QStringLiteral("5200%1").arg(i)},
                                {QStringLiteral("jindu"), QStringLiteral("30")}});
    // success here is the string "1", while the sessions reply uses the number 1; the screen is
    // fed both forms.
    return Reply::json(QJsonDocument(QJsonObject{{QStringLiteral("success"), QStringLiteral("1")},
                                                 {QStringLiteral("data"), rows}})
                           .toJson(QJsonDocument::Compact));
}
} // namespace

// The flash sale pushed on a stack, against a scripted service whose sessions are a past, a running
// and a coming one around the manual clock's now.
class KLHomeSecKillViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        // Rounding down to a whole second keeps the session seconds exact, so the countdowns below
        // read whole values.
        nowS = clock().nowMs() / 1000;
        clock().setNow(nowS * 1000);
        setSessions(QStringLiteral("即将开始"));
        // Goods by session: 3 for 10, a full page of 20 for 12, and 20 not yet started goods for
        // 14.
        server.setReplyWhere(kGoods, QStringLiteral("time_"), QStringLiteral("10"),
                             goods(QStringLiteral("10"), 3));
        server.setReplyWhere(kGoods, QStringLiteral("time_"), QStringLiteral("12"),
                             goods(QStringLiteral("12"), 20));
        server.setReplyWhere(kGoods, QStringLiteral("time_"), QStringLiteral("14"),
                             goods(QStringLiteral("14"), 20, QStringLiteral("未开始")));
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<SuperViewController>()));
        ProductDetailRoute::setFactory([](const QString&, const QString&, const QString&) {
            return std::unique_ptr<ViewController>(std::make_unique<DetailPage>());
        });
    }

    void TearDown() override
    {
        // Requests scripted to get no reply are still pending; answering them with an empty list
        // lets the wait below end.
        server.answerHeld(kGoods, goods(QStringLiteral("late"), 0));
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        ProductDetailRoute::setFactory({});
        UiTest::TearDown();
    }

    // The coming session starts a minute from now.
    void setSessions(const QString& comingState) { server.setReply(kHome, sessionsReply(comingState)); }

    Reply sessionsReply(const QString& comingState) const
    {
        // Relative to now: 10 ran from 2 h to 1 h ago, 12 runs from 1 h ago to 90 min ahead, 14
        // starts in 60 s and ends in 2 h.
        const QJsonArray sessions{
            slot(QStringLiteral("10"), QStringLiteral("已结束"), nowS - 7200, nowS - 3600),
            slot(QStringLiteral("12"), kRunning, nowS - 3600, nowS + 5400),
            slot(QStringLiteral("14"), comingState, nowS + 60, nowS + 7200)};
        const QJsonObject data{{QStringLiteral("app_miaosha_title"), QStringLiteral("整点秒杀")},
                               {QStringLiteral("app_miaosha_title2"), QStringLiteral("每天三场")},
                               {QStringLiteral("app_miaosha_time"), sessions}};
        return Reply::json(
            QJsonDocument(QJsonObject{{QStringLiteral("success"), 1}, {QStringLiteral("data"), data}})
                .toJson(QJsonDocument::Compact));
    }

    // Opens on the running session, once its first page of `rows` goods has arrived.
    void open(int rows = 20)
    {
        auto sale = std::make_unique<KLHomeSecKillViewController>();
        screen = sale.get();
        nav->pushViewController(std::move(sale), false);
        // Session 1 is the running one; the extra second moves the clock past the moment of
        // opening, which the countdown checks count on.
        ASSERT_TRUE(waitFor([this, rows] { return rowsOf(1).size() == rows; }));
        advance(1000);
    }

    QStringList rowsOf(int session) const
    {
        QStringList titles;
        if (KLHomeSecKillViewCell* page = screen->sessionPage(session)) {
            for (const KLHSecKillProudctModel& good : page->products())
                titles.append(good.ID.section(QLatin1Char('-'), 0, 0));
        }
        return titles;
    }

    int requestsOf(const QString& requestString) const
    {
        int count = 0;
        for (const ScriptedServer::Request& request : server.requests())
            count += request.requestString == requestString ? 1 : 0;
        return count;
    }

    // Gives a goods request that should not go out time to show up.
    bool goodsAskedForAfterAWhile() const
    {
        // The predicate is never true, so this is a plain 100 ms wait in which a stray request
        // could arrive.
        waitFor([] { return false; }, 100);
        return requestsOf(kGoods) > 0;
    }

    RefreshFooter* footerOf(int session) const
    {
        return screen->sessionPage(session)->tableView()->findChild<RefreshFooter*>();
    }

    void tapSession(int index)
    {
        ASSERT_TRUE(tap(screen->scheduleToolView()->itemAt(index)));
        processEvents();
        advance(1000);
    }

    bool tapFirstRow(int session)
    {
        // value(0) yields null when the session has no rows, so the tap then fails rather than
        // touching a missing row.
        const bool tapped = tap(screen->sessionPage(session)->rows().value(0));
        processEvents();
        return tapped;
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
    KLHomeSecKillViewController* screen = nullptr;
    qint64 nowS = 0;
};

TEST_F(KLHomeSecKillViewControllerTest, OpensOnTheRunningSessionWithItsCountdownToTheEnd)
{
    open();
    EXPECT_EQ(screen->title(), QStringLiteral("限时闪购"));
    EXPECT_EQ(screen->titleIndex(), 1);
    EXPECT_EQ(screen->scheduleToolView()->currentIndex(), 1);
    EXPECT_EQ(screen->sTitleView()->titleLabel()->text(), QStringLiteral("每天三场"));
    EXPECT_EQ(screen->sTitleView()->subscribeLabel()->text(), QStringLiteral("距结束:"));
    // 5400 s to the end less the second open advanced gives 5399 s, read as 01:29:59.
    EXPECT_EQ(screen->sTitleView()->timeLabel()->text(), QStringLiteral("01:29:59"));
    // Request 0 is the sessions list; request 1 is the first goods request, for the running
    // session.
    const ScriptedServer::Request& first = server.requests().at(1);
    EXPECT_EQ(first.requestString, kGoods);
    EXPECT_EQ(first.field(QStringLiteral("time_")), QStringLiteral("12"));
    EXPECT_EQ(first.field(QStringLiteral("p")), QStringLiteral("1"));
    EXPECT_EQ(first.field(QStringLiteral("num")), QStringLiteral("20"));
    EXPECT_FALSE(first.hasField(QStringLiteral("token")));
    ASSERT_NE(footerOf(1), nullptr) << "a full page of 20 offers more";

    tapSession(2);
    // For a coming session the title joins both titles with a tab, and the countdown runs to the
    // start.
    EXPECT_EQ(screen->sTitleView()->titleLabel()->text(), QStringLiteral("整点秒杀\t每天三场"));
    EXPECT_EQ(screen->sTitleView()->subscribeLabel()->text(), QStringLiteral("距开始:"));
    // The start is 60 s after now; open and tapSession each advanced one second, leaving 58.
    EXPECT_EQ(screen->sTitleView()->timeLabel()->text(), QStringLiteral("00:00:58"));
    ASSERT_TRUE(waitFor([this] { return rowsOf(2).size() == 20; }));
}

// The screen it slides in over hears that it goes only once this one has loaded and shown its
// spinner: that screen leaves the spinner to the reply.
TEST_F(KLHomeSecKillViewControllerTest, ItsSpinnerStaysUntilTheSessionsReplyAfterTheScreenBelowHasGone)
{
    // The sessions reply is held, so the spinner shown while waiting stays up until answerHeld
    // releases it.
    server.setReply(kHome, Reply::never());
    nav->pushViewController(std::make_unique<KLHomeSecKillViewController>(), true);
    ASSERT_TRUE(waitFor([this] { return requestsOf(kHome) == 1; }));
    processEvents();
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Progress);

    server.answerHeld(kHome, sessionsReply(QStringLiteral("即将开始")));
    EXPECT_TRUE(waitFor([] { return !Hud::progress().isVisible(); }));
}

// Each session keeps its own page and footer; a page that arrives after the user moved on is filed
// under the session it was asked for.
TEST_F(KLHomeSecKillViewControllerTest, PagesBy20PerSessionAndFilesALateReplyUnderItsOwnSession)
{
    open();
    server.setReplyWhere(kGoods, QStringLiteral("time_"), QStringLiteral("12"), Reply::never());
    // Session 12's next page is held, so it is still pending when the user switches to session 14.
    footerOf(1)->beginRefreshing();
    ASSERT_TRUE(waitFor([this] { return requestsOf(kGoods) == 2; }));
    // The footer asks for page 2 of the same session.
    EXPECT_EQ(server.requests().last().field(QStringLiteral("p")), QStringLiteral("2"));

    tapSession(2);
    ASSERT_TRUE(waitFor([this] { return rowsOf(2).size() == 20; }));
    // The held page of 7 arrives while session 14 is shown; it must join session 12, giving 27
    // rows, and leave 14 at 20.
    server.answerHeld(kGoods, goods(QStringLiteral("12"), 7));
    // This wait is not asserted; the expectations below report what went wrong.
    waitFor([this] { return rowsOf(1).size() == 27; }, 2000);

    EXPECT_EQ(rowsOf(1), QStringList(27, QStringLiteral("12")));
    EXPECT_EQ(rowsOf(2), QStringList(20, QStringLiteral("14")));
    ASSERT_NE(footerOf(1), nullptr);
    EXPECT_EQ(footerOf(1)->state(), RefreshFooter::State::NoMoreData) << "7 of 20 is the last page";
    ASSERT_NE(footerOf(2), nullptr);
    EXPECT_EQ(footerOf(2)->state(), RefreshFooter::State::Idle);
}

TEST_F(KLHomeSecKillViewControllerTest, AGoodOpensOnlyWhileItsSessionRuns)
{
    open();
    ASSERT_TRUE(tapFirstRow(1));
    ASSERT_EQ(nav->viewControllers().size(), 3);
    const auto* buy = qobject_cast<ALBBDetailsViewController*>(nav->viewControllers().at(2));
    ASSERT_NE(buy, nullptr);
    // Goods with a zero coupon open the buy page with their own goods and kelm ids.
    EXPECT_EQ(buy->goodsId(), QStringLiteral("12-0"));
    EXPECT_EQ(buy->kelmId(), QStringLiteral("52000"));
    nav->popViewController(false);
    processEvents();

    tapSession(2);
    ASSERT_TRUE(waitFor([this] { return rowsOf(2).size() == 20; }));
    // The sessions' spinner is dismissed first, so the Hud text checked below comes from the
    // refused tap.
    Hud::progress().dismiss();
    ASSERT_TRUE(tapFirstRow(2));
    // Goods of the coming session do not open: the stack stays at two and a message shows instead.
    EXPECT_EQ(nav->viewControllers().size(), 2);
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("别急，活动还未开始哦!"));
}

// A reply of thousands of goods costs what a screenful costs: rows exist only for the goods in view,
// and the button of a row scrolled into view opens its own good.
TEST_F(KLHomeSecKillViewControllerTest, ThousandsOfGoodsHaveRowsOnlyForAScreenful)
{
    server.setReplyWhere(kGoods, QStringLiteral("time_"), QStringLiteral("12"),
                         goods(QStringLiteral("12"), 3000));
    open(3000);
    TableView* table = screen->sessionPage(1)->tableView();
    const auto rows = [table] { return table->contentView()->findChildren<KLHSecKillBeginCell*>().size(); };
    // The rows that fit the table's height plus a margin of two bound how many row widgets may
    // exist.
    const int screenful = table->height() / KLHSecKillBeginCell::kHeight + 2;
    EXPECT_LE(rows(), screenful);

    // Scrolling to the last row must reuse rows rather than add them, so the bound holds there
    // too, and that row's button opens good 2999.
    table->scrollToRowAtIndexPath(2999);
    auto* last = static_cast<KLHSecKillBeginCell*>(table->cellForRowAtIndexPath(2999));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->model().ID, QStringLiteral("12-2999"));
    EXPECT_LE(rows(), screenful);
    ASSERT_TRUE(tap(last->stateButton()));
    processEvents();
    ASSERT_EQ(nav->viewControllers().size(), 3);
    const auto* buy = qobject_cast<ALBBDetailsViewController*>(nav->viewControllers().at(2));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->goodsId(), QStringLiteral("12-2999"));
}

TEST_F(KLHomeSecKillViewControllerTest, AGoodWithACouponOpensItsDetailPage)
{
    // A coupon of 5.00 sends the first good through ProductDetailRoute, so the top is a
    // DetailPage, not the buy page.
    server.setReplyWhere(kGoods, QStringLiteral("time_"), QStringLiteral("12"),
                         goods(QStringLiteral("12"), 20, QStringLiteral("马上抢"), QStringLiteral("5.00")));
    open();
    ASSERT_TRUE(tapFirstRow(1));
    ASSERT_EQ(nav->viewControllers().size(), 3);
    EXPECT_NE(dynamic_cast<DetailPage*>(nav->viewControllers().at(2)), nullptr);
}

// At zero the coming session has started: the screen asks again and the same session's goods can be
// bought.
TEST_F(KLHomeSecKillViewControllerTest, ACountdownReachingZeroReloadsTheSessionsAndTheShownGoods)
{
    open();
    tapSession(2);
    ASSERT_TRUE(waitFor([this] { return rowsOf(2).size() == 20; }));
    // Only one sessions request so far, the one from opening.
    EXPECT_EQ(requestsOf(kHome), 1);

    // The service now reports 14 as running and its goods as buyable, for the reload to pick up.
    setSessions(kRunning);
    server.setReplyWhere(kGoods, QStringLiteral("time_"), QStringLiteral("14"),
                         goods(QStringLiteral("14"), 20));
    // 58 s brings the clock to session 14's start, yet no reload has gone out; within two more
    // seconds it has.
    advance(58000);
    EXPECT_EQ(requestsOf(kHome), 1);
    advance(2000);
    ASSERT_TRUE(waitFor([this] { return requestsOf(kHome) == 2; }));
    EXPECT_FALSE(Hud::progress().isVisible()) << "the reload goes on quietly";
    // Waits until the reloaded goods for session 14 carry the buyable state.
    ASSERT_TRUE(waitFor([this] {
        return screen->sessionPage(2) && !screen->sessionPage(2)->products().isEmpty() &&
               screen->sessionPage(2)->products().first().str == QStringLiteral("马上抢");
    }));
    advance(1000);
    // After the reload the running session is 2 and its countdown runs to the end.
    EXPECT_EQ(screen->titleIndex(), 2);
    EXPECT_EQ(screen->sTitleView()->subscribeLabel()->text(), QStringLiteral("距结束:"));
    ASSERT_TRUE(tapFirstRow(2));
    EXPECT_NE(qobject_cast<ALBBDetailsViewController*>(nav->viewControllers().value(2)), nullptr);
}

TEST_F(KLHomeSecKillViewControllerTest, RefusalsShowTheServicesMessageAndKeepWhatIsShown)
{
    server.setReplyWhere(kGoods, QStringLiteral("time_"), QStringLiteral("10"),
                         Reply::json(R"({"success":"0","msg":"活动已结束"})"));
    open();
    tapSession(0);
    // The service's message is shown; session 0 stays empty, session 1 keeps its rows and the
    // spinner is gone.
    ASSERT_TRUE(waitFor([this] { return shows(QStringLiteral("活动已结束")); }));
    EXPECT_TRUE(rowsOf(0).isEmpty());
    EXPECT_EQ(rowsOf(1).size(), 20);
    EXPECT_FALSE(Hud::progress().isVisible());
}

// A session with no goods, whether its list comes back empty or refused, ends the spinner its tap
// started.
TEST_F(KLHomeSecKillViewControllerTest, EveryGoodsReplyEndsTheSpinnerItsRequestStarted)
{
    struct Case
    {
        const char* what;
        Reply reply;
    };
    const Case cases[] = {{"an empty list", goods(QStringLiteral("10"), 0)},
                          {"refused", Reply::json(R"({"success":"0","msg":"活动已结束"})")}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.setReplyWhere(kGoods, QStringLiteral("time_"), QStringLiteral("10"), c.reply);
        // Counting requests before the tap lets each case wait for exactly its own request.
        const int sent = requestsOf(kGoods);
        tapSession(0);
        ASSERT_TRUE(waitFor([&] { return requestsOf(kGoods) == sent + 1; }));
        ASSERT_TRUE(
            waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); }));
        processEvents();
        EXPECT_TRUE(rowsOf(0).isEmpty());
        // Whatever the Hud shows afterwards, it is no longer the progress spinner.
        EXPECT_NE(Hud::progress().kind(), Hud::Kind::Progress);
    }
}

TEST_F(KLHomeSecKillViewControllerTest, ARefusedSessionListBuildsNothing)
{
    // Here success is the number 0.
    server.setReply(kHome, Reply::json(R"({"success":0,"msg":"秒杀暂停"})"));
    auto sale = std::make_unique<KLHomeSecKillViewController>();
    screen = sale.get();
    nav->pushViewController(std::move(sale), false);
    ASSERT_TRUE(waitFor([this] { return shows(QStringLiteral("秒杀暂停")); }));
    // A refused sessions list leaves no schedule bar and no title, and sends no goods request.
    EXPECT_EQ(screen->scheduleToolView(), nullptr);
    EXPECT_TRUE(screen->title().isEmpty());
    EXPECT_EQ(requestsOf(kGoods), 0);
}

TEST_F(KLHomeSecKillViewControllerTest, NoSessionsShowTheTitleAnEmptyBarAndAskForNoGoods)
{
    // success "1" with an empty sessions array.
    server.setReply(kHome, Reply::json(R"({"success":"1","data":{"app_miaosha_time":[]}})"));
    auto sale = std::make_unique<KLHomeSecKillViewController>();
    screen = sale.get();
    nav->pushViewController(std::move(sale), false);
    ASSERT_TRUE(waitFor([this] { return screen->scheduleToolView() != nullptr; }));
    EXPECT_EQ(screen->title(), QStringLiteral("限时闪购"));
    EXPECT_EQ(screen->scheduleToolView()->itemAt(0), nullptr);
    EXPECT_TRUE(screen->sTitleView()->timeLabel()->text().isEmpty());
    // No session means nothing to ask goods for.
    EXPECT_FALSE(goodsAskedForAfterAWhile());
}

// A short session's list ends at its last row, not a screen of empty space below it.
TEST_F(KLHomeSecKillViewControllerTest, AShortSessionsListEndsAtItsLastRow)
{
    open();
    tapSession(0);
    ASSERT_TRUE(waitFor([this] { return rowsOf(0).size() == 3; }));
    TableView* table = screen->sessionPage(0)->tableView();
    // Three rows of kHeight each, and the content is exactly that tall.
    EXPECT_EQ(table->rowsHeight(), 3 * KLHSecKillBeginCell::kHeight);
    EXPECT_EQ(table->contentSize().height(), table->rowsHeight());
}
