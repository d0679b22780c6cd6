/*
 * Exercises the brand list (getDp) and the goods of one brand (getgoods with dp_id and dp_type)
 * against a clock fixed before the server starts. Sort 1 lists the brands on sale now, twelve of
 * them in pages of ten, and sort 2 lists the four upcoming ones. A brand's goods are judged by
 * their start_time and end_time, given as second counts in text, against that fixed moment. The
 * last test fetches each brand's banner and logo addresses and decodes them as images.
 */
#include "SandboxServerFixture.h"

#include <QImage>
#include <QJsonArray>

namespace {
const QString kBrands = QStringLiteral("act=api&ctrl=getDp");
const QString kGoods = QStringLiteral("act=api&ctrl=getgoods");
// 2030-01-01 10:30 UTC.
constexpr qint64 kNowS = 1893493800;
} // namespace

class BrandRoutesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        // The clock counts milliseconds, so the fixed seconds are scaled by 1000; it is set before
        // startServer so the server begins at that moment.
        clock().setNow(kNowS * 1000);
        startServer();
    }

    QJsonArray brands(int sort, int p)
    {
        const QJsonObject reply =
            client().postSigned(kBrands, {{QStringLiteral("sort"), sort}, {QStringLiteral("p"), p}}).json();
        EXPECT_EQ(reply[QStringLiteral("success")], QJsonValue(1));
        return reply[QStringLiteral("data")].toArray();
    }

    QJsonArray goods(const QString& dpId, int dpType, int p)
    {
        const QJsonObject reply = client()
                                      .postSigned(kGoods, {{QStringLiteral("dp_id"), dpId},
                                                           {QStringLiteral("dp_type"), dpType},
                                                           {QStringLiteral("p"), p},
                                                           {QStringLiteral("token"), QString()}})
                                      .json();
        EXPECT_EQ(reply[QStringLiteral("success")], QJsonValue(1));
        return reply[QStringLiteral("data")].toArray();
    }
};

TEST_F(BrandRoutesTest, BrandsOnSaleNowPageByTenAndUpcomingOnesFollowTheirSort)
{
    EXPECT_EQ(brands(1, 1).size(), 10);
    // Twelve brands are on sale: ten on the first page, two on the second, and the third page is
    // empty.
    EXPECT_EQ(brands(1, 2).size(), 2);
    EXPECT_TRUE(brands(1, 3).isEmpty());
    const QJsonArray upcoming = brands(2, 1);
    ASSERT_EQ(upcoming.size(), 4);
    const QJsonObject row = brands(1, 1).first().toObject();
    for (const char* key : {"returnbili", "zhe", "hot", "type", "cid", "logo", "abc", "banner", "dp_id",
                            "shop_type", "info", "name"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(row[QLatin1String(key)].isString());
    }
}

TEST_F(BrandRoutesTest, BrandGoodsSellWithinTheirBrandsWindow)
{
    struct Case
    {
        int sort;
        int dpType;
        bool started;
    };
    // Each case takes the first brand of a sort. Current brands under dp_type 1 and 0 have goods
    // that have already started, the upcoming brand under dp_type 2 has goods that start later,
    // and all of them end after now.
    for (const Case& c : {Case{1, 1, true}, Case{1, 0, true}, Case{2, 2, false}}) {
        SCOPED_TRACE(c.dpType);
        const QString dpId = brands(c.sort, 1).first().toObject()[QStringLiteral("dp_id")].toString();
        const QJsonArray first = goods(dpId, c.dpType, 1);
        ASSERT_EQ(first.size(), 10);
        EXPECT_FALSE(goods(dpId, c.dpType, 2).isEmpty());
        for (const QJsonValue& good : first) {
            const QJsonObject row = good.toObject();
            EXPECT_EQ(row[QStringLiteral("dp_id")].toString(), dpId);
            const qint64 start = row[QStringLiteral("start_time")].toString().toLongLong();
            EXPECT_EQ(start <= kNowS, c.started);
            EXPECT_GT(row[QStringLiteral("end_time")].toString().toLongLong(), kNowS);
        }
    }
}

TEST_F(BrandRoutesTest, AnUpcomingBrandHasNoGoodsAsACurrentOne)
{
    const QString dpId = brands(2, 1).first().toObject()[QStringLiteral("dp_id")].toString();
    // The same upcoming brand asked for with dp_type 1 gets nothing, so the kind must match the
    // brand's state.
    EXPECT_TRUE(goods(dpId, 1, 1).isEmpty());
}

TEST_F(BrandRoutesTest, BannersAndLogosAreDrawnPictures)
{
    const QJsonObject row = brands(1, 1).first().toObject();
    for (const char* key : {"banner", "logo"}) {
        SCOPED_TRACE(key);
        const SandboxReply picture = client().get(row[QLatin1String(key)].toString());
        EXPECT_EQ(picture.status, 200);
        EXPECT_FALSE(QImage::fromData(picture.body).isNull());
    }
}
