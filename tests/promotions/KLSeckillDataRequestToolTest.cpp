/*
 * Tests the seckill request tool against a scripted local server. The home reply becomes either a
 * model or the server's message, the goods request body is signed over its fields, and raw goods
 * rows are turned into typed models. The fixture points the shared configuration's baseUrl at the
 * scripted server, calls the tool's static request functions and waits for the asynchronous
 * answer. Teardown waits until the shared HTTP manager holds no reply objects, so no request
 * outlives the server.
 */
#include "promotions/KLSeckillDataRequestTool.h"

#include "platform/foundation/Configuration.h"
#include "platform/net/HttpClient.h"
#include "service/JsonValue.h"
#include "service/Times.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QNetworkReply>

namespace {
using Reply = ScriptedServer::Reply;
// The request strings that script the server's replies and that sent requests are compared
// against.
const QString kHome = KLSeckillDataRequestTool::kHomeRequest;
const QString kGoods = KLSeckillDataRequestTool::kProductsRequest;
} // namespace

class KLSeckillDataRequestToolTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Set before any test sends a request, so that requests built from the shared
        // configuration reach the scripted server.
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
    }

    void TearDown() override
    {
        // Waits until every QNetworkReply child of the shared manager is gone, so that no answer
        // can arrive after the server and fixture are destroyed.
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        UiTest::TearDown();
    }

    // Scripts the home reply, sends the home request with the default parameter dictionary, and
    // waits until the callback stores the answer: either a model or a message string.
    KLSeckillDataRequestTool::HomeResult askHome(const QByteArray& reply)
    {
        server.setReply(kHome, Reply::json(reply));
        // Optional, so that the wait can tell "no answer yet" from any answer, including an empty
        // message.
        std::optional<KLSeckillDataRequestTool::HomeResult> result;
        KLSeckillDataRequestTool::secKillRequestForHomeWithParams(
            Times::GetParamDic(), [&result](const auto& answer) { result = answer; }, {}, &server);
        EXPECT_TRUE(waitFor([&result] { return result.has_value(); }));
        // If no answer arrived, the wait has already recorded a failure, and an empty message is
        // returned so that the caller can go on.
        return result.value_or(QString());
    }

    ScriptedServer server;
};

TEST_F(KLSeckillDataRequestToolTest, TheNumberOrTheTextOneIsAResultAnythingElseHandsOnTheMessage)
{
    struct Case
    {
        const char* reply;
        bool result;
        QString msg;
    };
    // A numeric 1 and a string "1" both give a model, even with an empty session list. A string
    // "0", a numeric 0 or a missing success field all give the msg text.
    const Case cases[] = {
        {R"({"success":1,"data":{"app_miaosha_title2":"五场","app_miaosha_time":[{"time":"10","str":"疯抢中"}]}})",
         true,
         {}},
        {R"({"success":"1","data":{"app_miaosha_time":[]}})", true, {}},
        {R"({"success":"0","msg":"活动已结束"})", false, QStringLiteral("活动已结束")},
        {R"({"success":0,"msg":"稍后再试"})", false, QStringLiteral("稍后再试")},
        {R"({"msg":"没有成功"})", false, QStringLiteral("没有成功")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const KLSeckillDataRequestTool::HomeResult result = askHome(QByteArray(c.reply));
        ASSERT_EQ(std::holds_alternative<KLSeckillHomeModel>(result), c.result);
        if (!c.result) {
            EXPECT_EQ(std::get<QString>(result), c.msg);
        }
    }
    // The fractional end time must come through as the exact text sent, not as a rounded number.
    const auto model =
        std::get<KLSeckillHomeModel>(askHome(QByteArray(R"({"success":1,"data":{"app_miaosha_time":[
        {"time":"10","str":"已结束","start_time":"1800000000","end_time":"1800003600.5"}]}})")));
    ASSERT_EQ(model.app_miaosha_time.size(), 1);
    EXPECT_EQ(model.app_miaosha_time.first().end_time, QStringLiteral("1800003600.5"));
}

TEST_F(KLSeckillDataRequestToolTest, TheGoodsBodyIsSignedOverTheSessionPageCountAndTime)
{
    // The reply carries an empty data list; only what was sent is checked.
    server.setReply(kGoods, Reply::json(R"({"success":"1","data":[]})"));
    QList<QVariantMap> bodies;
    for (const char* session : {"10", "12"}) {
        QVariantMap fields{{QStringLiteral("time_"), QString::fromLatin1(session)},
                           {QStringLiteral("p"), 1},
                           {QStringLiteral("num"), 20}};
        // The tool writes its own "time" field into the map it is given. The copy kept in bodies
        // is later compared with the field that was sent.
        KLSeckillDataRequestTool::secKillRequestForProductsWithParams(fields, {}, {}, &server);
        bodies.append(fields);
    }
    ASSERT_TRUE(waitFor([this] { return server.requestCount() == 2; }));
    const ScriptedServer::Request& sent = server.requests().first();
    EXPECT_EQ(sent.requestString, kGoods);
    EXPECT_FALSE(sent.hasField(QStringLiteral("token")));
    // The sign covers each key joined to its value, in key order (num20, p1, time plus the sent
    // timestamp, time_10), and no token field goes along.
    EXPECT_EQ(sent.field(QStringLiteral("sign")),
              Times::GetSignString({QStringLiteral("num20"), QStringLiteral("p1"),
                                    QStringLiteral("time") + sent.field(QStringLiteral("time")),
                                    QStringLiteral("time_10")}));
    EXPECT_EQ(bodies.first().value(QStringLiteral("time")).toString(), sent.field(QStringLiteral("time")));
    // Two sessions with otherwise equal fields must yield different signs.
    EXPECT_NE(server.requests().at(0).field(QStringLiteral("sign")),
              server.requests().at(1).field(QStringLiteral("sign")));
}

TEST(KLSeckillDataRequestToolModels, GoodsAreTypedAsTheServiceSendsThemAndIdFillsID)
{
    // The row mixes types: a string id next to an ID, a boolean state, a string "1" flag, a string
    // count, a numeric jindu and a null tixing.
    const JsonValue row = JsonValue::fromJson(
        R"([{"id":"7","ID":"x","state":true,"isRemind":"1","soldCount":"12","str2":"","jindu":45,"tixing":null}])");
    const QList<KLHSecKillProudctModel> goods = KLSeckillDataRequestTool::productsFrom(row.list());
    ASSERT_EQ(goods.size(), 1);
    // The lowercase id fills ID and wins over the row's own ID value.
    EXPECT_EQ(goods.first().ID, QStringLiteral("7"));
    EXPECT_TRUE(goods.first().state);
    EXPECT_TRUE(goods.first().isRemind);
    EXPECT_EQ(goods.first().soldCount, 12);
    EXPECT_EQ(goods.first().str2, QString());
    // The number 45 becomes the text "45"; the null tixing becomes an empty string.
    EXPECT_EQ(goods.first().jindu, QStringLiteral("45"));
    EXPECT_EQ(goods.first().tixing, QString());
    EXPECT_TRUE(KLSeckillDataRequestTool::productsFrom({}).isEmpty());
}
