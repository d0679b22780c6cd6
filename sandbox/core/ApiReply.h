#pragma once

#include "sandbox/core/HttpAnswer.h"
#include "sandbox/core/SuccessType.h"

#include <QJsonValue>
#include <QString>

// A handler's answer: a JSON envelope that is a success or a refusal, or a web page. The router
// decides the JSON type of "success" when it turns the reply into an HTTP answer.
class ApiReply
{
public:
    static ApiReply success(const QJsonValue& data, const QString& msg = {});
    static ApiReply refusal(const QString& msg);
    static ApiReply page(const QString& html);

    ApiReply& withHeader(const QByteArray& name, const QByteArray& value);

    bool isRefusal() const { return kind_ == Kind::Refusal; }
    const QString& msg() const { return text_; }
    HttpAnswer toHttp(SuccessType type) const;

private:
    enum class Kind { Success, Refusal, Page };
    ApiReply(Kind kind, QJsonValue data, QString text);

    Kind kind_;
    QJsonValue data_;
    QString text_;
    QList<QPair<QByteArray, QByteArray>> headers_;
};
