/*
 * Checks OrderRecorder against a ScriptedServer: how order id lists are written as text and
 * cleaned into the oid field, which trade outcomes post a record, and how the signed form is
 * built. It also checks how records the service did not take are kept in PendingOrderRecords and
 * sent again by resendAtLaunch. A transport failure or a non-JSON reply keeps the record through
 * every launch tested. Refusals are counted across launches, and the third drops the record. A
 * failed resend at launch leaves the screen's HUDs alone, unlike a failure right after a trade.
 */
#include "kit/OrderRecorder.h"

#include "kit/PendingOrderRecords.h"
#include "platform/foundation/Configuration.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/TradeResult.h"
#include "platform/ui/Hud.h"
#include "service/LoginToken.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"
#include "support/AppTest.h"
#include "support/ScriptedServer.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <functional>

namespace {
// Request string of the record call; records() filters the server's log by it.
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
    // Lists are written one item per line, with a four-space indent, inside parentheses. Items
    // holding a hyphen, a space, a quote or non-ASCII text are quoted, with any inner quote
    // escaped, while plain digits are not. A bare string passes through unchanged, and a null
    // value becomes (null).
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
    // Carriage returns and line feeds are removed and the outer whitespace is trimmed, but the
    // four-space indents stay, giving (    111,    222).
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
        // Points every request at the scripted server and makes record calls succeed by default; a
        // new record carries the stored token.
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        server.setReply(kRecord, ScriptedServer::Reply::json(R"({"success":1,"msg":"ok"})"));
        LoginToken::store(QStringLiteral("tok-9"));
    }

    // What a start of the app does with the records left from before.
    static void launch() { OrderRecorder::resendAtLaunch(); }

    void TearDown() override
    {
        // The HUDs are shared, so dismissing them keeps one test's HUD state from reaching the
        // next.
        Hud::progress().dismiss();
        Hud::message().dismiss();
        AppTest::TearDown();
    }

    // Waits until every reply has arrived and been handled.
    static void settle()
    {
        // Replies count as handled once none remain as children of the shared manager;
        // processEvents then runs whatever the last handlers queued.
        ASSERT_TRUE(
            waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); }));
        processEvents();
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
        // Only requests after this index belong to this trade.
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
        // A predicate that never holds just runs the event loop for 100 ms, which catches a record
        // that trails the sentinel.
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
        // A paid result without a list (std::nullopt) posts nothing; a failure reads the
        // orderIdList entry of its user info.
        return [orders] { OrderRecorder::recordPaidOrders(TradeResult{orders}); };
    };
    const auto failed = [](QVariantMap userInfo) {
        return [userInfo] {
            OrderRecorder::recordOrderIdList(TradeError{QStringLiteral("cancelled"), userInfo});
        };
    };
    const QString orderIdList = QStringLiteral("orderIdList");
    // A list of ids is written out and cleaned into (    333), a hyphenated id is quoted, and a
    // plain text entry such as 444 is sent as it stands.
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
    // The oid is cleaned before it is posted and signed.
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
    // The sign is GetSignString over name-plus-value strings in the order time, token, oid, using
    // the cleaned oid.
    EXPECT_EQ(request.field(QStringLiteral("sign")),
              Times::GetSignString({QStringLiteral("time") + time,
                                    QStringLiteral("token") + QStringLiteral("tok-9"),
                                    QStringLiteral("oid") + oid}));
}

TEST_F(OrderRecorderTest, ARecordTheServiceDidNotTakeIsKeptAndSentAgainAtTheNextLaunch)
{
    using Record = PendingOrderRecords::Record;
    // A 500 reply is a transport failure: the record goes to the pending store, and the progress
    // HUD that was showing turns to an error as it would for any request.
    server.setReply(kRecord, ScriptedServer::Reply::with("text/plain", "down", 500));
    Hud::progress().show();
    OrderRecorder::postOrderMethod(QStringLiteral("111"));
    ASSERT_TRUE(waitFor([] { return PendingOrderRecords::all().size() == 1; }));
    // Right after a trade the failure shows as every request's does.
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Error);

    // A refusal keeps it too, once; the record's own reply does not send it again.
    server.setReply(kRecord, ScriptedServer::Reply::json(R"({"success":0,"msg":"busy"})"));
    OrderRecorder::postOrderMethod(QStringLiteral("111"));
    ASSERT_TRUE(waitFor([&] { return records().size() == 2; }));
    settle();
    // Exactly two record requests went out, so the refusal brought no immediate resend, and the
    // store still holds one record, not two.
    EXPECT_EQ(records().size(), 2);
    EXPECT_EQ(PendingOrderRecords::all(), (QList<Record>{{QStringLiteral("111"), QStringLiteral("tok-9")}}));

    // The next launch sends it again, for the user who bought it.
    LoginToken::store(QStringLiteral("someone-else"));
    server.setReply(kRecord, ScriptedServer::Reply::json(R"({"success":1})"));
    launch();
    ASSERT_TRUE(waitFor([] { return PendingOrderRecords::all().isEmpty(); }));
    EXPECT_EQ(records().last().field(QStringLiteral("oid")), QStringLiteral("111"));
    // The token changed before this launch, yet the resend used the token stored with the record.
    EXPECT_EQ(records().last().field(QStringLiteral("token")), QStringLiteral("tok-9"));
}

TEST_F(OrderRecorderTest, RecordsLeftFromAnEarlierRunGoOutAtTheStart)
{
    PendingOrderRecords::add({QStringLiteral("(    333)"), QStringLiteral("tok-1")});
    PendingOrderRecords::add({QStringLiteral("(    333)"), QStringLiteral("tok-1")});
    // The same record added twice leads to a single request.
    launch();
    ASSERT_TRUE(waitFor([] { return PendingOrderRecords::all().isEmpty(); }));
    ASSERT_EQ(records().size(), 1);
    EXPECT_EQ(records().first().field(QStringLiteral("oid")), QStringLiteral("(    333)"));
    EXPECT_EQ(records().first().field(QStringLiteral("token")), QStringLiteral("tok-1"));
}

TEST_F(OrderRecorderTest, AResendThatFailsLeavesTheHudsOfTheScreenAlone)
{
    struct Case
    {
        const char* name;
        ScriptedServer::Reply reply;
    };
    // Runs once with a 500 and once with a refusal. Adding the same record again in the second
    // pass still leaves one entry, and a single refusal is below the drop count.
    for (const Case& c :
         {Case{"transport failure", ScriptedServer::Reply::with("text/plain", "down", 500)},
          Case{"refusal", ScriptedServer::Reply::json(R"({"success":0,"msg":"请先登录"})")}}) {
        SCOPED_TRACE(c.name);
        PendingOrderRecords::add({QStringLiteral("111"), QString()});
        server.setReply(kRecord, c.reply);
        Hud::progress().show(QStringLiteral("加载中"));
        Hud::message().showInfo(QStringLiteral("已收藏"));
        const int before = static_cast<int>(records().size());

        launch();
        ASSERT_TRUE(waitFor([&] { return records().size() == before + 1; }));
        settle();
        EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Progress);
        EXPECT_EQ(Hud::progress().text(), QStringLiteral("加载中"));
        EXPECT_EQ(Hud::message().kind(), Hud::Kind::Info);
        EXPECT_EQ(Hud::message().text(), QStringLiteral("已收藏"));
        EXPECT_EQ(PendingOrderRecords::all().size(), 1);
    }
}

TEST_F(OrderRecorderTest, RepliesOfOtherRequestsSendNoPendingRecord)
{
    PendingOrderRecords::add({QStringLiteral("111"), QStringLiteral("tok-1")});
    server.setReply(kRecord, ScriptedServer::Reply::with("text/plain", "down", 500));
    launch();
    ASSERT_TRUE(waitFor([&] { return records().size() == 1; }));
    settle();

    const QString other = QStringLiteral("act=api&ctrl=getIcon");
    server.setReply(other, ScriptedServer::Reply::json(R"({"success":1})"));
    // Three successful posts to another endpoint must not set off the pending record; the awaited
    // count of 4 is the one failed resend plus these three.
    for (int i = 0; i < 3; ++i)
        XYNetworkAPI::sharedManager().postResultWithParameter(Times::GetParamDic(), other, {}, {});
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 4; }));
    settle();
    EXPECT_EQ(records().size(), 1);
    EXPECT_EQ(PendingOrderRecords::all().size(), 1);
}

TEST_F(OrderRecorderTest, ARecordRefusedAtThreeLaunchesIsDroppedOneThatNeverArrivesIsKept)
{
    struct Case
    {
        const char* oid;
        ScriptedServer::Reply reply;
        int launches;
        bool kept;
    };
    const auto refused = ScriptedServer::Reply::json(R"({"success":0,"msg":"请先登录"})");
    const auto down = ScriptedServer::Reply::with("text/plain", "down", 500);
    const auto notJson = ScriptedServer::Reply::with("text/html", "<b>busy</b>");
    // Each case's label also serves as its record's oid, so every case has a record of its own.
    // Refusals count once per launch, and the third drops the record with a log line. 500 replies
    // and an HTML body never count, so those records outlive five and four launches.
    for (const Case& c : {Case{"refused twice", refused, 2, true}, Case{"refused thrice", refused, 3, false},
                          Case{"down", down, 5, true}, Case{"not json", notJson, 4, true}}) {
        SCOPED_TRACE(c.oid);
        const PendingOrderRecords::Record record{QString::fromUtf8(c.oid), QString()};
        PendingOrderRecords::add(record);
        server.setReply(kRecord, c.reply);
        for (int i = 0; i < c.launches; ++i) {
            const auto before = records().size();
            launch();
            ASSERT_TRUE(waitFor([&] { return records().size() == before + 1; }));
            settle();
        }
        EXPECT_EQ(PendingOrderRecords::all().contains(record), c.kept);
        EXPECT_EQ(logContains(QStringLiteral("order record dropped: ") + record.oid), !c.kept);
        // Clears what a case left, so the next case's launches send only its own record.
        PendingOrderRecords::remove(record);
    }
}

TEST_F(OrderRecorderTest, AnOlderFileKeepsItsRecordsAndStaysTheOwnersAlone)
{
    const QString path = QDir(dataDir()).filePath(QStringLiteral("pending-order-records.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two records in the store's JSON file stand for data from an earlier run: one without a
    // refusals field and one with a count of 2.
    file.write(R"([{"oid":"111","token":"tok-1"},{"oid":"222","token":"tok-1","refusals":2}])");
    file.close();
    server.setReply(kRecord, ScriptedServer::Reply::json(R"({"success":0,"msg":"busy"})"));

    launch();
    // Both records go out once at launch, and both are refused.
    ASSERT_TRUE(waitFor([&] { return records().size() == 2; }));
    settle();
    // Without a count the older record starts at none; the other had two refusals already.
    EXPECT_EQ(PendingOrderRecords::all(),
              (QList<PendingOrderRecords::Record>{{QStringLiteral("111"), QStringLiteral("tok-1")}}));
    // After rewriting the file, the store grants no read access to group or others.
    EXPECT_EQ(QFile(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}
