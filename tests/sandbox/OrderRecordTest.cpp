/*
 * Tests OidText::parse on the oid texts the record route takes, then the signed record route
 * itself: it stores ids for the token's user, answers how many were new, and refuses what the
 * parser or the token check rejects. The fixture finds the demo user's id once in SetUp, and
 * stored reads that user's recorded ids straight from the database, so the tests check both the
 * route's reply and what it wrote.
 */
#include "SandboxServerFixture.h"
#include "sandbox/data/Accounts.h"
#include "sandbox/orders/OidText.h"
#include "sandbox/orders/RecordedOrders.h"

#include <QJsonArray>

namespace {
const QString kRecord = QStringLiteral("mod=appapi&act=tborder&ctrl=record");
} // namespace

TEST(OidText, ReadsTheListFormsTheAppSends)
{
    struct Case
    {
        const char* oid;
        std::optional<QStringList> ids;
    };
    // Accepted: a parenthesized comma list with any whitespace around the items, quoted or bare
    // items, or one id without parentheses; duplicates are kept, and () or whitespace alone give
    // an empty list. Refused: an empty item, a space inside an item, a missing parenthesis, two
    // items without parentheses, a stray quote, and other punctuation such as a semicolon.
    const Case cases[] = {
        {"(    111,    222)", QStringList{"111", "222"}},
        {"(\n    111,\n    222\n)", QStringList{"111", "222"}},
        {"(    \"A-1\",    222)", QStringList{"A-1", "222"}},
        {"(    184729301847293012)", QStringList{"184729301847293012"}},
        {"184729301847293012", QStringList{"184729301847293012"}},
        {"  \"A-1\"  ", QStringList{"A-1"}},
        {"(111,111)", QStringList{"111", "111"}},
        {"()", QStringList{}},
        {"   ", QStringList{}},
        {"(111,,222)", std::nullopt},
        {"(111, 2 22)", std::nullopt},
        {"(111", std::nullopt},
        {"111,222", std::nullopt},
        {"(\"a\"b\")", std::nullopt},
        {"('; DROP TABLE users; --)", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oid);
        // An empty list and a refusal are different results, so nullopt is compared itself, not
        // emptiness.
        EXPECT_EQ(OidText::parse(QString::fromUtf8(c.oid)), c.ids);
    }
}

class OrderRecordTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        startServer();
        const auto demo = server().context().accounts().userForToken(QString::fromLatin1(kDemoToken));
        ASSERT_TRUE(demo);
        demoId_ = demo->id;
    }

    QJsonObject record(const QString& oid, const QString& token = QString::fromLatin1(kDemoToken))
    {
        return client().postSigned(kRecord, {{"oid", oid}, {"token", token}}).json();
    }

    QStringList stored()
    {
        // Reads the database directly, not through any route.
        return RecordedOrders(server().context().database().handle()).orderIdsOf(demoId_);
    }

    qint64 demoId_ = 0;
};

TEST_F(OrderRecordTest, StoresTheOrdersOfTheTokensUserOnceAndAnswersTheNumberOne)
{
    // Two new ids give added 2; then 111 again with 333 gives 1, and 333 alone 0, so only ids new
    // to the store are counted.
    const QJsonObject first = record(QStringLiteral("(    111,    \"A-2\")"));
    EXPECT_EQ(first[QStringLiteral("success")], 1);
    EXPECT_EQ(first[QStringLiteral("data")].toObject(), (QJsonObject{{QStringLiteral("added"), 2}}));

    const QJsonObject again = record(QStringLiteral("(    111,    333)"));
    EXPECT_EQ(again[QStringLiteral("success")], 1);
    EXPECT_EQ(again[QStringLiteral("data")][QStringLiteral("added")], 1);
    EXPECT_EQ(record(QStringLiteral("333"))[QStringLiteral("data")][QStringLiteral("added")], 0);

    QStringList ids = stored();
    // Sorted here because the order of the stored ids is not what is checked.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"111", "333", "A-2"}));
}

TEST_F(OrderRecordTest, RefusesUnknownTokensUnreadableOidsAndUnsignedRequests)
{
    struct Case
    {
        const char* oid;
        const char* token;
        const char* msg;
    };
    // Missing and unknown tokens get the login message; an unreadable list and an empty one get
    // messages of their own.
    const Case cases[] = {
        {"(    111)", "", "请先登录"},
        {"(    111)", "not-a-token", "请先登录"},
        {"(111,,222)", kDemoToken, "订单号格式错误"},
        {"()", kDemoToken, "订单号不能为空"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oid + std::string(" / ") + c.token);
        const QJsonObject reply = record(QString::fromUtf8(c.oid), QString::fromUtf8(c.token));
        EXPECT_EQ(reply[QStringLiteral("success")], 0);
        EXPECT_EQ(reply[QStringLiteral("msg")].toString(), QString::fromUtf8(c.msg));
    }
    // The same request without a signature is refused too, and none of the requests above stored
    // anything.
    const QJsonObject unsigned_ =
        client().post(kRecord, {{"oid", "(    111)"}, {"token", QString::fromLatin1(kDemoToken)}}).json();
    EXPECT_EQ(unsigned_[QStringLiteral("success")], 0);
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(OrderRecordTest, AnOrderStaysWithTheFirstUserWhoRecordsIt)
{
    auto other = server().context().accounts().addUser(QStringLiteral("13900139000"), QStringLiteral("x"),
                                                       QStringLiteral("路人"));
    ASSERT_TRUE(other);
    ASSERT_TRUE(server().context().accounts().addToken(other->id, QStringLiteral("other-token")));

    // The demo user records 555 first; the other user's record of it still answers success, but
    // the order stays with the demo user.
    record(QStringLiteral("(    555)"));
    EXPECT_EQ(record(QStringLiteral("(    555)"), QStringLiteral("other-token"))[QStringLiteral("success")],
              1);

    RecordedOrders orders(server().context().database().handle());
    EXPECT_EQ(orders.orderIdsOf(demoId_), QStringList{QStringLiteral("555")});
    EXPECT_TRUE(orders.orderIdsOf(other->id).isEmpty());
}

TEST_F(OrderRecordTest, TakesAHundredIdsAtOnceAndRefusesMore)
{
    // Builds a list like (900001,900002) for count 2.
    const auto listOf = [](int count) -> QString {
        QStringList ids;
        for (int i = 1; i <= count; ++i)
            ids.append(QString::number(900000 + i));
        return QStringLiteral("(") + ids.join(u',') + u')';
    };

    // 101 ids are refused whole, with none stored; 100 are all taken.
    const QJsonObject tooMany = record(listOf(101));
    EXPECT_EQ(tooMany[QStringLiteral("success")], 0);
    EXPECT_EQ(tooMany[QStringLiteral("msg")].toString(), QStringLiteral("订单号过多"));
    EXPECT_TRUE(stored().isEmpty());

    const QJsonObject hundred = record(listOf(100));
    EXPECT_EQ(hundred[QStringLiteral("success")], 1);
    EXPECT_EQ(hundred[QStringLiteral("data")].toObject(), (QJsonObject{{QStringLiteral("added"), 100}}));
    EXPECT_EQ(stored().size(), 100);
}
