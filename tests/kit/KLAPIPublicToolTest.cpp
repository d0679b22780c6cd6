/*
 * Tests the shared request base through a subclass with three fields of its own. getParams
 * collects the set fields from the base and subclass property tables and sends ID as id. It adds
 * an MD5 sign over the sorted key-value pieces and logs each field, with the id value hidden.
 * startRequestSuccess stamps the time in whole seconds from the clock, then posts the fields to
 * the server under the request string.
 */
#include "kit/KLAPIPublicTool.h"

#include "platform/foundation/Configuration.h"
#include "platform/foundation/ModelMapper.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "support/AppTest.h"
#include "support/ScriptedServer.h"

#include <QCryptographicHash>

namespace {
// A request of its own kind, as other modules derive them.
class SampleTool : public KLAPIPublicTool
{
public:
    QString ID;
    // Optional, so an unset type is left out of the body while a type of 0 is still sent.
    std::optional<qint64> type;
    QString keyword;

    static const ModelProperties<SampleTool>& properties()
    {
        // The base table comes first, which fixes the order of the logged fields: time and p
        // before ID and type.
        static const ModelProperties<SampleTool> table(
            KLAPIPublicTool::properties(),
            {{"ID", &SampleTool::ID}, {"type", &SampleTool::type}, {"keyword", &SampleTool::keyword}});
        return table;
    }

protected:
    // Lets the base read this subclass's fields through the combined table.
    FieldValues fieldValues() const override { return ModelMapper::values(*this); }
};

// Rebuilds the expected sign: the sorted pieces wrapped in kLq on both sides, hashed with MD5 and
// written as lowercase hex.
QString signatureOf(const QString& sortedPieces)
{
    const QString salted = QStringLiteral("kLq") + sortedPieces + QStringLiteral("kLq");
    return QString::fromLatin1(QCryptographicHash::hash(salted.toUtf8(), QCryptographicHash::Md5).toHex());
}
} // namespace

class KLAPIPublicToolTest : public AppTest
{
};

TEST_F(KLAPIPublicToolTest, TheBodyHoldsTheSetFieldsBaseClassFirstWithIDSentAsId)
{
    // A token is stored, yet the expected keys show it is not part of the body.
    LoginToken::store(QStringLiteral("0123456789abcdef"));
    SampleTool tool;
    tool.apiURL = QStringLiteral("act=api&ctrl=sample");
    tool.time = QStringLiteral("1700000000");
    tool.p = 2;
    tool.ID = QStringLiteral("9");
    // type is set to 0, not left empty, so it is sent. apiURL is set too, but it never appears in
    // the body.
    tool.type = 0;

    const QVariantMap params = tool.getParams();
    // The keys come out sorted, as QVariantMap keeps them.
    EXPECT_EQ(params.keys(), QStringList({"id", "p", "sign", "time", "type"}));
    // The pieces are each key followed by its value with no separator, in key order, with sign
    // itself left out.
    EXPECT_EQ(params.value(QStringLiteral("sign")), signatureOf(QStringLiteral("id9p2time1700000000type0")));

    QStringList logged;
    for (const QString& line : logLines()) {
        if (line.startsWith(QStringLiteral("name:")))
            logged.append(line);
    }
    // An "id" may be the user's own choice (the area picker's), so its value is never shown.
    EXPECT_EQ(logged, QStringList({"name:time,value;1700000000", "name:p,value;2", "name:ID,value;***",
                                   "name:type,value;0"}));
}

TEST_F(KLAPIPublicToolTest, KeysThatAreNoFieldAreIgnored)
{
    SampleTool tool;
    // num is a base-class field and is kept, while token and page_size match no field and are
    // dropped.
    ModelMapper::setValuesForKeys(tool, {{QStringLiteral("keyword"), QStringLiteral("连衣裙")},
                                         {QStringLiteral("num"), QStringLiteral("20")},
                                         {QStringLiteral("token"), QStringLiteral("abc")},
                                         {QStringLiteral("page_size"), 20}});
    tool.time = QStringLiteral("1700000000");
    EXPECT_EQ(tool.getParams().keys(), QStringList({"keyword", "num", "sign", "time"}));
}

TEST_F(KLAPIPublicToolTest, StartingStampsTheTimeAndPostsToTheRequestString)
{
    ScriptedServer server;
    Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
    const QString requestString = QStringLiteral("act=api&ctrl=sample");
    server.setReply(requestString, ScriptedServer::Reply::json(R"({"success": 0, "msg": "不对"})"));
    // The clock reads 1700000123456 ms, and the request sends whole seconds, 1700000123.
    clock().setNow(1700000123'456);

    SampleTool tool;
    tool.apiURL = requestString;
    tool.num = 20;
    QString msg;
    // A reply with success 0 still reaches the first callback here.
    tool.startRequestSuccess([&msg](const JsonValue& reply) { msg = reply[QStringLiteral("msg")].text(); },
                             [](const QString&) {}, nullptr);
    // Runs the event loop until the reply has arrived.
    ASSERT_TRUE(waitFor([&msg] { return !msg.isEmpty(); }));

    EXPECT_EQ(msg, QStringLiteral("不对"));
    // Starting the request overwrites the tool's own time field, not only the value that is sent.
    EXPECT_EQ(tool.time, QStringLiteral("1700000123"));
    const ScriptedServer::Request& request = server.requests().first();
    EXPECT_EQ(request.requestString, requestString);
    EXPECT_EQ(request.field(QStringLiteral("time")), QStringLiteral("1700000123"));
    EXPECT_EQ(request.field(QStringLiteral("num")), QStringLiteral("20"));
    // apiURL chooses the request string but is not sent as a field.
    EXPECT_FALSE(request.hasField(QStringLiteral("apiURL")));
}
