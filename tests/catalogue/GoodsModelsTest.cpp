/*
 * Checks how ModelMapper turns JSON into the catalogue's models. It covers a recorded goods list
 * from the test data directory, the detail model's image fallback, which keys fill which id
 * fields, and list entries that are not objects. Fields are compared as QString, so numbers and
 * flags in the JSON are expected as their decimal text, and null or absent values as empty text or
 * 0.
 */
#include "catalogue/CouponRule.h"
#include "catalogue/KLCouponListModel.h"
#include "catalogue/KLProductDetailModel.h"
#include "catalogue/MyFootModel.h"
#include "catalogue/MyLikeListModel.h"
#include "catalogue/ShopDetailModel.h"
#include "catalogue/XYRebatesModel.h"
#include "platform/foundation/ModelMapper.h"
#include "service/JsonValue.h"

#include <QFile>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

QList<XYRebatesModel> recordedGoodsList()
{
    // REBATE_TEST_DATA names a directory given at build time. If the file cannot be opened, the
    // list is empty and the size assertion below fails.
    QFile file(QStringLiteral(REBATE_TEST_DATA "/goods_list.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the "data" member of the recorded reply is mapped.
    return ModelMapper::listFrom<XYRebatesModel>(
        JsonValue::fromJson(file.readAll())[QStringLiteral("data")].raw());
}
} // namespace

TEST(GoodsModels, ARecordedGoodsListFillsEveryRow)
{
    const QList<XYRebatesModel> goods = recordedGoodsList();
    // Every index used below depends on the recorded file holding twenty rows.
    ASSERT_EQ(goods.size(), 20);

    QList<bool> coupons;
    QStringList liked;
    for (const XYRebatesModel& row : goods) {
        coupons.append(hasCoupon(row.yhq_price));
        if (row.is_mylike != 0)
            liked.append(row.id);
    }
    // Rows 2, 3, 5, 6, 15, 16 and 18 send "0.00", "", null, blanks, nothing and a tab.
    EXPECT_EQ(coupons, QList<bool>({true, false, false, true, false, false, true, true,  true, true,
                                    true, true,  true,  true, false, false, true, false, true, true}));
    // "1", 1, true and "1"; "0", 0, null and a missing key are not liked.
    EXPECT_EQ(liked, QStringList({"10232", "10239", "10249", "10250"}));

    // The sales, price and cost price of the good at index 3 are checked as text.
    const XYRebatesModel& numbers = goods.at(3);
    EXPECT_EQ(numbers.id, QStringLiteral("10234"));
    EXPECT_EQ(numbers.goods_sales, QStringLiteral("1520"));
    EXPECT_EQ(numbers.goods_price, QStringLiteral("19.9"));
    EXPECT_EQ(numbers.goods_cost_price, QStringLiteral("22.9"));
    EXPECT_EQ(goods.at(7).yhq_price, QStringLiteral("0"));
    EXPECT_EQ(goods.at(8).yhq_price, QStringLiteral("5"));
    EXPECT_EQ(goods.at(12).fcommission, QStringLiteral("3.5"));
    EXPECT_EQ(goods.at(16).kelm_id, QStringLiteral("562938475612"));
    EXPECT_EQ(goods.at(16).start_time, QStringLiteral("1500000000"));

    // The null-valued fields of the good at index 4 map to empty text, while its fcommission keeps
    // its value.
    const XYRebatesModel& nulls = goods.at(4);
    EXPECT_TRUE(nulls.yhq_price.isEmpty());
    EXPECT_TRUE(nulls.commission.isEmpty());
    EXPECT_TRUE(nulls.jd_url.isEmpty());
    EXPECT_EQ(nulls.fcommission, QStringLiteral("0.70"));

    const XYRebatesModel& jd = goods.at(2);
    // The good at index 2 is from shop "3" and has its jd_url set.
    EXPECT_EQ(jd.shop_id, QStringLiteral("3"));
    EXPECT_EQ(jd.jd_url, QStringLiteral("https://item.m.jd.com/product/100004382919.html"));
    EXPECT_EQ(goods.at(9).djs_time, QStringLiteral("明天10:00开抢"));
    EXPECT_EQ(goods.at(10).goods_title, QStringLiteral("ZIPPO 打火机 \"经典黑裂漆\" 原装正品 🔥"));
    EXPECT_TRUE(goods.at(13).goods_img.isEmpty());

    // The good at index 14 lacks most keys, and the missing ones come out empty or 0.
    const XYRebatesModel& sparse = goods.at(14);
    EXPECT_EQ(sparse.id, QStringLiteral("10245"));
    EXPECT_EQ(sparse.goods_title, QStringLiteral("新品预告：智能恒温电热水壶"));
    EXPECT_TRUE(sparse.shop_id.isEmpty());
    EXPECT_EQ(sparse.is_mylike, 0);
}

TEST(GoodsModels, DetailImagesFallBackToTheGoodsImageOnce)
{
    struct Case
    {
        const char* json;
        QStringList images;
    };
    for (const Case& c : {
             // A proper images array wins even when empty. A missing, null or non-array images
             // value falls back to goods_img, and an empty goods_img gives no images.
             Case{R"({"images": ["a.jpg", "b.jpg"], "goods_img": "g.jpg"})", {"a.jpg", "b.jpg"}},
             Case{R"({"images": [], "goods_img": "g.jpg"})", {}},
             Case{R"({"goods_img": "g.jpg"})", {"g.jpg"}},
             Case{R"({"images": null, "goods_img": "g.jpg"})", {"g.jpg"}},
             Case{R"({"images": "a.jpg", "goods_img": "g.jpg"})", {"g.jpg"}},
             Case{R"({"goods_img": ""})", {}},
             Case{R"({})", {}},
         }) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(ModelMapper::fill<KLProductDetailModel>(object(c.json)).images(), c.images);
    }

    // The fallback is fixed when the model is filled, so changing goods_img afterwards leaves
    // images() as it was.
    KLProductDetailModel detail =
        ModelMapper::fill<KLProductDetailModel>(object(R"({"goods_img": "g.jpg"})"));
    EXPECT_EQ(detail.images(), QStringList({"g.jpg"}));
    detail.goods_img = QStringLiteral("later.jpg");
    EXPECT_EQ(detail.images(), QStringList({"g.jpg"}));
}

TEST(GoodsModels, TheServiceIdFillsIDAndIdOfTheDetailButIDAloneOfACouponRow)
{
    // The one "id" key fills both ID and id, and the number 778 becomes "778".
    const KLProductDetailModel detail = ModelMapper::fill<KLProductDetailModel>(
        object(R"({"id": 778, "goods_title": "T", "proTitle": "P"})"));
    EXPECT_EQ(detail.ID, QStringLiteral("778"));
    EXPECT_EQ(detail.id, QStringLiteral("778"));
    EXPECT_EQ(detail.proTitle, QStringLiteral("P"));

    // new_count, not news_count, fills news_count. Of the four list entries, the null and the "x"
    // are dropped, leaving two rows, and numbers such as id 32 and jindu 45 become text.
    const KLCouponListModel page = ModelMapper::fill<KLCouponListModel>(object(R"({
        "new_count": 12, "news_count": "ignored", "h1": "今日上新",
        "list": [{"id": "31", "yhq_span": "满99减20", "yhq_url": "https://coupon.example/31", "jindu": 45},
                 null, "x",
                 {"id": 32, "state": "已抢光", "yhq_price": "0.00"}]})"));
    EXPECT_EQ(page.news_count, QStringLiteral("12"));
    EXPECT_EQ(page.h1, QStringLiteral("今日上新"));
    ASSERT_EQ(page.list.size(), 2);
    EXPECT_EQ(page.list.at(0).ID, QStringLiteral("31"));
    EXPECT_EQ(page.list.at(0).yhq_span, QStringLiteral("满99减20"));
    EXPECT_EQ(page.list.at(0).jindu, QStringLiteral("45"));
    EXPECT_EQ(page.list.at(1).ID, QStringLiteral("32"));
    EXPECT_EQ(page.list.at(1).state, QStringLiteral("已抢光"));
}

TEST(GoodsModels, FootPrintsReadTheRatioAsANumberAndFavouritesKeepBothIds)
{
    // returnbl is a double: "12.5" reads as 12.5, the number 8 as 8.0 and "abc" as 0.0.
    const QList<MyFootModel> feet = ModelMapper::listFrom<MyFootModel>(QJsonDocument::fromJson(R"([
        {"id": "5", "goodsid": "10231", "returnbl": "12.5", "starttime": "2017-06-01 10:00", "goods_shop": null},
        {"id": 6, "returnbl": 8, "endtime": "2017-06-02 09:30"},
        {"returnbl": "abc"}])")
                                                                           .array());
    ASSERT_EQ(feet.size(), 3);
    EXPECT_DOUBLE_EQ(feet.at(0).returnbl, 12.5);
    EXPECT_EQ(feet.at(0).goodsid, QStringLiteral("10231"));
    // A null goods_shop maps to empty text.
    EXPECT_TRUE(feet.at(0).goods_shop.isEmpty());
    EXPECT_EQ(feet.at(1).id, QStringLiteral("6"));
    EXPECT_DOUBLE_EQ(feet.at(1).returnbl, 8.0);
    EXPECT_DOUBLE_EQ(feet.at(2).returnbl, 0.0);

    // A favourite keeps id and goodsid apart, and the number uid 77 becomes "77".
    const MyLikeListModel like = ModelMapper::fill<MyLikeListModel>(
        object(R"({"id": "901", "goodsid": "10232", "return_title": "返1.20元", "uid": 77})"));
    EXPECT_EQ(like.id, QStringLiteral("901"));
    EXPECT_EQ(like.goodsid, QStringLiteral("10232"));
    EXPECT_EQ(like.return_title, QStringLiteral("返1.20元"));
    EXPECT_EQ(like.uid, QStringLiteral("77"));
}

// The shop's goods record reads a goods row's keys into the fields the two share.
TEST(GoodsModels, AShopDetailTakesTheFieldsItSharesWithAGoodsRow)
{
    // Every field of the row is set, so an empty field on either side shows a key that was not
    // read.
    const QJsonObject row = object(R"({
        "id": 10234, "goods_sales": "1520", "shop_id": "2", "goods_title": "保温杯", "returnbili": "12",
        "kelm_id": "562938475612", "goods_cost_price": 22.9, "goods_img": "https://img.example/1.jpg",
        "start_time": "1500000000", "returnfb": "2.30", "dp_id": "88", "goods_price": "19.9",
        "end_time": "1600000000", "commission": "3.1", "goods_type": "1", "cate_id": "7",
        "yhq_price": "5.00", "is_mylike": 1, "jd_url": "https://item.m.jd.com/1.html"})");
    const ShopDetailModel shop = ModelMapper::fill<ShopDetailModel>(row);
    const XYRebatesModel goods = ModelMapper::fill<XYRebatesModel>(row);

    EXPECT_EQ(shop.id, QStringLiteral("10234"));
    // The number 22.9 becomes "22.9" in the shop record as well.
    EXPECT_EQ(shop.goods_cost_price, QStringLiteral("22.9"));
    const QList<std::pair<QString, QString>> shared{{shop.id, goods.id},
                                                    {shop.goods_sales, goods.goods_sales},
                                                    {shop.shop_id, goods.shop_id},
                                                    {shop.goods_title, goods.goods_title},
                                                    {shop.returnbili, goods.returnbili},
                                                    {shop.kelm_id, goods.kelm_id},
                                                    {shop.goods_cost_price, goods.goods_cost_price},
                                                    {shop.goods_img, goods.goods_img},
                                                    {shop.start_time, goods.start_time},
                                                    {shop.returnfb, goods.returnfb},
                                                    {shop.dp_id, goods.dp_id},
                                                    {shop.goods_price, goods.goods_price},
                                                    {shop.end_time, goods.end_time},
                                                    {shop.commission, goods.commission},
                                                    {shop.goods_type, goods.goods_type},
                                                    {shop.cate_id, goods.cate_id}};
    // Each shared field must be non-empty and must match between the two records.
    for (const auto& [fromShop, fromGoods] : shared) {
        EXPECT_FALSE(fromShop.isEmpty());
        EXPECT_EQ(fromShop, fromGoods);
    }

    // A null id gives empty text, and the number 5 for dp_id gives "5".
    const ShopDetailModel nulls = ModelMapper::fill<ShopDetailModel>(object(R"({"id": null, "dp_id": 5})"));
    EXPECT_TRUE(nulls.id.isEmpty());
    EXPECT_EQ(nulls.dp_id, QStringLiteral("5"));
}
