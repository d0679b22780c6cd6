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
    // A success whose data is already written as compact JSON text, e.g. rows kept from an earlier
    // reply: it goes into the envelope as it is.
    static ApiReply writtenSuccess(const QByteArray& dataJson);
    static ApiReply refusal(const QString& msg);
    static ApiReply page(const QString& html);
    // Sends the browser on to the address (relative to the request's), so that what a reload or the
    // history brings back is that address, never the request that changed something.
    static ApiReply seeOther(const QString& location);

    ApiReply& withHeader(const QByteArray& name, const QByteArray& value);

    bool isRefusal() const { return kind_ == Kind::Refusal; }
    const QString& msg() const { return text_; }
    HttpAnswer toHttp(SuccessType type) const;

private:
    enum class Kind { Success, Refusal, Page, SeeOther };
    ApiReply(Kind kind, QJsonValue data, QString text);
    QByteArray envelope(SuccessType type) const;

    Kind kind_;
    QJsonValue data_;
    QByteArray dataJson_;
    QString text_;
    QList<QPair<QByteArray, QByteArray>> headers_;
};
