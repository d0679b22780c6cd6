/*
 * Checks Times: the signature over sorted pieces wrapped in a salt, the signed body and its time
 * stamp, MD5, rounding of the clock to seconds, reply success checks, percent escaping, local time
 * text and JSON pretty printing. SetUp fixes the clock at 1700000000000 ms, so time stamps and
 * signatures are fixed. The expected hashes were computed outside the app.
 */
#include "service/Times.h"

#include "platform/foundation/Log.h"
#include "service/JsonValue.h"
#include "support/AppTest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <ctime>

namespace {
// Hashes computed outside the app (python3 hashlib) for the salt "kLq".
constexpr auto kTimeAndType5 = "9695c59cdc25fcf6ef9b9609321c7b3d";
// The signature of the time piece alone; GetParamDic and GetNowTimesWithMD5 must both produce it.
constexpr auto kTimeOnly = "8f9827a818ed888f193f3855b41371f8";

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
} // namespace

class TimesTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        clock().setNow(1700000000'000);
    }
};

TEST_F(TimesTest, SignatureSortsWholePiecesAndWrapsThemInTheSalt)
{
    struct Case
    {
        QStringList pieces;
        const char* salt;
        const char* sorted;
        const char* sign;
    };
    for (const Case& c : {
             // Pieces are sorted in code-unit order, so "Type4" comes before lower-case names and
             // "p10" before "p2". The log line shows each piece split as name=value, and the same
             // pieces give a different hash under another salt.
             Case{{"type5", "time1700000000"}, "kLq", "time=1700000000, type=5", kTimeAndType5},
             Case{{"p2", "time1700000000", "p10", "Type4"},
                  "kLq",
                  "Type=4, p=10, p=2, time=1700000000",
                  "3c80122210ab5e8ca47b1f85a6734c4c"},
             Case{{"time1700000000", "type5"},
                  "xyz",
                  "time=1700000000, type=5",
                  "a20d9818e1d05a4b386920bb8024a19b"},
         }) {
        SCOPED_TRACE(c.sorted);
        // The signature is compared as lower-case hex text.
        EXPECT_EQ(Times::GetSignString(c.pieces, text(c.salt)), text(c.sign));
        EXPECT_TRUE(logContains(QStringLiteral("signing (%1)").arg(text(c.sorted))));
    }
}

TEST_F(TimesTest, SigningWhileLoggingIsOffLogsNothingAndSignsAlike)
{
    // With logging off, signing must give the same body and signature. The one line expected
    // afterwards comes from the GetSignString call made once logging is back on.
    Log::setEnabled(false);
    const QVariantMap body = Times::signedFields({{QStringLiteral("type"), 5}});
    const QString sign = Times::GetSignString({QStringLiteral("p2"), QStringLiteral("p10")});
    Log::setEnabled(true);
    // The hash matches the one computed with "kLq", so signedFields uses that salt and the fixed
    // time.
    EXPECT_EQ(body.value(QStringLiteral("sign")).toString(), text(kTimeAndType5));
    EXPECT_EQ(sign, Times::GetSignString({QStringLiteral("p2"), QStringLiteral("p10")}));
    EXPECT_EQ(logLines().size(), 1);
}

TEST_F(TimesTest, Md5IsLowerCaseHexOfUtf8)
{
    EXPECT_EQ(Times::md5(QStringLiteral("123456")), QStringLiteral("e10adc3949ba59abbe56e057f20f883e"));
    EXPECT_EQ(Times::md5(QStringLiteral("中文")), QStringLiteral("a7bac2239fcdcb3a067903d8077c4a07"));
}

TEST_F(TimesTest, SignedBodyCarriesTheTimeItsSignatureCovers)
{
    const QVariantMap body = Times::signedFields({{QStringLiteral("type"), 5}});
    EXPECT_EQ(body.value(QStringLiteral("time")).toString(), QStringLiteral("1700000000"));
    EXPECT_EQ(body.value(QStringLiteral("sign")).toString(), text(kTimeAndType5));

    // With no fields the body holds only sign and time, in QVariantMap key order.
    const QVariantMap bare = Times::GetParamDic();
    EXPECT_EQ(bare.keys(), (QStringList{QStringLiteral("sign"), QStringLiteral("time")}));
    EXPECT_EQ(bare.value(QStringLiteral("sign")).toString(), text(kTimeOnly));
    EXPECT_EQ(Times::GetNowTimesWithMD5(), text(kTimeOnly));
}

TEST_F(TimesTest, TimeIsRoundedToTheNearestSecondAndLogged)
{
    // 499 ms rounds down and 500 ms rounds up, so the time is rounded half up to the second, not
    // truncated.
    clock().setNow(1700000000'499);
    EXPECT_EQ(Times::GetNowTimes(), QStringLiteral("1700000000"));
    clock().setNow(1700000000'500);
    EXPECT_EQ(Times::GetNowTimes(), QStringLiteral("1700000001"));
    EXPECT_TRUE(logContains(QStringLiteral("time is 1700000001")));
}

TEST_F(TimesTest, CheckIsSuccessComparesTheValueAsWritten)
{
    const JsonValue reply(QJsonObject{{"n1", 1}, {"t1", "1"}, {"n0", 0}, {"f", 1.5}, {"null", QJsonValue()}});
    struct Case
    {
        const char* key;
        const char* element;
        bool success;
    };
    // Comparison is on the value as text. Number 1 and text "1" both match "1", and 1.5 matches
    // "1.5". A missing member matches only "(null)", and a JSON null does not match "1".
    for (const Case& c : {Case{"n1", "1", true}, Case{"t1", "1", true}, Case{"n0", "1", false},
                          Case{"n0", "0", true}, Case{"f", "1.5", true}, Case{"missing", "1", false},
                          Case{"missing", "(null)", true}, Case{"null", "1", false}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Times::checkIsSuccess(reply[text(c.key)], text(c.element)), c.success);
    }
}

TEST_F(TimesTest, PercentEscapingKeepsReservedCharacters)
{
    // Characters with a role in URLs (":/?&=#") are kept, so the whole URL stays usable; the space
    // becomes %20.
    EXPECT_EQ(Times::encodeToPercentEscapeString(text("http://h.cn/up?a=1&b=x y#top")),
              QStringLiteral("http://h.cn/up?a=1&b=x%20y#top"));
    // Quote, angle brackets and "%" are escaped, and "中" becomes its UTF-8 bytes.
    EXPECT_EQ(Times::encodeToPercentEscapeString(text("q=中\"<>%")),
              QStringLiteral("q=%E4%B8%AD%22%3C%3E%25"));
}

TEST_F(TimesTest, TimeTextIsInTheDevicesZone)
{
    // TZ is saved here and restored with tzset afterwards, so the forced zone does not carry over
    // into later tests.
    const bool zoneWasSet = qEnvironmentVariableIsSet("TZ");
    const QByteArray savedZone = qgetenv("TZ");
    qputenv("TZ", "Asia/Shanghai");
    tzset();
    // That zone is UTC+8, so epoch zero shows as 08:00. Text that is not a number is read as zero.
    EXPECT_EQ(Times::getTimeStr(QStringLiteral("0")), QStringLiteral("1970-01-01 08:00:00"));
    EXPECT_EQ(Times::getTimeStr(QStringLiteral("1700000000")), QStringLiteral("2023-11-15 06:13:20"));
    EXPECT_EQ(Times::getTimeStr(QStringLiteral("not a number")), QStringLiteral("1970-01-01 08:00:00"));
    if (zoneWasSet)
        qputenv("TZ", savedZone);
    else
        qunsetenv("TZ");
    tzset();
}

TEST_F(TimesTest, JsonTextIsPrettyPrintedOnlyForContainers)
{
    const JsonValue reply(QJsonObject{{"data", QJsonArray{1, 2}}, {"msg", "好"}});
    // Only objects and arrays give text; a missing value or a plain string gives no value.
    const std::optional<QString> json = Times::getStringFromJOSNData(reply);
    ASSERT_TRUE(json.has_value());
    // The four-space indent shows the text is pretty-printed.
    EXPECT_TRUE(json->contains(QStringLiteral("\n    \"msg\": \"好\"")));
    // Parsing the text back gives the same JSON, so the non-ASCII message survives.
    EXPECT_EQ(JsonValue::fromJson(json->toUtf8()).raw(), reply.raw());
    EXPECT_FALSE(Times::getStringFromJOSNData(reply[QStringLiteral("missing")]).has_value());
    EXPECT_FALSE(Times::getStringFromJOSNData(reply[QStringLiteral("msg")]).has_value());
}
