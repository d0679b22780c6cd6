/*
 * Builds HttpAnswer values for each kind of body and writes their status line and header fields.
 * The factories fill status, content type, body, extra headers and body file in field order. A
 * file answer has an empty body and carries only its path, for the sender to stream. head() takes
 * the body length from its caller, because for a file that length comes from disk.
 */
#include "sandbox/core/HttpAnswer.h"

#include <QJsonDocument>
#include <QJsonObject>

HttpAnswer HttpAnswer::json(const QJsonObject& object)
{
    // Always status 200; API refusals go out as 200 with a JSON body.
    return {200, kJsonContentType, QJsonDocument(object).toJson(QJsonDocument::Compact), {}, {}};
}

HttpAnswer HttpAnswer::html(const QString& page, int status)
{
    return {status, kHtmlContentType, page.toUtf8(), {}, {}};
}

HttpAnswer HttpAnswer::png(const QByteArray& bytes)
{
    return {200, kPngContentType, bytes, {}, {}};
}

HttpAnswer HttpAnswer::file(const QString& path, const QByteArray& contentType)
{
    // The body stays empty, and send() measures the file to give head() its length.
    return {200, contentType, {}, {}, path};
}

HttpAnswer HttpAnswer::notFound()
{
    return html(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>404</title></head>"
                               "<body><h1>404 Not Found</h1></body></html>"),
                404);
}

HttpAnswer HttpAnswer::refusal(int status)
{
    // Example: 413 gives the title "413 Payload Too Large"; a status not in reasonOf gives "…
    // Status".
    const QString title = QStringLiteral("%1 %2").arg(status).arg(QLatin1String(reasonOf(status)));
    HttpAnswer answer =
        html(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                            "<body><h1>%1</h1></body></html>")
                 .arg(title),
             status);
    // The sandbox is short of room for the while: the client may send the same again.
    if (status == 503)
        answer.headers.append({"Retry-After", QByteArray::number(kRetryAfterSeconds)});
    return answer;
}

const char* HttpAnswer::reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 408:
        return "Request Timeout";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    default:
        // Any status outside the list still gets a non-empty reason phrase, so the status line
        // stays well formed.
        return "Status";
    }
}

QByteArray HttpAnswer::head(qint64 bodyLength, const char* connection) const
{
    // Content-Length comes from bodyLength, not body.size(), because a file answer's body is
    // empty. The extra headers follow the standard ones, a null connection leaves out the
    // Connection field, and the closing blank line ends the head.
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) +
                       "\r\nContent-Type: " + contentType +
                       "\r\nContent-Length: " + QByteArray::number(bodyLength) + "\r\n";
    for (const auto& [name, value] : headers)
        bytes += name + ": " + value + "\r\n";
    if (connection)
        bytes += QByteArray("Connection: ") + connection + "\r\n";
    return bytes + "\r\n";
}
