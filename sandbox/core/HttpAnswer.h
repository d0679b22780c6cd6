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
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    static HttpAnswer json(const QJsonObject& object);
    static HttpAnswer html(const QString& page, int status = 200);
    static HttpAnswer png(const QByteArray& bytes);
    static HttpAnswer notFound();
    // A short page that names the status, for requests refused before they reach a route.
    static HttpAnswer refusal(int status);
    static const char* reasonOf(int status);
};
