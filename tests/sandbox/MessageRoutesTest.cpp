/*
 * Tests the signed message routes: the notice list and each user's own messages from getMsg, one
 * message from getMsgDetail, and feedback from setideasBox. The fixture starts the server and
 * routes every ConsoleLine the server prints into consoleLines, clearing that sink in TearDown
 * before the base teardown runs. Times come from the fixture's clock, which advance moves forward,
 * and are written in Beijing time to match the service.
 */
#include "SandboxServerFixture.h"
#include "sandbox/core/ConsoleLine.h"
#include "sandbox/data/Accounts.h"
#include "sandbox/feedback/FeedbackBox.h"
#include "sandbox/feedback/FeedbackRoutes.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>

namespace {
const QString kGetMsg = QStringLiteral("act=api&ctrl=getMsg");
const QString kGetMsgDetail = QStringLiteral("act=api&ctrl=getMsgDetail");
const QString kFeedback = QStringLiteral("act=api&ctrl=setideasBox");
const QString kDemo = QString::fromLatin1(kDemoToken);
} // namespace

class MessageRoutesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        startServer();
        // The sink captures this, so it must be cleared before the fixture is destroyed, which
        // TearDown does first.
        ConsoleLine::setSink([this](const QString& line) { consoleLines << line; });
    }

    void TearDown() override
    {
        ConsoleLine::setSink({});
        SandboxServerFixture::TearDown();
    }

    // The tests use type 2 for the notices and 1 for the user's own messages; 0 and 3 are refused.
    QJsonObject messages(int type, const QString& token = kDemo)
    {
        return client().postSigned(kGetMsg, {{"type", type}, {"token", token}}).json();
    }

    // The service writes Beijing time, whatever the machine's zone.
    static QString timeText(qint64 seconds)
    {
        // A fixed offset of 8 hours from UTC keeps the text the same whatever the machine's zone.
        // Minutes are the finest unit, so times within one minute give the same text.
        return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone(8 * 3600))
            .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }

    // Whole seconds of the fixture's clock, the unit timeText takes.
    qint64 now() { return clock().nowMs() / 1000; }

    QStringList consoleLines;
};

TEST_F(MessageRoutesTest, NoticesComeNewestFirstEachWithItsTime)
{
    const qint64 firstLook = now();
    const QJsonArray firstSeen = messages(2)[QStringLiteral("data")].toArray();
    // An hour passes between the two looks, yet the notices must not move: the newest still reads
    // one day before the first look, and the whole list equals the first one.
    advance(60 * 60 * 1000);
    const QJsonObject reply = messages(2);

    EXPECT_EQ(reply[QStringLiteral("success")], 1);
    const QJsonArray data = reply[QStringLiteral("data")].toArray();
    ASSERT_EQ(data.size(), 4);
    const QJsonObject newest = data.first().toObject();
    EXPECT_EQ(newest[QStringLiteral("title")].toString(), QStringLiteral("系统升级完成"));
    EXPECT_EQ(newest[QStringLiteral("type")].toString(), QStringLiteral("2"));
    EXPECT_EQ(newest[QStringLiteral("time")].toString(), timeText(firstLook - 24 * 60 * 60));
    QStringList times;
    for (const QJsonValue& message : data) {
        EXPECT_FALSE(message[QStringLiteral("id")].toString().isEmpty());
        EXPECT_FALSE(message[QStringLiteral("msg")].toString().isEmpty());
        times << message[QStringLiteral("time")].toString();
    }
    QStringList newestFirst = times;
    // Sorting the texts descending works because yyyy-MM-dd HH:mm sorts in the same order as the
    // times it writes.
    std::sort(newestFirst.begin(), newestFirst.end(), std::greater<>());
    EXPECT_EQ(times, newestFirst);
    EXPECT_EQ(firstSeen, data) << "the notices stay as they were";
}

TEST_F(MessageRoutesTest, EachRecordedOrderBringsTheUserAMessageAboveTheWelcome)
{
    // The user starts with the welcome alone, which begins with the demo nickname.
    const QJsonArray before = messages(1)[QStringLiteral("data")].toArray();
    ASSERT_EQ(before.size(), 1);
    EXPECT_EQ(before.first()[QStringLiteral("title")].toString(), QStringLiteral("欢迎加入"));
    EXPECT_TRUE(before.first()[QStringLiteral("msg")].toString().startsWith(QStringLiteral("省钱达人")));

    // Five minutes before each record give the two order messages distinct minute texts and so a
    // fixed order.
    advance(5 * 60 * 1000);
    // The oid is sent in the app's list form with one id.
    client().postSigned(QStringLiteral("mod=appapi&act=tborder&ctrl=record"),
                        {{"oid", "(    7001)"}, {"token", kDemo}});
    advance(5 * 60 * 1000);
    client().postSigned(QStringLiteral("mod=appapi&act=tborder&ctrl=record"),
                        {{"oid", "(    7002)"}, {"token", kDemo}});

    const QJsonArray after = messages(1)[QStringLiteral("data")].toArray();
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after.at(0)[QStringLiteral("title")].toString(), QStringLiteral("订单跟踪提醒"));
    EXPECT_TRUE(after.at(0)[QStringLiteral("msg")].toString().contains(QStringLiteral("7002")));
    EXPECT_TRUE(after.at(1)[QStringLiteral("msg")].toString().contains(QStringLiteral("7001")));
    EXPECT_EQ(after.at(2)[QStringLiteral("title")].toString(), QStringLiteral("欢迎加入"));
    // The newest message carries the time of its record, which is now because the clock has not
    // moved since.
    EXPECT_EQ(after.at(0)[QStringLiteral("time")].toString(), timeText(now()));

    // A second user with a token of their own: their list holds only their own welcome, so the
    // demo user's orders do not reach it.
    auto other = server().context().accounts().addUser(QStringLiteral("13900139000"), QStringLiteral("x"),
                                                       QStringLiteral("路人"));
    ASSERT_TRUE(other);
    ASSERT_TRUE(server().context().accounts().addToken(other->id, QStringLiteral("other-token")));
    EXPECT_EQ(messages(1, QStringLiteral("other-token"))[QStringLiteral("data")].toArray().size(), 1)
        << "another user sees only a welcome of their own";
}

// The page of one message asks for it by its kind and id: the same record as in the list, alone.
TEST_F(MessageRoutesTest, OneMessageComesByItsKindAndId)
{
    const QJsonArray listed = messages(2)[QStringLiteral("data")].toArray();
    ASSERT_GE(listed.size(), 2);
    const QJsonObject second = listed.at(1).toObject();
    const QString id = second[QStringLiteral("id")].toString();
    // Posts a signed getMsgDetail for a kind, an id and a token, the token defaulting to the
    // demo's.
    const auto detail = [this](int type, const QString& which, const QString& token = kDemo) {
        return client().postSigned(kGetMsgDetail, {{"type", type}, {"id", which}, {"token", token}}).json();
    };
    const QJsonObject reply = detail(2, id);
    EXPECT_EQ(reply[QStringLiteral("success")], 1);
    // The detail is a one-element array holding the very object the list showed.
    EXPECT_EQ(reply[QStringLiteral("data")].toArray(), QJsonArray{second});

    struct Case
    {
        const char* name;
        QJsonObject reply;
        QString msg;
    };
    // The same id under kind 1 is not found, so ids are looked up within their kind; kind 3 is
    // refused with the kind message, and an unknown token with the login message.
    for (const Case& c :
         {Case{"unknown id", detail(2, QStringLiteral("999999")), QStringLiteral("消息不存在")},
          Case{"other kind", detail(1, id), QStringLiteral("消息不存在")},
          Case{"bad kind", detail(3, id), QStringLiteral("消息类型错误")},
          Case{"no user", detail(2, id, QStringLiteral("nobody")), QStringLiteral("请先登录")}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.reply[QStringLiteral("success")], 0);
        EXPECT_EQ(c.reply[QStringLiteral("msg")].toString(), c.msg);
    }
}

TEST_F(MessageRoutesTest, RefusesAnUnknownUserAndKind)
{
    struct Case
    {
        int type;
        QString token;
        const char* msg;
    };
    // An empty token and an unknown one get the same login refusal; kinds 0 and 3 are refused even
    // for a known user.
    for (const Case& c : {Case{1, QString(), "请先登录"}, Case{2, QStringLiteral("nobody"), "请先登录"},
                          Case{3, kDemo, "消息类型错误"}, Case{0, kDemo, "消息类型错误"}}) {
        SCOPED_TRACE(c.msg);
        const QJsonObject reply = messages(c.type, c.token);
        EXPECT_EQ(reply[QStringLiteral("success")], 0);
        EXPECT_EQ(reply[QStringLiteral("msg")].toString(), QString::fromUtf8(c.msg));
    }
}

TEST_F(MessageRoutesTest, KeepsEachFeedbackAndPrintsItOnOneLine)
{
    struct Case
    {
        QString content;
        QString token;
        int success;
        QString line;
    };
    // A known user's feedback is printed with the account, a guest's with the guest label, and a
    // newline is written as backslash-n so each feedback stays on one console line. Whitespace
    // only, or one character over kLongestContent, is refused and prints nothing.
    for (const Case& c : {Case{QStringLiteral("希望多一些京东商品"), kDemo, 1,
                               QStringLiteral("feedback from 13800138000: 希望多一些京东商品")},
                          Case{QStringLiteral("第一行\n第二行"), QString(), 1,
                               QStringLiteral("feedback from a guest: 第一行\\n第二行")},
                          Case{QStringLiteral(" \n "), kDemo, 0, QString()},
                          Case{QString(FeedbackRoutes::kLongestContent + 1, u'长'), kDemo, 0, QString()}}) {
        SCOPED_TRACE(c.line.toStdString());
        // Cleared for each case so it holds only the lines that case's request printed.
        consoleLines.clear();
        const QJsonObject reply =
            client().postSigned(kFeedback, {{"content", c.content}, {"token", c.token}}).json();
        EXPECT_EQ(reply[QStringLiteral("success")], c.success);
        EXPECT_EQ(consoleLines, c.line.isEmpty() ? QStringList() : QStringList{c.line});
    }
    // Only the two accepted feedbacks are stored.
    EXPECT_EQ(FeedbackBox(server().context().database().handle()).count(), 2);
}
