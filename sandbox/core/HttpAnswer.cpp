#include "sandbox/core/HttpAnswer.h"

#include <QJsonDocument>
#include <QJsonObject>

HttpAnswer HttpAnswer::json(const QJsonObject& object)
{
    return {200, kJsonContentType, QJsonDocument(object).toJson(QJsonDocument::Compact), {}};
}

HttpAnswer HttpAnswer::html(const QString& page, int status)
{
    return {status, kHtmlContentType, page.toUtf8(), {}};
}

HttpAnswer HttpAnswer::png(const QByteArray& bytes)
{
    return {200, kPngContentType, bytes, {}};
}

HttpAnswer HttpAnswer::notFound()
{
    return html(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>404</title></head>"
                               "<body><h1>404 Not Found</h1></body></html>"),
                404);
}

HttpAnswer HttpAnswer::tooLarge()
{
    return html(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>413</title></head>"
                               "<body><h1>413 Request Entity Too Large</h1></body></html>"),
                413);
}
