/*
 * Tests the seckill rules that need no widgets or network: which session opens first, what a
 * countdown counts to and its caption, how seconds become countdown text, what a goods state text
 * does on a tap, and how the tapped title joins the two titles. Sessions are built from a state
 * text and optional start and end strings.
 */
#include "promotions/SecKillRules.h"

#include "promotions/KLSeckillHomeModel.h"

#include <gtest/gtest.h>

namespace {
// Sets only the state and the two times; every other field keeps its default.
App_Miaosha_Time session(const QString& state, const QString& start = {}, const QString& end = {})
{
    App_Miaosha_Time time;
    time.str = state;
    time.start_time = start;
    time.end_time = end;
    return time;
}
} // namespace

TEST(SecKillRules, TheLastRunningSessionOpensOrElseTheFirst)
{
    const QString other = QStringLiteral("即将开始");
    const QString running = SecKillRules::kRunning;
    struct Case
    {
        QList<QString> states;
        int selected;
    };
    // The last running session wins, so the first case gives index 2. With none running, or with
    // an empty list, index 0 is chosen.
    const Case cases[] = {{{other, running, running, other}, 2},
                          {{other, other}, 0},
                          {{running}, 0},
                          {{other, other, running}, 2},
                          {{}, 0}};
    for (const Case& c : cases) {
        QList<App_Miaosha_Time> sessions;
        for (const QString& state : c.states)
            sessions.append(session(state));
        SCOPED_TRACE(c.states.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(SecKillRules::selectedSessionIndex(sessions), c.selected);
    }
}

TEST(SecKillRules, ARunningSessionCountsToItsEndAnyOtherToItsStart)
{
    // 1'800'000'000'000 ms is 1'800'000'000 s. The running session's end then lies 5400.5 s ahead,
    // and the coming session's start lies 93600 s ahead.
    const qint64 nowMs = 1'800'000'000'000;
    const App_Miaosha_Time running =
        session(SecKillRules::kRunning, QStringLiteral("1799990000"), QStringLiteral("1800005400.5"));
    EXPECT_EQ(SecKillRules::countdownCaption(running.str), QStringLiteral("距结束:"));
    EXPECT_DOUBLE_EQ(SecKillRules::secondsToTarget(running, nowMs), 5400.5);
    const App_Miaosha_Time coming =
        session(QStringLiteral("即将开始"), QStringLiteral("1800093600"), QStringLiteral("1800100000"));
    EXPECT_EQ(SecKillRules::countdownCaption(coming.str), QStringLiteral("距开始:"));
    EXPECT_DOUBLE_EQ(SecKillRules::secondsToTarget(coming, nowMs), 93600);
    // A start 1'000'000 s in the past gives a negative count, not zero.
    const App_Miaosha_Time past = session(QStringLiteral("已结束"), QStringLiteral("1799000000"));
    EXPECT_LT(SecKillRules::secondsToTarget(past, nowMs), 0);
}

TEST(SecKillRules, ADayOrMoreShowsItsDaysBeforeTheTime)
{
    struct Case
    {
        qint64 seconds;
        const char* text;
    };
    // Below a full day the text is hh:mm:ss. From 86400 s a day count is put in front, so 3 days,
    // 2 hours and 61 s read as 3天 02:01:01.
    const Case cases[] = {{0, "00:00:00"},
                          {59, "00:00:59"},
                          {90 * 60, "01:30:00"},
                          {24 * 3600 - 1, "23:59:59"},
                          {24 * 3600, "1天 00:00:00"},
                          {25 * 3600, "1天 01:00:00"},
                          {3 * 24 * 3600 + 2 * 3600 + 61, "3天 02:01:01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(SecKillRules::countdownText(c.seconds), QString::fromUtf8(c.text));
    }
}

TEST(SecKillRules, AGoodsStateTextDecidesWhatATapDoes)
{
    using Action = SecKillRules::RowAction;
    struct Case
    {
        const char* state;
        Action action;
        bool soldOut;
    };
    // Only the listed spellings map to Open, NotStarted or SoldOut; any other text, including
    // empty, does nothing on a tap.
    const Case cases[] = {{"马上抢", Action::Open, false},   {"未开始", Action::NotStarted, false},
                          {"已抢完", Action::SoldOut, true}, {"己抢光", Action::SoldOut, true},
                          {"已抢光", Action::SoldOut, true}, {"即将开抢", Action::Nothing, false},
                          {"", Action::Nothing, false}};
    for (const Case& c : cases) {
        const QString state = QString::fromUtf8(c.state);
        SCOPED_TRACE(c.state);
        EXPECT_EQ(SecKillRules::rowAction(state), c.action);
        EXPECT_EQ(SecKillRules::isSoldOut(state), c.soldOut);
    }
}

TEST(SecKillRules, ATapOnTheBarShowsBothTitlesApartByATab)
{
    KLSeckillHomeModel model;
    model.app_miaosha_title = QStringLiteral("整点秒杀");
    model.app_miaosha_title2 = QStringLiteral("每天五场");
    // The two titles are joined by a single tab.
    EXPECT_EQ(SecKillRules::tappedTitle(model), QStringLiteral("整点秒杀\t每天五场"));
}
