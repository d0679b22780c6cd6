/*
 * Builds each JSON record shape that GoodsRecords produces from a catalogue SampleGood and checks
 * it against the client's models. The records are built without a server, from a SandboxContext
 * whose origin points at the local sandbox address, and at the fixed time kMorning. The tests
 * check the exact key set of each list's row and the JSON type of each value, the two-decimal
 * money texts, the coupon fields and the JD versus item-page links. They also cover how the start
 * text and coupon state follow the good's start offset, and the order of the detail pictures.
 * firstWhere picks the first catalogue good that matches a predicate, so the tests depend on the
 * shared catalogue holding such goods.
 */
#include "sandbox/goods/GoodsRecords.h"

#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/GoodsCatalogue.h"

#include <QJsonArray>
#include <QSet>
#include <gtest/gtest.h>

namespace {
// 10:30:20 on 1 May 2024 in Beijing.
constexpr qint64 kMorning = 1714530620;
// Every generated link is expected to begin with the context origin followed by "/?", so this
// prefix must match the origin set in SetUp.
const QString kBase = QStringLiteral("http://127.0.0.1:8610/?");

// Turns a list of literal key names into a set, so the comparison ignores key order.
QSet<QString> keySet(std::initializer_list<const char*> names)
{
    QSet<QString> set;
    for (const char* name : names)
        set.insert(QLatin1String(name));
    return set;
}

// QJsonObject::keys returns a list; converting it to a set makes the comparison with keySet
// independent of order.
QSet<QString> keysOf(const QJsonObject& record)
{
    const QStringList keys = record.keys();
    return QSet<QString>(keys.cbegin(), keys.cend());
}

class GoodsRecordsTest : public ::testing::Test
{
protected:
    // Pictures and links in the records are built from this origin; the expected URLs below
    // hard-code the same host and port.
    void SetUp() override { context_.setOrigin(QStringLiteral("http://127.0.0.1:8610")); }

    const SandboxContext& context() const { return context_; }

    // Returns the first good in catalogue order for which the predicate holds, so a test always
    // gets the same sample good for a given catalogue.
    static const SampleGood& firstWhere(const std::function<bool(const SampleGood&)>& test)
    {
        const QList<SampleGood>& goods = GoodsCatalogue::shared().goods();
        const auto it = std::find_if(goods.cbegin(), goods.cend(), test);
        EXPECT_NE(it, goods.cend());
        return *it;
    }

private:
    SandboxContext context_{QString()};
};
} // namespace

TEST_F(GoodsRecordsTest, EachListWritesExactlyTheKeysOfItsModelWithTheirJsonTypes)
{
    const SampleGood& good = GoodsCatalogue::shared().goods().first();
    struct Case
    {
        const char* model;
        QJsonObject record;
        QSet<QString> keys;
    };
    // One case per builder: the rebates row, coupon row, detail, favourite and foot print, each
    // with exactly the keys its model declares; a missing or extra key fails the set comparison.
    for (const Case& c :
         {Case{"rebates row", GoodsRecords::forRebatesList(good, context(), kMorning),
               keySet({"id",
                       "goods_sales",
                       "shop_id",
                       "shop_type",
                       "goods_title",
                       "returnbili",
                       "djs_time",
                       "kelm_id",
                       "open_iid",
                       "yhq_price",
                       "goods_cost_price",
                       "goods_img",
                       "start_time",
                       "returnfb",
                       "dp_id",
                       "goods_price",
                       "end_time",
                       "commission",
                       "goods_type",
                       "is_mylike",
                       "cate_id",
                       "highcommission_wap_url",
                       "jd_url",
                       "fcommission"})},
          Case{"coupon row", GoodsRecords::forCouponList(good, context(), kMorning),
               keySet({"orgPrice",
                       "disPrice",
                       "userCount",
                       "persent",
                       "state",
                       "id",
                       "kelm_id",
                       "goods_title",
                       "yhq_sum",
                       "zhe",
                       "goods_cost_price",
                       "start_time",
                       "goods_img",
                       "yhq_n",
                       "fbili",
                       "yhq_span",
                       "jindu",
                       "goods_price",
                       "commission",
                       "yhq_url",
                       "fcommission",
                       "yhq_price",
                       "goods_sales",
                       "type",
                       "shop",
                       "shop_id",
                       "yhq"})},
          Case{"detail", GoodsRecords::forDetail(good, context(), kMorning),
               keySet({"payPrice",         "orgPrice", "rebate",      "solds",       "area",    "images",
                       "coupons",          "id",       "goods_sales", "goods_title", "yhq_sum", "goods_img",
                       "goods_cost_price", "yhq_n",    "yhq_span",    "goods_price", "yhq",     "fcommission",
                       "yhq_price",        "kelm_id",  "yhq_url"})},
          Case{
              "favourite", GoodsRecords::forLikeList(good, context(), kMorning, 7),
              keySet({"uid", "id", "goods_cost_price", "return_title", "goods_img", "goods_price", "goodsid",
                      "goods_title", "kelm_id", "yhq_price", "highcommission_wap_url", "shop_id", "jd_url"})},
          Case{"foot print",
               GoodsRecords::forFootPrint(good, context(), kMorning, 7, "05-01 09:00", "05-01 10:00"),
               keySet({"starttime", "uid", "returnbl", "id", "kelm_id", "yhq_price", "goods_img",
                       "goods_price", "goodsid", "endtime", "goods_title", "goods_shop", "returnfb",
                       "highcommission_wap_url", "jd_url", "shop_id"})}}) {
        SCOPED_TRACE(c.model);
        EXPECT_EQ(keysOf(c.record), c.keys);
        for (auto it = c.record.constBegin(); it != c.record.constEnd(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            // Only three keys are not texts: is_mylike, which is the number 0 because these
            // records are built without a user; returnbl, a number; and images, an array.
            if (it.key() == QLatin1String("is_mylike"))
                EXPECT_EQ(it.value(), QJsonValue(0));
            else if (it.key() == QLatin1String("returnbl"))
                EXPECT_EQ(it.value().toDouble(), good.rebateRateTenths / 10.0);
            else if (it.key() == QLatin1String("images"))
                EXPECT_TRUE(it.value().isArray());
            else
                EXPECT_TRUE(it.value().isString());
        }
    }
}

TEST_F(GoodsRecordsTest, PricesRebatesAndTheCouponAreTextsWithTwoDecimals)
{
    // Needs a non-JD good with a coupon, so that the coupon URL and the coupon price fields are
    // filled in.
    const SampleGood& good = firstWhere([](const SampleGood& g) { return g.hasCoupon() && !g.isJd(); });
    const QJsonObject record = GoodsRecords::full(good, context(), kMorning);
    // Formats whole cents as yuan with two decimals, e.g. 1990 cents gives "19.90" and 5 cents
    // gives "0.05".
    const auto money = [](int cents) { return QString::asprintf("%d.%02d", cents / 100, cents % 100); };
    EXPECT_EQ(record[QStringLiteral("goods_price")].toString(), money(good.priceCents));
    EXPECT_EQ(record[QStringLiteral("goods_cost_price")].toString(), money(good.costPriceCents));
    EXPECT_EQ(record[QStringLiteral("yhq_price")].toString(), money(good.couponCents));
    // The discounted price is the price minus the coupon, both in cents, before formatting.
    EXPECT_EQ(record[QStringLiteral("disPrice")].toString(), money(good.priceCents - good.couponCents));
    EXPECT_EQ(record[QStringLiteral("fcommission")].toString(), money(good.rebateCents()));
    EXPECT_EQ(record[QStringLiteral("yhq")].toString(), QStringLiteral("1"));
    // The coupon link leads to the sandbox's own coupon-taking page for this good's id.
    EXPECT_EQ(record[QStringLiteral("yhq_url")].toString(),
              kBase + QStringLiteral("mod=wap&act=coupon&ctrl=take&gid=") + good.idText());
    EXPECT_EQ(record[QStringLiteral("goods_img")].toString(),
              QStringLiteral("http://127.0.0.1:8610/img/goods-%1.png").arg(good.id));

    // A good with an empty coupon price gets empty coupon texts and yhq "0" rather than zero
    // amounts.
    const SampleGood& plain = firstWhere([](const SampleGood& g) { return g.couponPrice.isEmpty(); });
    const QJsonObject without = GoodsRecords::full(plain, context(), kMorning);
    EXPECT_EQ(without[QStringLiteral("yhq_price")].toString(), QString());
    EXPECT_EQ(without[QStringLiteral("yhq_url")].toString(), QString());
    EXPECT_EQ(without[QStringLiteral("yhq")].toString(), QStringLiteral("0"));
}

TEST_F(GoodsRecordsTest, JdGoodsOpenTheirJdPageAndOthersTheirItemPage)
{
    const SampleGood& jd = firstWhere([](const SampleGood& g) { return g.isJd(); });
    const QJsonObject jdRecord = GoodsRecords::forRebatesList(jd, context(), kMorning);
    // JD goods carry shop id "3" and a JD item link; their high-commission link stays empty.
    EXPECT_EQ(jdRecord[QStringLiteral("shop_id")].toString(), QStringLiteral("3"));
    EXPECT_EQ(jdRecord[QStringLiteral("jd_url")].toString(),
              kBase + QStringLiteral("mod=wap&act=jd&ctrl=item&id=") + jd.kelmId);
    EXPECT_EQ(jdRecord[QStringLiteral("highcommission_wap_url")].toString(), QString());
    EXPECT_EQ(jdRecord[QStringLiteral("shop_type")].toString(), QStringLiteral("京东"));

    // Shop id "2" picks a Tmall good, whose item link goes through the taobao route and whose
    // jd_url stays empty.
    const SampleGood& tmall = firstWhere([](const SampleGood& g) { return g.shopId == QLatin1String("2"); });
    const QJsonObject tmallRecord = GoodsRecords::forRebatesList(tmall, context(), kMorning);
    EXPECT_EQ(tmallRecord[QStringLiteral("jd_url")].toString(), QString());
    EXPECT_EQ(tmallRecord[QStringLiteral("highcommission_wap_url")].toString(),
              kBase + QStringLiteral("mod=wap&act=taobao&ctrl=item&id=") + tmall.kelmId);
    // open_iid repeats the good's kelm id.
    EXPECT_EQ(tmallRecord[QStringLiteral("open_iid")].toString(), tmall.kelmId);
    EXPECT_EQ(tmallRecord[QStringLiteral("shop_type")].toString(), QStringLiteral("天猫"));
}

TEST_F(GoodsRecordsTest, StartTextAndCouponStateFollowTheStartTime)
{
    // A copy, not a reference, so the start offset, lifetime and taken percentage can be changed
    // without touching the shared catalogue.
    SampleGood good =
        firstWhere([](const SampleGood& g) { return g.hasCoupon() && g.couponPercentTaken < 100; });
    struct Case
    {
        qint64 offset;
        const char* djsTime;
        const char* state;
    };
    // Traced from kMorning: the start time is kMorning - 1820 + offset, which falls on the hour.
    // An offset of 3600 gives 11:00 today, 13 h gives 23:00 today, 14 h reaches midnight and so
    // reads tomorrow 00:00, and 48 h is shown with month and day. An offset of 0 or less means it
    // has already started, so djs_time is empty and the state is the grab-now text.
    for (const Case& c :
         {Case{3600, "今日11:00", "即将开抢"}, Case{14 * 3600, "明日00:00", "即将开抢"},
          Case{13 * 3600, "今日23:00", "即将开抢"}, Case{48 * 3600, "5月3日 10:00", "即将开抢"},
          Case{0, "", "马上抢"}, Case{-5 * 86400, "", "马上抢"}}) {
        SCOPED_TRACE(c.offset);
        good.startOffset = c.offset;
        // A ten-day lifetime, so end_time below is start_time plus 864000 s.
        good.lifetime = 10 * 86400;
        const QJsonObject record = GoodsRecords::full(good, context(), kMorning);
        EXPECT_EQ(record[QStringLiteral("djs_time")].toString(), QString::fromUtf8(c.djsTime));
        EXPECT_EQ(record[QStringLiteral("state")].toString(), QString::fromUtf8(c.state));
        // Times are second counts written as text, so they are parsed back before being compared.
        EXPECT_EQ(record[QStringLiteral("start_time")].toString().toLongLong(), kMorning - 1820 + c.offset);
        EXPECT_EQ(record[QStringLiteral("end_time")].toString().toLongLong(),
                  kMorning - 1820 + c.offset + 10 * 86400);
    }
    good.startOffset = -3600;
    // A good that has started with 100 percent of its coupons taken reads as sold out, whatever
    // its start text.
    good.couponPercentTaken = 100;
    EXPECT_EQ(GoodsRecords::full(good, context(), kMorning)[QStringLiteral("state")].toString(),
              QStringLiteral("已抢光"));
}

TEST_F(GoodsRecordsTest, DetailListsTheMainPictureThenTheDetails)
{
    // A good with four detail pictures yields five images: the main picture, then the details
    // numbered from 1.
    const SampleGood& good = firstWhere([](const SampleGood& g) { return g.detailPictures == 4; });
    const QJsonArray images =
        GoodsRecords::forDetail(good, context(), kMorning)[QStringLiteral("images")].toArray();
    const QString prefix = QStringLiteral("http://127.0.0.1:8610/img/goods-%1").arg(good.id);
    EXPECT_EQ(images, QJsonArray::fromStringList(
                          {prefix + QStringLiteral(".png"), prefix + QStringLiteral("-1.png"),
                           prefix + QStringLiteral("-2.png"), prefix + QStringLiteral("-3.png"),
                           prefix + QStringLiteral("-4.png")}));
}
