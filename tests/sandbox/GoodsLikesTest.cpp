/*
 * Drives the like, unlike and foot-mark API routes of a running sandbox server through signed
 * client posts, then checks what they stored by reading the database directly with GoodsLikes and
 * FootPrints. The fixture sets the manual clock before starting the server and resolves the demo
 * token to a user id once; every direct read uses that id. The tests cover repeated requests,
 * keeping users apart, refusals for bad tokens, unknown goods and unsigned posts, first and last
 * visit times, and whether the stores survive a restart.
 */
#include "sandbox/likes/GoodsLikes.h"

#include "SandboxServerFixture.h"
#include "sandbox/data/Accounts.h"
#include "sandbox/footprints/FootPrints.h"

#include <QJsonObject>

namespace {
const QString kAdd = QStringLiteral("act=api&ctrl=addmylike");
const QString kDelete = QStringLiteral("act=api&ctrl=deletemylike");
const QString kFootMark = QStringLiteral("act=api&ctrl=addfootmark");
// Seconds, because visit times are stored and compared in seconds while the fixture clock takes
// milliseconds.
constexpr qint64 kNow = 1700000000;
} // namespace

class GoodsLikesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        // Set before startServer so that the first foot mark is stamped with kNow.
        clock().setNow(kNow * 1000);
        startServer();
        const auto demo = server().context().accounts().userForToken(QString::fromLatin1(kDemoToken));
        ASSERT_TRUE(demo);
        demoId_ = demo->id;
    }

    QJsonObject send(const QString& request, const QString& goodsId,
                     const QString& token = QString::fromLatin1(kDemoToken))
    {
        // The token goes in the form with goodsid, so a call with a different token acts for that
        // token's user.
        return client().postSigned(request, {{"goodsid", goodsId}, {"token", token}}).json();
    }

    // Reads the likes table straight from the server's database handle rather than through HTTP,
    // so it shows what the routes actually wrote.
    QSet<QString> liked() { return GoodsLikes(server().context().database().handle()).likedBy(demoId_); }
    QList<FootPrints::Visit> visits()
    {
        return FootPrints(server().context().database().handle()).of(demoId_);
    }

    qint64 demoId_ = 0;
};

TEST_F(GoodsLikesTest, LikesAndUnlikesForTheTokensUserAnsweringTheNumberOne)
{
    // The third request repeats 10001: it is still answered with success 1, and the set below
    // holds 10001 only once.
    for (const QString& id : {QStringLiteral("10001"), QStringLiteral("10002"), QStringLiteral("10001")}) {
        const QJsonObject reply = send(kAdd, id);
        EXPECT_EQ(reply[QStringLiteral("success")], 1);
        EXPECT_EQ(reply[QStringLiteral("data")][QStringLiteral("is_mylike")], 1);
    }
    EXPECT_EQ(liked(), (QSet<QString>{QStringLiteral("10001"), QStringLiteral("10002")}));

    EXPECT_EQ(send(kDelete, QStringLiteral("10001"))[QStringLiteral("success")], 1);
    // Deleting a like that no longer exists still reports success.
    EXPECT_EQ(send(kDelete, QStringLiteral("10001"))[QStringLiteral("success")], 1) << "already gone";
    EXPECT_EQ(liked(), QSet<QString>{QStringLiteral("10002")});

    // Another user's favourites are their own.
    auto other = server().context().accounts().addUser(QStringLiteral("13900139000"), QStringLiteral("x"),
                                                       QStringLiteral("路人"));
    ASSERT_TRUE(other);
    ASSERT_TRUE(server().context().accounts().addToken(other->id, QStringLiteral("other-token")));
    send(kAdd, QStringLiteral("10003"), QStringLiteral("other-token"));
    // The other user's like does not appear in the demo user's set.
    EXPECT_EQ(liked(), QSet<QString>{QStringLiteral("10002")});
}

TEST_F(GoodsLikesTest, RefusesUnknownUsersAndGoodsAndUnsignedRequests)
{
    struct Case
    {
        const char* request;
        const char* goodsId;
        const char* token;
        const char* msg;
    };
    const Case cases[] = {
        {"act=api&ctrl=addmylike", "10001", "", "请先登录"},
        {"act=api&ctrl=deletemylike", "10001", "not-a-token", "请先登录"},
        {"act=api&ctrl=addfootmark", "10001", "", "请先登录"},
        {"act=api&ctrl=addmylike", "99999", kDemoToken, "商品不存在"},
        {"act=api&ctrl=addfootmark", "", kDemoToken, "商品不存在"},
        {"act=api&ctrl=addmylike", "10001' OR '1'='1", kDemoToken, "商品不存在"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.request) + " " + c.goodsId + " / " + c.token);
        const QJsonObject reply =
            send(QString::fromUtf8(c.request), QString::fromUtf8(c.goodsId), QString::fromUtf8(c.token));
        EXPECT_EQ(reply[QStringLiteral("success")], 0);
        EXPECT_EQ(reply[QStringLiteral("msg")].toString(), QString::fromUtf8(c.msg));
    }
    // Sent without a signature, so it must be refused even though the token and good are valid.
    const QJsonObject unsigned_ =
        client().post(kAdd, {{"goodsid", "10001"}, {"token", QString::fromLatin1(kDemoToken)}}).json();
    EXPECT_EQ(unsigned_[QStringLiteral("success")], 0);
    // None of the refused requests may have written a like or a visit.
    EXPECT_TRUE(liked().isEmpty());
    EXPECT_TRUE(visits().isEmpty());
}

TEST_F(GoodsLikesTest, AFootPrintKeepsTheFirstAndTheLastLook)
{
    EXPECT_EQ(send(kFootMark, QStringLiteral("10001"))[QStringLiteral("success")], 1);
    clock().advance(60'000);
    send(kFootMark, QStringLiteral("10002"));
    clock().advance(60'000);
    send(kFootMark, QStringLiteral("10001"));

    // Traced: 10001 was first seen at kNow and again after two 60 s advances, so its last look is
    // kNow + 120; 10002 was seen once, at kNow + 60.
    EXPECT_EQ(visits(), (QList<FootPrints::Visit>{{QStringLiteral("10001"), kNow, kNow + 120},
                                                  {QStringLiteral("10002"), kNow + 60, kNow + 60}}));
}

TEST_F(GoodsLikesTest, TheStoresSurviveARestart)
{
    send(kAdd, QStringLiteral("10005"));
    send(kFootMark, QStringLiteral("10005"));
    // Starts the server again on the same data folder, so these reads see only what was persisted.
    startServer();
    EXPECT_EQ(liked(), QSet<QString>{QStringLiteral("10005")});
    EXPECT_EQ(visits().size(), 1);
}
