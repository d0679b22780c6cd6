/*
 * Checks the sandbox's hot-keyword and goods-search routes through signed form POSTs. SetUp starts
 * the server for each test, and search posts the fields, expects success 1 and returns the data
 * array. searchFields builds the full field set the search takes, page 1 with 20 rows, so each
 * test changes only the fields it is about.
 */
#include "SandboxServerFixture.h"
#include "sandbox/goods/GoodsCatalogue.h"

#include <QJsonArray>

namespace {
const QString kKeywords = QStringLiteral("act=api&ctrl=getkeyword");
const QString kSearch = QStringLiteral("act=atbapi&ctrl=getgoods");

// Every field is sent even when empty. The keyword defaults to a space before the word, and the
// keyword test puts the same leading space before each hot keyword.
QVariantMap searchFields(int sort, const QString& keyword = QStringLiteral(" 女装"))
{
    return {{QStringLiteral("sort"), sort},
            {QStringLiteral("page_no"), 1},
            {QStringLiteral("start_price"), 0},
            {QStringLiteral("end_price"), QString()},
            {QStringLiteral("keyword"), keyword},
            {QStringLiteral("token"), QString()},
            {QStringLiteral("mall_item"), QStringLiteral("false")},
            {QStringLiteral("page_size"), 20}};
}

// The routes send numbers as JSON strings, so a missing or non-numeric value reads as 0.
double number(const QJsonValue& value)
{
    return value.toString().toDouble();
}
} // namespace

class SearchRoutesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        startServer();
    }

    QJsonArray search(const QVariantMap& fields)
    {
        const QJsonObject reply = client().postSigned(kSearch, fields).json();
        EXPECT_EQ(reply[QStringLiteral("success")].toInt(), 1);
        return reply[QStringLiteral("data")].toArray();
    }
};

TEST_F(SearchRoutesTest, HotKeywordsEachFindGoodsAndTheFirstAreFeatured)
{
    const QJsonObject reply = client().postSigned(kKeywords, {}).json();
    EXPECT_EQ(reply[QStringLiteral("success")].toInt(), 1);
    const QJsonArray rows = reply[QStringLiteral("data")].toArray();
    // Only the ends are checked for highlight: the first row must be "1" and the last "0".
    ASSERT_GE(rows.size(), 6);
    EXPECT_EQ(rows.at(0)[QStringLiteral("highlight")].toString(), QStringLiteral("1"));
    EXPECT_EQ(rows.at(rows.size() - 1)[QStringLiteral("highlight")].toString(), QStringLiteral("0"));
    for (const QJsonValue& row : rows) {
        const QString name = row[QStringLiteral("name")].toString();
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(search(searchFields(1, QLatin1Char(' ') + name)).isEmpty());
    }
}

TEST_F(SearchRoutesTest, SortsOrderTheKeywordsGoodsBothWays)
{
    struct Case
    {
        int sort;
        const char* key;
        int direction;
    };
    // Sorts 4 and 6 must come out descending (direction -1, each row at least the next), while 5
    // and 7 must come out ascending, on fcommission and goods_sales.
    for (const Case& c : {Case{4, "fcommission", -1}, Case{5, "fcommission", 1}, Case{6, "goods_sales", -1},
                          Case{7, "goods_sales", 1}}) {
        SCOPED_TRACE(c.sort);
        const QJsonArray rows = search(searchFields(c.sort));
        // A full first page, since page_size is 20.
        ASSERT_EQ(rows.size(), 20);
        for (int i = 1; i < rows.size(); ++i) {
            const double before = number(rows.at(i - 1)[QLatin1String(c.key)]);
            const double after = number(rows.at(i)[QLatin1String(c.key)]);
            EXPECT_TRUE(c.direction < 0 ? before >= after : before <= after) << i;
        }
    }
}

TEST_F(SearchRoutesTest, PricesTmallAndPagesNarrowTheGoods)
{
    QVariantMap fields = searchFields(1, QStringLiteral(" "));
    // start_price is sent as a number and end_price as text, and only the lower bound of 30 is
    // checked on each row.
    fields[QStringLiteral("start_price")] = 30;
    fields[QStringLiteral("end_price")] = QStringLiteral("80");
    fields[QStringLiteral("mall_item")] = QStringLiteral("true");
    const QJsonArray rows = search(fields);
    ASSERT_FALSE(rows.isEmpty());
    for (const QJsonValue& row : rows) {
        EXPECT_EQ(row[QStringLiteral("shop_type")].toString(), QStringLiteral("天猫"));
        EXPECT_GE(number(row[QStringLiteral("goods_price")]), 30.0);
        EXPECT_FALSE(row[QStringLiteral("open_iid")].toString().isEmpty());
    }
    QVariantMap all = searchFields(1, QStringLiteral(" "));
    EXPECT_EQ(search(all).size(), 20);
    all[QStringLiteral("page_no")] = 1000;
    // A page far past the goods yields an empty array, still with success 1, because search
    // expects that.
    EXPECT_TRUE(search(all).isEmpty());
}
