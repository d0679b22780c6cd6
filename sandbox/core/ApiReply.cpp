#include "sandbox/core/ApiReply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QJsonValue successValue(bool success, SuccessType type)
{
    const int number = success ? 1 : 0;
    return type == SuccessType::Text ? QJsonValue(QString::number(number)) : QJsonValue(number);
}

// A value written alone, as it would be written inside an object: the one-element array's brackets
// come off.
QByteArray written(const QJsonValue& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}
} // namespace

ApiReply::ApiReply(Kind kind, QJsonValue data, QString text)
    : kind_(kind), data_(std::move(data)), text_(std::move(text))
{
}

ApiReply ApiReply::success(const QJsonValue& data, const QString& msg)
{
    return ApiReply(Kind::Success, data, msg);
}

ApiReply ApiReply::writtenSuccess(const QByteArray& dataJson)
{
    ApiReply reply(Kind::Success, QJsonValue(), QString());
    reply.dataJson_ = dataJson;
    return reply;
}

ApiReply ApiReply::refusal(const QString& msg)
{
    return ApiReply(Kind::Refusal, QJsonArray(), msg);
}

ApiReply ApiReply::page(const QString& html)
{
    return ApiReply(Kind::Page, QJsonValue(), html);
}

ApiReply ApiReply::seeOther(const QString& location)
{
    return ApiReply(Kind::SeeOther, QJsonValue(), location);
}

ApiReply& ApiReply::withHeader(const QByteArray& name, const QByteArray& value)
{
    headers_.append({name, value});
    return *this;
}

// The keys are written in their sorted order, "data" first, so its text goes in right after the
// opening brace of the rest. A list's page is tens of kilobytes: it is copied once, as a block.
QByteArray ApiReply::envelope(SuccessType type) const
{
    const QByteArray rest =
        QJsonDocument(QJsonObject{{QStringLiteral("success"), successValue(kind_ == Kind::Success, type)},
                                  {QStringLiteral("msg"), text_}})
            .toJson(QJsonDocument::Compact);
    // As in a JSON object, an undefined value leaves its key out.
    if (dataJson_.isNull() && data_.isUndefined())
        return rest;
    const QByteArray data = dataJson_.isNull() ? written(data_) : dataJson_;
    const QByteArrayView key = "{\"data\":";
    QByteArray body;
    body.reserve(key.size() + data.size() + rest.size());
    body.append(key).append(data).append(',').append(QByteArrayView(rest).sliced(1));
    return body;
}

HttpAnswer ApiReply::toHttp(SuccessType type) const
{
    if (kind_ == Kind::SeeOther) {
        HttpAnswer answer = HttpAnswer::refusal(303);
        answer.headers = headers_;
        answer.headers.append({QByteArrayLiteral("Location"), text_.toUtf8()});
        return answer;
    }
    HttpAnswer answer = kind_ == Kind::Page ? HttpAnswer::html(text_)
                                            : HttpAnswer{200, kJsonContentType, envelope(type), {}, {}};
    answer.headers = headers_;
    return answer;
}
