/*
 * Tests the team-member screen against the scripted server. Its request carries the token, page
 * number, time and a signature, and its rows come from the "list" array inside the reply's data.
 * FxScreenTest::envelope with the text "1" is the success reply here, while a numeric 1 makes the
 * screen show the reply's message as a refusal. An empty or null team shows a fixed text with the
 * table hidden. A failed load-more page is asked for again. open() pushes a fresh screen, and
 * waitForRows polls the list's row count.
 */
#include "earnings/MyTeamViewController.h"

#include "earnings/FxListTable.h"
#include "earnings/FxScreenTest.h"
#include "platform/ui/Hud.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/TableView.h"

namespace {
const QString kTeam = QStringLiteral("act=fxapi&ctrl=qdcy");

// The phone is masked with 1000 + n, so member 1 shows "138****1001". The member count is the text
// "2", shown as "2个成员".
QJsonObject member(int n)
{
    return {{QStringLiteral("id"), QString::number(n)},
            {QStringLiteral("nickname"), QStringLiteral("好友%1").arg(n)},
            {QStringLiteral("phone"), QStringLiteral("138****%1").arg(1000 + n)},
            {QStringLiteral("time"), QStringLiteral("2026-12-01")},
            {QStringLiteral("j_commission"), QStringLiteral("1.20")},
            {QStringLiteral("count"), QStringLiteral("2")}};
}

// Wraps the members under "list"; count 0 gives an empty list, which the screen treats as having
// no team.
QJsonValue team(int count)
{
    QJsonArray list;
    for (int n = 1; n <= count; ++n)
        list.append(member(n));
    return QJsonObject{{QStringLiteral("list"), list}};
}
} // namespace

class MyTeamViewControllerTest : public FxScreenTest
{
protected:
    MyTeamViewController* open() { return screen = push(std::make_unique<MyTeamViewController>()); }

    bool waitForRows(int rows)
    {
        return waitFor([&] { return screen->list()->rowCount() == rows; });
    }

    MyTeamViewController* screen = nullptr;
};

TEST_F(MyTeamViewControllerTest, SendsTokenAndPageSignedAndReadsTheRowsUnderList)
{
    server.setReply(kTeam, Reply::json(envelope(team(3))));
    open();
    ASSERT_TRUE(waitForRows(3));
    const ScriptedServer::Request request = requestsOf(kTeam).first();
    EXPECT_EQ(request.field(QStringLiteral("token")), QStringLiteral("tok-fx"));
    EXPECT_EQ(request.field(QStringLiteral("p")), QStringLiteral("1"));
    EXPECT_TRUE(request.hasField(QStringLiteral("time")));
    EXPECT_TRUE(request.hasField(QStringLiteral("sign")));
    EXPECT_EQ(screen->title(), QStringLiteral("团队成员"));
    EXPECT_TRUE(shows(QStringLiteral("好友1(138****1001)")));
    EXPECT_TRUE(shows(QStringLiteral("2个成员")));
}

TEST_F(MyTeamViewControllerTest, NullsAndNumbersShowAsTexts)
{
    // An empty phone, a null time and numeric commission and count must all render as text without
    // dropping the row.
    const QJsonObject odd{{QStringLiteral("nickname"), QStringLiteral("小李")},
                          {QStringLiteral("phone"), QStringLiteral("")},
                          {QStringLiteral("time"), QJsonValue()},
                          {QStringLiteral("j_commission"), 3.5},
                          {QStringLiteral("count"), 4}};
    server.setReply(kTeam, Reply::json(envelope(QJsonObject{{QStringLiteral("list"), QJsonArray{odd}}})));
    open();
    ASSERT_TRUE(waitForRows(1));
    // With an empty phone, the nickname still gets its parentheses: "小李()".
    EXPECT_EQ(findLabelText(QStringLiteral("nickNameLabel")), QStringLiteral("小李()"));
    EXPECT_EQ(findLabelText(QStringLiteral("incomeLabel")), QStringLiteral("3.5"));
    EXPECT_EQ(findLabelText(QStringLiteral("memberLabel")), QStringLiteral("4个成员"));
}

TEST_F(MyTeamViewControllerTest, TheNumberOneIsARefusalAndNoTeamShowsItsText)
{
    struct Case
    {
        QByteArray body;
        Hud* hud;
        QString text;
    };
    // A numeric success of 1 puts the envelope's message in the message HUD. An empty list and
    // null data both put the no-team text in the progress HUD.
    for (const Case& c : {Case{envelope(team(2), 1), &Hud::message(), QStringLiteral("服务说不")},
                          Case{envelope(team(0)), &Hud::progress(), QStringLiteral("暂未邀请好友")},
                          Case{envelope(QJsonValue()), &Hud::progress(), QStringLiteral("暂未邀请好友")}}) {
        SCOPED_TRACE(c.body.constData());
        server.setReply(kTeam, Reply::json(c.body));
        open();
        ASSERT_TRUE(waitFor([&] { return c.hud->text() == c.text; }));
        EXPECT_EQ(screen->list()->rowCount(), 0);
        EXPECT_FALSE(screen->list()->tableView()->isVisible());
        // Popping the screen and dismissing the HUD resets state, so the next case opens a fresh
        // screen and waits for its own text.
        nav->popViewController(false);
        processEvents();
        c.hud->dismiss();
    }
}

TEST_F(MyTeamViewControllerTest, AFailedLoadMoreEndsTheFooterAndAsksForTheSamePageAgain)
{
    // Same retry rule as the invitation list: page 2 fails, the footer stops, and the next pull
    // asks for p=2 again.
    server.setReplyWhere(kTeam, QStringLiteral("p"), QStringLiteral("1"), Reply::json(envelope(team(10))));
    server.setReplyWhere(kTeam, QStringLiteral("p"), QStringLiteral("2"), Reply::json("oops", 500));
    open();
    ASSERT_TRUE(waitForRows(10));
    RefreshFooter* footer = screen->list()->footer();
    ASSERT_NE(footer, nullptr);
    footer->beginRefreshing();
    ASSERT_TRUE(waitForRequests(kTeam, 2));
    ASSERT_TRUE(waitFor([&] { return !footer->isRefreshing(); }));

    server.setReplyWhere(kTeam, QStringLiteral("p"), QStringLiteral("2"), Reply::json(envelope(team(3))));
    footer->beginRefreshing();
    ASSERT_TRUE(waitForRequests(kTeam, 3));
    EXPECT_EQ(requestsOf(kTeam).at(2).field(QStringLiteral("p")), QStringLiteral("2"));
    // 10 + 3 = 13 rows. A 3-order page is short, so the footer is removed.
    ASSERT_TRUE(waitForRows(13));
    EXPECT_EQ(screen->list()->footer(), nullptr);
}
