#include "sandbox/core/ApiReply.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
QJsonValue successValue(bool success, SuccessType type)
{
    const int number = success ? 1 : 0;
    return type == SuccessType::Text ? QJsonValue(QString::number(number)) : QJsonValue(number);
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

ApiReply ApiReply::refusal(const QString& msg)
{
    return ApiReply(Kind::Refusal, QJsonArray(), msg);
}

ApiReply ApiReply::page(const QString& html)
{
    return ApiReply(Kind::Page, QJsonValue(), html);
}

ApiReply& ApiReply::withHeader(const QByteArray& name, const QByteArray& value)
{
    headers_.append({name, value});
    return *this;
}

HttpAnswer ApiReply::toHttp(SuccessType type) const
{
    HttpAnswer answer =
        kind_ == Kind::Page
            ? HttpAnswer::html(text_)
            : HttpAnswer::json({{QStringLiteral("success"), successValue(kind_ == Kind::Success, type)},
                                {QStringLiteral("msg"), text_},
                                {QStringLiteral("data"), data_}});
    answer.headers = headers_;
    return answer;
}
