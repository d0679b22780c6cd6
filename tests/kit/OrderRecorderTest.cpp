#include "kit/OrderRecorder.h"

#include "kit/PendingOrderRecords.h"
#include "platform/foundation/Configuration.h"
#include "platform/sdk/TradeResult.h"
#include "service/LoginToken.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"
#include "support/AppTest.h"
#include "support/ScriptedServer.h"

#include <functional>

namespace {
const QString kRecord = QStringLiteral("mod=appapi&act=tborder&ctrl=record");
const QString kSentinel = QStringLiteral("sentinel");
} // namespace

TEST(OrderListTextForm, WritesTheListAsThePlatformDoes)
{
    struct Case
    {
        QVariant value;
        const char* text;
    };
    const Case cases[] = {
        {QStringList{QStringLiteral("111"), QStringLiteral("222")}, "(\n    111,\n    222\n)"},
        {QStringList{QStringLiteral("2016-0815"), QStringLiteral("a b"), QStringLiteral("ab\"c")},
         "(\n    \"2016-0815\",\n    \"a b\",\n    \"ab\\\"c\"\n)"},
        {QStringList{QStringLiteral("订单")}, "(\n    \"订单\"\n)"},
        {QStringList{}, "(\n)"},
        {QVariantList{333, QStringLiteral("x-1")}, "(\n    333,\n    \"x-1\"\n)"},
        {QStringLiteral("444"), "444"},
        {QVariant(), "(null)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(OrderRecorder::textForm(c.value), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(orderListTextForm({QStringLiteral("111"), QStringLiteral("222")}),
              QStringLiteral("(\n    111,\n    222\n)"));
}

TEST(OrderListTextForm, TheOidKeepsInnerSpacesButNoLineBreaks)
{
    EXPECT_EQ(OrderRecorder::cleanedOrderIds(QStringLiteral(" \n(\r\n    111,\n    222\n)\n ")),
              QStringLiteral("(    111,    222)"));
    EXPECT_EQ(OrderRecorder::cleanedOrderIds(QStringLiteral("12 34\r")), QStringLiteral("12 34"));
}

// Orders recorded against a scripted service.
class OrderRecorderTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        server.setReply(kRecord, ScriptedServer::Reply::json(R"({"success":1,"msg":"ok"})"));
        LoginToken::store(QStringLiteral("tok-9"));
    }

    void TearDown() override
    {
        XYNetworkAPI::setReplyHook({});
        AppTest::TearDown();
    }

    QList<ScriptedServer::Request> records() const
    {
        QList<ScriptedServer::Request> found;
        for (const ScriptedServer::Request& request : server.requests()) {
            if (request.requestString == kRecord)
                found.append(request);
        }
        return found;
    }

    // The oids the record requests carried. A sentinel record goes out last and is waited for, so a
    // record that should not have gone out has had its chance to arrive.
    QStringList recordedOids(const std::function<void()>& trade)
    {
        const qsizetype from = server.requestCount();
        trade();
        OrderRecorder::postOrderMethod(kSentinel);
        const auto oids = [this, from] {
            QStringList sent;
            for (const ScriptedServer::Request& request : server.requests().mid(from))
                sent << request.field(QStringLiteral("oid"));
            return sent;
        };
        EXPECT_TRUE(waitFor([&] { return oids().contains(kSentinel); }));
        waitFor([&] { return false; }, 100);
        QStringList sent = oids();
        sent.removeAll(kSentinel);
        return sent;
    }

    ScriptedServer server;
};

TEST_F(OrderRecorderTest, SendsTheOrdersOfAFinishedTradeAndNothingWithoutAList)
{
    struct Case
    {
        const char* name;
        std::function<void()> trade;
        QStringList oids;
    };
    const auto paid = [](std::optional<QStringList> orders) {
        return [orders] { OrderRecorder::recordPaidOrders(TradeResult{orders}); };
    };
    const auto failed = [](QVariantMap userInfo) {
        return [userInfo] {
            OrderRecorder::recordOrderIdList(TradeError{QStringLiteral("cancelled"), userInfo});
        };
    };
    const QString orderIdList = QStringLiteral("orderIdList");
    const Case cases[] = {
        {"paid",
         paid(QStringList{QStringLiteral("111"), QStringLiteral("222")}),
         {QStringLiteral("(    111,    222)")}},
        {"paid with a hyphen",
         paid(QStringList{QStringLiteral("2016-1")}),
         {QStringLiteral("(    \"2016-1\")")}},
        {"paid without a list", paid(std::nullopt), {}},
        {"failed with ids",
         failed({{orderIdList, QVariantList{QStringLiteral("333")}}}),
         {QStringLiteral("(    333)")}},
        {"failed with a text", failed({{orderIdList, QStringLiteral("444")}}), {QStringLiteral("444")}},
        {"failed without ids", failed({}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recordedOids(c.trade), c.oids);
    }
}

TEST_F(OrderRecorderTest, PostsTheSignedRecordWithTheStoredToken)
{
    OrderRecorder::postOrderMethod(QStringLiteral("(\n    111,\n    222\n)"));
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    const ScriptedServer::Request& request = server.requests().first();
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.requestString, kRecord);
    QStringList names;
    for (const auto& [name, value] : request.formFields)
        names << name;
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("oid"), QStringLiteral("sign"), QStringLiteral("time"),
                                  QStringLiteral("token")}));
    const QString oid = QStringLiteral("(    111,    222)");
    const QString time = request.field(QStringLiteral("time"));
    EXPECT_EQ(request.field(QStringLiteral("oid")), oid);
    EXPECT_EQ(request.field(QStringLiteral("token")), QStringLiteral("tok-9"));
    EXPECT_EQ(time, Times::GetNowTimes());
    EXPECT_EQ(request.field(QStringLiteral("sign")),
              Times::GetSignString({QStringLiteral("time") + time,
                                    QStringLiteral("token") + QStringLiteral("tok-9"),
                                    QStringLiteral("oid") + oid}));
}

TEST_F(OrderRecorderTest, ARecordTheServiceDidNotTakeIsKeptAndSentAgainUntilItIs)
{
    using Record = PendingOrderRecords::Record;
    OrderRecorder::install();
    server.setReply(kRecord, ScriptedServer::Reply::with("text/plain", "down", 500));
    OrderRecorder::postOrderMethod(QStringLiteral("111"));
    ASSERT_TRUE(waitFor([] { return PendingOrderRecords::all().size() == 1; }));

    // A refusal keeps it too, once; the record's own reply does not send it again.
    server.setReply(kRecord, ScriptedServer::Reply::json(R"({"success":0,"msg":"busy"})"));
    OrderRecorder::postOrderMethod(QStringLiteral("111"));
    ASSERT_TRUE(waitFor([&] { return records().size() == 2; }));
    waitFor([] { return false; }, 150);
    EXPECT_EQ(records().size(), 2);
    EXPECT_EQ(PendingOrderRecords::all(), (QList<Record>{{QStringLiteral("111"), QStringLiteral("tok-9")}}));

    // The next reply of another request sends it again, for the user who bought it.
    LoginToken::store(QStringLiteral("someone-else"));
    server.setReply(kRecord, ScriptedServer::Reply::json(R"({"success":1})"));
    server.setReply(QStringLiteral("act=api&ctrl=getIcon"), ScriptedServer::Reply::json(R"({"success":1})"));
    XYNetworkAPI::sharedManager().postResultWithParameter(Times::GetParamDic(),
                                                          QStringLiteral("act=api&ctrl=getIcon"), {}, {});
    ASSERT_TRUE(waitFor([] { return PendingOrderRecords::all().isEmpty(); }));
    EXPECT_EQ(records().last().field(QStringLiteral("oid")), QStringLiteral("111"));
    EXPECT_EQ(records().last().field(QStringLiteral("token")), QStringLiteral("tok-9"));
}

TEST_F(OrderRecorderTest, RecordsLeftFromAnEarlierRunGoOutAtTheStart)
{
    PendingOrderRecords::add({QStringLiteral("(    333)"), QStringLiteral("tok-1")});
    PendingOrderRecords::add({QStringLiteral("(    333)"), QStringLiteral("tok-1")});
    OrderRecorder::install();
    ASSERT_TRUE(waitFor([] { return PendingOrderRecords::all().isEmpty(); }));
    ASSERT_EQ(records().size(), 1);
    EXPECT_EQ(records().first().field(QStringLiteral("oid")), QStringLiteral("(    333)"));
    EXPECT_EQ(records().first().field(QStringLiteral("token")), QStringLiteral("tok-1"));
}
