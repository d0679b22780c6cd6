/*
 * Checks the sandbox's mall alliance routes end to end against a server the fixture starts before
 * each test. The category list drives the first test: each category id it returns is posted back
 * to the malls route, and each mall's logo and page address are then fetched through the same
 * client. A category id the service does not know gives an empty list, and the wap shop page for
 * an unknown mall still answers 200 with a not-open notice.
 */
#include "SandboxServerFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

namespace {
const QString kMallCates = QStringLiteral("act=api&ctrl=getmallalliancecates");
const QString kMalls = QStringLiteral("act=api&ctrl=getmallalliance");
} // namespace

class MallRoutesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        startServer();
    }

    // Posts a signed request and returns its data array. A reply whose success is not 1 is
    // recorded as a failure tagged with the request text, but the array is still returned (empty
    // when data is absent or not an array), so callers go on checking.
    QJsonArray data(const QString& request, const QVariantMap& fields = {})
    {
        const QJsonObject reply = client().postSigned(request, fields).json();
        EXPECT_EQ(reply[QStringLiteral("success")], QJsonValue(1)) << request.toStdString();
        return reply[QStringLiteral("data")].toArray();
    }
};

TEST_F(MallRoutesTest, EveryCategoryListsMallsWithLogosAndPagesOfTheirOwn)
{
    const QJsonArray categories = data(kMallCates);
    ASSERT_GE(categories.size(), 3);
    for (const QJsonValue& category : categories) {
        const QString id = category[QStringLiteral("scdg_fenlei_id")].toString();
        SCOPED_TRACE(id.toStdString());
        EXPECT_FALSE(category[QStringLiteral("scdg_fenlei")].toString().isEmpty());
        // Each category's id is sent with an empty token, and the list it gives must still hold at
        // least one mall.
        const QJsonArray malls = data(kMalls, {{"type", id}, {"token", ""}});
        ASSERT_FALSE(malls.isEmpty());
        for (const QJsonValue& mall : malls) {
            // The rebate share is text ending in a percent sign, not a number.
            EXPECT_TRUE(mall[QStringLiteral("scdg_bili")].toString().endsWith(QLatin1Char('%')));
            EXPECT_TRUE(client().get(mall[QStringLiteral("scdg_logo")].toString()).isPng());
            // The mall's page address must use plain http, and its page must be a UTF-8 HTML page
            // whose body holds the mall's shop name.
            const QUrl address(mall[QStringLiteral("scdg_dizhi")].toString());
            EXPECT_EQ(address.scheme(), QStringLiteral("http"));
            const SandboxReply page = client().get(address.toString());
            EXPECT_EQ(page.status, 200);
            EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
            EXPECT_TRUE(QString::fromUtf8(page.body).contains(mall[QStringLiteral("shop_name")].toString()));
        }
    }
}

TEST_F(MallRoutesTest, AnUnknownCategoryOrMallHasNothing)
{
    // The test takes category 999 as unknown; its list is empty, yet the reply must still report
    // success.
    EXPECT_TRUE(data(kMalls, {{"type", "999"}, {"token", ""}}).isEmpty());
    const SandboxReply page =
        client().get(server().baseAddress() + QStringLiteral("mod=wap&act=mall&ctrl=shop&id=9"));
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(QString::fromUtf8(page.body).contains(QStringLiteral("该商城暂未开放")));
}
