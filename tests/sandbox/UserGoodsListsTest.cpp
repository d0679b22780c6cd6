/*
 * Checks the favourites (addmylike, deletemylike, getmylike) and foot-print (addfootmark,
 * getfootmark) routes through signed POSTs, made as the demo user unless a test passes another
 * token. The fixture pins the server's clock at kNow, and sendFor moves the clock on one second
 * after each stored id, so later ids carry later times. allPages then reads a list page by page,
 * so order and page sizes can be checked.
 */
#include "SandboxServerFixture.h"
#include "sandbox/data/Accounts.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
const QString kAdd = QStringLiteral("act=api&ctrl=addmylike");
const QString kDelete = QStringLiteral("act=api&ctrl=deletemylike");
const QString kLikes = QStringLiteral("act=api&ctrl=getmylike");
const QString kFootMark = QStringLiteral("act=api&ctrl=addfootmark");
const QString kFootPrints = QStringLiteral("act=api&ctrl=getfootmark");
// 2023-11-14 22:13:20 UTC, 2023-11-15 06:13 in Beijing.
constexpr qint64 kNow = 1700000000;

// Collects each row's id in list order; a row without an id adds an empty string.
QStringList goodsIds(const QJsonArray& rows)
{
    QStringList ids;
    for (const QJsonValue& row : rows)
        ids.append(row[QStringLiteral("id")].toString());
    return ids;
}
} // namespace

// The favourites and foot prints list what the user's earlier requests stored, ten to a page.
class UserGoodsListsTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        // The clock counts milliseconds, so kNow's seconds are scaled by 1000 before the server
        // starts.
        clock().setNow(kNow * 1000);
        startServer();
    }

    QJsonObject post(const QString& request, const QVariantMap& fields,
                     const QString& token = QString::fromLatin1(kDemoToken))
    {
        // Every call carries a token field, including an empty one when a test passes it.
        QVariantMap withToken = fields;
        withToken.insert(QStringLiteral("token"), token);
        return client().postSigned(request, withToken).json();
    }

    // Sends the request for every id, a second apart.
    void sendFor(const QString& request, int first, int count)
    {
        for (int id = first; id < first + count; ++id) {
            ASSERT_EQ(post(request, {{"goodsid", QString::number(id)}})[QStringLiteral("success")], 1);
            // One second between stores gives each id its own time, so the newest-first order is
            // well defined.
            advance(1000);
        }
    }

    // Every page until the first empty one, with the size of each.
    QJsonArray allPages(const QString& request, QList<int>& sizes)
    {
        QJsonArray rows;
        // Stops after page nine at most, so a list that never empties cannot loop forever; the
        // size 0 of the first empty page is still recorded.
        for (int p = 1; p < 10; ++p) {
            const QJsonObject reply = post(request, {{"p", p}});
            EXPECT_EQ(reply[QStringLiteral("success")], 1);
            const QJsonArray page = reply[QStringLiteral("data")].toArray();
            sizes.append(int(page.size()));
            if (page.isEmpty())
                break;
            for (const QJsonValue& row : page)
                rows.append(row);
        }
        return rows;
    }
};

TEST_F(UserGoodsListsTest, BothListsPageTheLatestFirstAndRefuseAnUnknownToken)
{
    struct Case
    {
        QString store;
        QString list;
    };
    for (const Case& c : {Case{kAdd, kLikes}, Case{kFootMark, kFootPrints}}) {
        SCOPED_TRACE(c.list.toStdString());
        sendFor(c.store, 10001, 23);
        QList<int> sizes;
        const QStringList ids = goodsIds(allPages(c.list, sizes));
        // 23 stored ids give pages of 10, 10 and 3, followed by an empty fourth page.
        EXPECT_EQ(sizes, (QList<int>{10, 10, 3, 0}));
        ASSERT_EQ(ids.size(), 23);
        EXPECT_EQ(ids.first(), QStringLiteral("10023"));
        EXPECT_EQ(ids.last(), QStringLiteral("10001"));

        // Both an empty token and an unknown one are refused with the login message.
        for (const QString& token : {QString(), QStringLiteral("not-a-token")}) {
            const QJsonObject refused = post(c.list, {{"p", 1}}, token);
            EXPECT_EQ(refused[QStringLiteral("success")], 0);
            EXPECT_EQ(refused[QStringLiteral("msg")], QStringLiteral("请先登录"));
        }
    }
}

TEST_F(UserGoodsListsTest, ADeletedFavouriteLeavesTheListAndAFootPrintShowsBothVisits)
{
    sendFor(kAdd, 10001, 2);
    ASSERT_EQ(post(kDelete, {{"goodsid", "10002"}})[QStringLiteral("success")], 1);
    const QJsonArray likes = post(kLikes, {{"p", 1}})[QStringLiteral("data")].toArray();
    ASSERT_EQ(goodsIds(likes), QStringList{QStringLiteral("10001")});
    const QJsonObject like = likes.first().toObject();
    EXPECT_EQ(like[QStringLiteral("goodsid")], QStringLiteral("10001"));
    // The favourite row carries the good's catalogue fields, and each of them must be non-empty.
    for (const char* key : {"goods_title", "goods_img", "goods_price", "goods_cost_price", "return_title"})
        EXPECT_FALSE(like[QLatin1String(key)].toString().isEmpty()) << key;

    // The first visit is at kNow plus 2 s and the second at kNow plus 3603 s. Times show to the
    // minute in Beijing time, so they read 06:13 and 07:13, with starttime from the first visit
    // and endtime from the last.
    sendFor(kFootMark, 10005, 1);
    advance(3600 * 1000);
    sendFor(kFootMark, 10005, 1);
    const QJsonObject visit = post(kFootPrints, {{"p", 1}})[QStringLiteral("data")][0].toObject();
    EXPECT_EQ(visit[QStringLiteral("id")], QStringLiteral("10005"));
    EXPECT_EQ(visit[QStringLiteral("starttime")], QStringLiteral("2023-11-15 06:13"));
    EXPECT_EQ(visit[QStringLiteral("endtime")], QStringLiteral("2023-11-15 07:13"));
    // returnbl must be a JSON number, not text.
    EXPECT_TRUE(visit[QStringLiteral("returnbl")].isDouble());
}
