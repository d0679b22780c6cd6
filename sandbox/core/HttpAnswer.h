#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class QJsonObject;

inline constexpr auto kJsonContentType = "application/json; charset=utf-8";
inline constexpr auto kHtmlContentType = "text/html; charset=utf-8";
inline constexpr auto kPngContentType = "image/png";

// What goes back on the wire: status, content type, body and any further headers.
struct HttpAnswer
{
    // When a client refused for want of room may try again: room comes free as the bodies and
    // answers under way end, most within seconds and all within a body's time.
    static constexpr int kRetryAfterSeconds = 5;

    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    // A body kept on disk, sent from its file as the socket drains rather than read into memory.
    QString bodyFile;

    static HttpAnswer json(const QJsonObject& object);
    static HttpAnswer html(const QString& page, int status = 200);
    static HttpAnswer png(const QByteArray& bytes);
    static HttpAnswer file(const QString& path, const QByteArray& contentType);
    static HttpAnswer notFound();
    // A short page that names the status, for requests refused before they reach a route.
    static HttpAnswer refusal(int status);
    static const char* reasonOf(int status);

    // The status line and header fields, with the length of a body of that many bytes and, unless
    // null, a Connection field.
    QByteArray head(qint64 bodyLength, const char* connection) const;
};
