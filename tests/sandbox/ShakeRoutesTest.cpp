/*
 * Checks the sandbox's shake routes: drawing a good, the result message that counts against the
 * daily limit, and the history record, each posted signed with a user token. SetUp fixes the
 * sandbox clock at kNow before the server starts, so the limit and the history times follow the
 * test's clock, which advance and setNow move on. send defaults to the demo account's token, and
 * shakeWithMessage pairs a shake with its message.
 */
#include "sandbox/shake/ShakeRoutes.h"

#include "SandboxServerFixture.h"
#include "sandbox/data/Accounts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace {
const QString kShake = QStringLiteral("act=api&ctrl=shake");
const QString kMessage = QStringLiteral("act=api&ctrl=shakemessage");
const QString kRecord = QStringLiteral("act=api&ctrl=shakerecord");
const QString kLimitText = QStringLiteral("今天的摇奖次数已用完，明天再来吧~");
// 2026-12-14 02:00 UTC, 10:00 in Beijing.
constexpr qint64 kNow = 1797213600;
} // namespace

class ShakeRoutesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        // kNow is in seconds and the clock takes milliseconds.
        clock().setNow(kNow * 1000);
        startServer();
    }

    QJsonObject send(const QString& request, const QString& token = QString::fromLatin1(kDemoToken))
    {
        return client().postSigned(request, {{"token", token}}).json();
    }

    // A shake as the app makes it: the good, then the result message.
    QJsonObject shakeWithMessage()
    {
        EXPECT_EQ(send(kShake)[QStringLiteral("success")], 1);
        return send(kMessage);
    }
};

// Each shake request draws another good of the catalogue, with the keys the shake screen reads; each
// user has an order of their own.
TEST_F(ShakeRoutesTest, DrawsAnotherGoodEachTimeInTheUsersOwnOrder)
{
    // Enough draws to meet goods that are not on sale yet, which are passed over.
    constexpr int kDraws = 40;
    QSet<QString> ids;
    for (int i = 0; i < kDraws; ++i) {
        const QJsonObject reply = send(kShake);
        ASSERT_EQ(reply[QStringLiteral("success")], 1);
        const QJsonObject good = reply[QStringLiteral("data")].toObject();
        for (const char* key : {"id", "kelm_id", "goods_title", "goods_img_max", "goods_price", "returnfb",
                                "highcommission_wap_url", "shop_id", "yhq_price", "qh_money"}) {
            SCOPED_TRACE(key);
            EXPECT_TRUE(good[QLatin1String(key)].isString());
        }
        EXPECT_TRUE(good[QStringLiteral("goods_img_max")].toString().startsWith(QStringLiteral("http://")));
        ids.insert(good[QStringLiteral("id")].toString());
    }
    EXPECT_EQ(ids.size(), kDraws) << "no good comes twice";

    // A second account with its own token, added straight to the running server's accounts, shows
    // the order depends on the user: its first good must differ from the demo user's next one.
    auto other = server().context().accounts().addUser(QStringLiteral("13900139000"), QStringLiteral("x"),
                                                       QStringLiteral("路人"));
    ASSERT_TRUE(other);
    ASSERT_TRUE(server().context().accounts().addToken(other->id, QStringLiteral("other-token")));
    const QString othersFirst =
        send(kShake, QStringLiteral("other-token"))[QStringLiteral("data")][QStringLiteral("id")].toString();
    EXPECT_FALSE(othersFirst.isEmpty());
    EXPECT_NE(send(kShake)[QStringLiteral("data")][QStringLiteral("id")].toString(), othersFirst);
}

// Only the result message counts: the opening's shake requests are free. Past the daily limit the
// message is refused until the next Beijing day; every result is in the history, the latest first.
TEST_F(ShakeRoutesTest, TheResultMessageCountsTheDailyLimitAndWritesTheHistory)
{
    // Three shakes without a message, which must use up none of the limit.
    for (int i = 0; i < 3; ++i)
        send(kShake);
    for (int i = 0; i < ShakeRoutes::kDailyLimit; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject reply = shakeWithMessage();
        ASSERT_EQ(reply[QStringLiteral("success")], 1);
        EXPECT_TRUE(reply[QStringLiteral("data")][QStringLiteral("r_message")].toString().startsWith(
            QStringLiteral("恭喜你摇中")));
        // Results come a minute apart, so the latest history stamp is kDailyLimit − 1 minutes
        // after the first.
        advance(60 * 1000);
    }
    // The refusal comes from the message alone, since shakeWithMessage still expects the shake
    // before it to succeed.
    const QJsonObject refused = shakeWithMessage();
    EXPECT_EQ(refused[QStringLiteral("success")], 0);
    EXPECT_EQ(refused[QStringLiteral("msg")].toString(), kLimitText);

    const QJsonArray history = send(kRecord)[QStringLiteral("data")].toArray();
    // Neither the free shakes nor the refused message is recorded.
    ASSERT_EQ(history.size(), ShakeRoutes::kDailyLimit);
    const QJsonObject latest = history.first().toObject();
    EXPECT_TRUE(latest[QStringLiteral("info")].toString().startsWith(QStringLiteral("摇中")));
    EXPECT_EQ(latest[QStringLiteral("time")].toString(), QStringLiteral("2026-12-14 10:04:00"));
    EXPECT_EQ(history.last().toObject()[QStringLiteral("time")].toString(),
              QStringLiteral("2026-12-14 10:00:00"));
    for (const char* key : {"audit_status", "uid", "id", "data", "status", "type"})
        EXPECT_TRUE(latest[QLatin1String(key)].isString()) << key;

    // kNow plus 14 hours is 16:00 UTC, which is midnight in Beijing (UTC+8) and so the start of
    // the next Beijing day.
    clock().setNow((kNow + 14 * 3600) * 1000);
    EXPECT_EQ(shakeWithMessage()[QStringLiteral("success")], 1) << "a new day in Beijing";
}

TEST_F(ShakeRoutesTest, AnUnknownUserOrAMessageBeforeAnyShakeIsRefused)
{
    // An unknown token gets the same refusal and message from all three routes.
    for (const QString& request : {kShake, kMessage, kRecord}) {
        SCOPED_TRACE(request.toStdString());
        const QJsonObject reply = send(request, QStringLiteral("nobody"));
        EXPECT_EQ(reply[QStringLiteral("success")], 0);
        EXPECT_EQ(reply[QStringLiteral("msg")].toString(), QStringLiteral("请先登录"));
    }
    // A known user who has not shaken yet is refused the message, and has an empty history rather
    // than an error.
    EXPECT_EQ(send(kMessage)[QStringLiteral("msg")].toString(), QStringLiteral("请先摇一摇"));
    EXPECT_EQ(send(kRecord)[QStringLiteral("data")].toArray().size(), 0);
}
