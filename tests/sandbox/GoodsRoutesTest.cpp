/*
 * Checks the goods detail, the coupon list, the coupon pages and the goods pictures as a running
 * sandbox serves them to a signing test client. These routes answer success as the text "1" or
 * "0", which isText checks for, not as a number. couponPage posts a page number and category id to
 * the coupon list, expects success, and returns the data object for the tests that page through
 * categories. Expected contents come from the shared GoodsCatalogue, queried the same way the
 * routes are expected to query it, so the tests follow whatever goods the catalogue holds.
 */
#include "SandboxServerFixture.h"
#include "sandbox/goods/GoodsCatalogue.h"

#include <QImage>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

namespace {
const QString kDetail = QStringLiteral("mod=appapi&act=yhq_goods&ctrl=goodsdetail");
const QString kCouponList = QStringLiteral("mod=appapi&act=yhq_goods&ctrl=yhq_goodslist");

// Fails for the number 1 as well as for other texts, so a route that answers success as a number
// does not pass.
bool isText(const QJsonValue& value, const char* text)
{
    return value.isString() && value.toString() == QLatin1String(text);
}
} // namespace

class GoodsRoutesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        startServer();
    }

    // Page numbers start at 1 in these tests; every page must be answered with success "1", even a
    // page past the end.
    QJsonObject couponPage(const QVariant& cid, int p)
    {
        const QJsonObject reply =
            client().postSigned(kCouponList, {{QStringLiteral("p"), p}, {QStringLiteral("cid"), cid}}).json();
        EXPECT_TRUE(isText(reply[QStringLiteral("success")], "1")) << p;
        return reply[QStringLiteral("data")].toObject();
    }
};

TEST_F(GoodsRoutesTest, DetailAnswersTheTextOneWithTheGoodAndItsPictures)
{
    // Good 10003 is assumed to exist and to have a coupon; the second test asserts the latter
    // before using it.
    const SampleGood& good = *GoodsCatalogue::shared().byId(10003);
    const QJsonObject reply = client().postSigned(kDetail, {{QStringLiteral("gid"), good.idText()}}).json();

    EXPECT_TRUE(isText(reply[QStringLiteral("success")], "1"));
    const QJsonObject detail = reply[QStringLiteral("data")].toObject();
    EXPECT_EQ(detail[QStringLiteral("id")].toString(), good.idText());
    EXPECT_EQ(detail[QStringLiteral("goods_title")].toString(), good.title);
    EXPECT_EQ(detail[QStringLiteral("kelm_id")].toString(), good.kelmId);
    const QJsonArray images = detail[QStringLiteral("images")].toArray();
    // The main picture comes first, followed by one entry per detail picture.
    ASSERT_EQ(images.size(), 1 + good.detailPictures);
    EXPECT_EQ(images.first(), detail[QStringLiteral("goods_img")]);
    for (const QJsonValue& image : images) {
        // Every listed picture must really be served, as a 480 by 480 PNG.
        const SandboxReply picture = client().get(image.toString());
        EXPECT_TRUE(picture.isPng()) << image.toString().toStdString();
        EXPECT_EQ(QImage::fromData(picture.body, "PNG").size(), QSize(480, 480));
    }
    // The request log records the method, route, status and the outcome of the time and signature
    // checks.
    EXPECT_TRUE(
        requestLogContains(QStringLiteral("POST ") + kDetail + QStringLiteral(" 200 time=ok sign=ok")));
}

TEST_F(GoodsRoutesTest, DetailCarriesWhatTheDetailPageShowsAndItsCouponLinkLeadsToTheCouponsPage)
{
    const SampleGood& good = *GoodsCatalogue::shared().byId(10003);
    ASSERT_TRUE(good.hasCoupon());
    const QJsonObject detail = client()
                                   .postSigned(kDetail, {{QStringLiteral("gid"), good.idText()}})
                                   .json()[QStringLiteral("data")]
                                   .toObject();
    // Each field the detail page shows must be a text that is not blank after trimming.
    for (const char* key : {"goods_title", "goods_price", "goods_cost_price", "yhq_price", "goods_sales",
                            "area", "yhq_span", "yhq_url", "kelm_id", "id"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(detail[QLatin1String(key)].isString());
        EXPECT_FALSE(detail[QLatin1String(key)].toString().trimmed().isEmpty());
    }
    EXPECT_EQ(detail[QStringLiteral("yhq_span")].toString(), good.couponSpan);

    const QString couponUrl = detail[QStringLiteral("yhq_url")].toString();
    // The coupon link must point back into this sandbox's wap pages, so it can be fetched with the
    // same client.
    ASSERT_TRUE(couponUrl.startsWith(server().baseAddress() + QStringLiteral("mod=wap&")));
    const SandboxReply page = client().get(couponUrl);
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
    const QString html = QString::fromUtf8(page.body);
    EXPECT_TRUE(html.contains(QStringLiteral("<title>领取优惠券</title>")));
    EXPECT_TRUE(html.contains(good.couponSpan));
    EXPECT_TRUE(html.contains(QStringLiteral("立即领券")) || html.contains(QStringLiteral("已领完")));
    // The HTML escapes the ampersand in the link, hence "&amp;" in the expected text.
    EXPECT_TRUE(html.contains(QStringLiteral("ctrl=item&amp;id=") + good.kelmId))
        << "a link to the item page to use the coupon on";
}

TEST_F(GoodsRoutesTest, TheCouponsPageOfAGoodWithoutACouponSaysSo)
{
    const SampleGood* without = nullptr;
    for (const SampleGood& good : GoodsCatalogue::shared().goods()) {
        if (!good.hasCoupon()) {
            without = &good;
            break;
        }
    }
    ASSERT_NE(without, nullptr);
    // A good without a coupon and an unknown id, 99999, both get a 200 page with the no-coupon
    // text rather than an error status.
    for (const QString& gid : {without->idText(), QStringLiteral("99999")}) {
        SCOPED_TRACE(gid.toStdString());
        const SandboxReply page =
            client().get(server().baseAddress() + QStringLiteral("mod=wap&act=coupon&ctrl=take&gid=") + gid);
        EXPECT_EQ(page.status, 200);
        EXPECT_TRUE(QString::fromUtf8(page.body).contains(QStringLiteral("该商品暂无优惠券")));
    }
}

TEST_F(GoodsRoutesTest, UnknownOrUnsignedDetailRequestsAreRefusedWithTheTextZero)
{
    // An unknown id, an empty id and a non-numeric id are all answered as an unknown good.
    for (const char* gid : {"99999", "", "abc"}) {
        SCOPED_TRACE(gid);
        const QJsonObject reply =
            client().postSigned(kDetail, {{QStringLiteral("gid"), QLatin1String(gid)}}).json();
        EXPECT_TRUE(isText(reply[QStringLiteral("success")], "0"));
        EXPECT_EQ(reply[QStringLiteral("msg")].toString(), QStringLiteral("商品不存在"));
    }
    // A signed request that has no gid field at all is also answered as an unknown good.
    const QJsonObject noGid = client().postSigned(kDetail).json();
    EXPECT_EQ(noGid[QStringLiteral("msg")].toString(), QStringLiteral("商品不存在"));
    const QJsonObject unsigned_ =
        client().post(kDetail, {{QStringLiteral("gid"), QStringLiteral("10001")}}).json();
    EXPECT_TRUE(isText(unsigned_[QStringLiteral("success")], "0"));
    // An unsigned request is refused for its signature, not for its good.
    EXPECT_EQ(unsigned_[QStringLiteral("msg")].toString(), QStringLiteral("签名错误"));
}

TEST_F(GoodsRoutesTest, CouponListPagesThroughTheCategorysCouponGoodsByTen)
{
    GoodsQuery query;
    query.cid = QStringLiteral("2");
    query.couponOnly = true;
    const qsizetype expected = GoodsCatalogue::shared().find(query).size();
    // A short last page is needed so that the size checks below can tell a full page from the end
    // of the list.
    ASSERT_NE(expected % 10, 0) << "the last page should be a short one";

    QSet<QString> seen;
    QList<qsizetype> sizes;
    // Asks for two pages past the full ones, e.g. 23 goods give pages 1 to 4, expected to hold 10,
    // 10, 3 and 0 rows.
    for (int p = 1; p <= expected / 10 + 2; ++p) {
        const QJsonObject data = couponPage(QStringLiteral("2"), p);
        EXPECT_TRUE(data[QStringLiteral("new_count")].isString());
        // new_count must be a text made of digits only, not a number.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+$"))
                        .match(data[QStringLiteral("new_count")].toString())
                        .hasMatch());
        // The heading is the category's name followed by the coupon-list title.
        EXPECT_EQ(data[QStringLiteral("h1")].toString(), QStringLiteral("男装 · 今日好券"));
        const QJsonArray list = data[QStringLiteral("list")].toArray();
        sizes.append(list.size());
        for (const QJsonValue& row : list) {
            const SampleGood* good = GoodsCatalogue::shared().byId(row[QStringLiteral("id")].toString());
            ASSERT_NE(good, nullptr);
            EXPECT_EQ(good->cid, QStringLiteral("2"));
            EXPECT_TRUE(good->hasCoupon()) << good->id;
            EXPECT_EQ(row[QStringLiteral("yhq_price")].toString(), good->couponPrice);
            seen.insert(good->idText());
        }
    }
    QList<qsizetype> pages(expected / 10, 10);
    pages << expected % 10 << 0;
    EXPECT_EQ(sizes, pages);
    // As many distinct ids as the catalogue has, so no good was repeated or skipped across pages.
    EXPECT_EQ(seen.size(), expected);
}

TEST_F(GoodsRoutesTest, CouponListCountsTheNewGoodsOfItsCategory)
{
    // newCount takes seconds, while the fixture clock counts milliseconds.
    const qint64 now = clock().nowMs() / 1000;
    for (const char* cid : {"1", "5", "6"}) {
        SCOPED_TRACE(cid);
        GoodsQuery query;
        query.cid = QLatin1String(cid);
        query.couponOnly = true;
        const QList<const SampleGood*> goods = GoodsCatalogue::shared().find(query);
        const QJsonObject data = couponPage(QLatin1String(cid), 1);
        EXPECT_EQ(data[QStringLiteral("new_count")].toString(),
                  QString::number(GoodsCatalogue::newCount(goods, now)));
    }
    // An unknown category gives an empty list and a new count of "0", still with success "1".
    const QJsonObject unknown = couponPage(QStringLiteral("42"), 1);
    EXPECT_EQ(unknown[QStringLiteral("list")].toArray(), QJsonArray());
    EXPECT_EQ(unknown[QStringLiteral("new_count")].toString(), QStringLiteral("0"));
}

TEST_F(GoodsRoutesTest, CouponListOfTheFeaturedEntryListsEveryCategorysCouponGoods)
{
    // Category "0" stands for the featured entry: coupon goods of every category, newest first, so
    // its first row is the newest coupon good.
    GoodsQuery query;
    query.couponOnly = true;
    query.sort = GoodsSort::Newest;
    const QList<const SampleGood*> all = GoodsCatalogue::shared().find(query);
    const QJsonArray list = couponPage(QStringLiteral("0"), 1)[QStringLiteral("list")].toArray();
    ASSERT_EQ(list.size(), 10);
    EXPECT_EQ(list.first()[QStringLiteral("id")].toString(), all.first()->idText());
}

TEST_F(GoodsRoutesTest, GoodsPicturesAreServedAsPngAndUnknownOnesAreMissing)
{
    const QString origin = server().origin();
    EXPECT_TRUE(client().get(origin + QStringLiteral("/img/goods-10001.png")).isPng());
    EXPECT_TRUE(client().get(origin + QStringLiteral("/img/goods-10001-3.png")).isPng());
    // Both an unknown good and a picture number past the good's last detail picture are answered
    // with 404.
    for (const char* missing : {"/img/goods-99999.png", "/img/goods-10001-9.png"})
        EXPECT_EQ(client().get(origin + QLatin1String(missing)).status, 404) << missing;
}
