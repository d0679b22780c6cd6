/*
 * Checks that every way of building a reply envelope ends as an HTTP answer whose body is, byte
 * for byte, the compact JSON document of an object with success, msg and data, sent with status
 * 200 and the JSON content type. Each case pairs an ApiReply built by success, writtenSuccess or
 * refusal with the SuccessType given to toHttp, which decides whether success is written as the
 * number 1 or the text "1". The expected bodies come from QJsonDocument, so key order, escaping
 * and number format must match it exactly.
 */
#include "sandbox/core/ApiReply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {
// The envelope as a JSON document writes it, the form the app has always been sent.
QByteArray documentOf(const QJsonValue& success, const QString& msg, const QJsonValue& data)
{
    // QJsonObject keeps its keys sorted, so the written order is data, msg, success, whatever
    // order they are listed in here.
    return QJsonDocument(QJsonObject{{QStringLiteral("success"), success},
                                     {QStringLiteral("msg"), msg},
                                     {QStringLiteral("data"), data}})
        .toJson(QJsonDocument::Compact);
}

// Rows serialised ahead of time, as writtenSuccess receives them; the cases expect them back
// unchanged, just as if they had been passed as values.
QByteArray written(const QJsonArray& rows)
{
    return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}
} // namespace

TEST(ApiReply, EnvelopesAreWrittenAsTheirJsonDocuments)
{
    // Quotes, a newline, a backslash, non-ASCII text, an integer and a fraction make the
    // comparison cover both escaping and number formatting.
    const QJsonArray rows{QJsonObject{{QStringLiteral("goods_title"), QStringLiteral("纯棉\"T恤\"\n\\")},
                                      {QStringLiteral("is_mylike"), 1},
                                      {QStringLiteral("returnbl"), 2.5}},
                          QJsonObject{{QStringLiteral("id"), QStringLiteral("10002")}}};
    struct Case
    {
        const char* what;
        ApiReply reply;
        SuccessType type;
        QByteArray expected;
    };
    for (const Case& c : {
             Case{"rows", ApiReply::success(rows), SuccessType::Number, documentOf(1, QString(), rows)},
             Case{"written rows", ApiReply::writtenSuccess(written(rows)), SuccessType::Number,
                  documentOf(1, QString(), rows)},
             Case{"no written rows", ApiReply::writtenSuccess(written({})), SuccessType::Text,
                  documentOf(QStringLiteral("1"), QString(), QJsonArray())},
             Case{"text data", ApiReply::success(QStringLiteral("ok\t"), QStringLiteral("已\"保存\"")),
                  SuccessType::Text,
                  documentOf(QStringLiteral("1"), QStringLiteral("已\"保存\""), QStringLiteral("ok\t"))},
             Case{"number data", ApiReply::success(12.75), SuccessType::Number,
                  documentOf(1, QString(), 12.75)},
             Case{"object data",
                  ApiReply::success(QJsonObject{{QStringLiteral("token"), QStringLiteral("t")}}),
                  SuccessType::Number,
                  documentOf(1, QString(), QJsonObject{{QStringLiteral("token"), QStringLiteral("t")}})},
             Case{"undefined data", ApiReply::success(QJsonValue::Undefined), SuccessType::Number,
                  documentOf(1, QString(), QJsonValue::Undefined)},
             Case{"refusal", ApiReply::refusal(QStringLiteral("签名错误")), SuccessType::Number,
                  documentOf(0, QStringLiteral("签名错误"), QJsonArray())},
         }) {
        SCOPED_TRACE(c.what);
        const HttpAnswer answer = c.reply.toHttp(c.type);
        EXPECT_EQ(answer.body, c.expected);
        EXPECT_EQ(answer.contentType, QByteArray(kJsonContentType));
        EXPECT_EQ(answer.status, 200);
    }
}
