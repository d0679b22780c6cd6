/*
 * Carries one request's pieces to a handler. It also decodes form bodies and looks up single query
 * items and cookies by name.
 */
#include "sandbox/core/ApiRequest.h"

ApiRequest::ApiRequest(RequestKey key, QUrlQuery query, QMap<QString, QString> fields,
                       QByteArray cookieHeader, SandboxContext& context)
    : key_(std::move(key)), query_(std::move(query)), fields_(std::move(fields)),
      cookieHeader_(std::move(cookieHeader)), context_(context)
{
}

QMap<QString, QString> ApiRequest::formFields(const QByteArray& body)
{
    QByteArray text = body;
    // A literal plus is turned into an escaped space before decoding. An encoded "%2B" is left
    // alone, so it still decodes to a plus.
    text.replace('+', "%20");
    QMap<QString, QString> fields;
    const QUrlQuery query(QString::fromUtf8(text));
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
        fields.insert(name, value);
    return fields;
}

QString ApiRequest::queryItem(const QString& name) const
{
    // Fully decoded; QUrlQuery returns the first value of a repeated name, and an empty string
    // when the name is absent.
    return query_.queryItemValue(name, QUrl::FullyDecoded);
}

QString ApiRequest::cookie(const QString& name) const
{
    for (const QByteArray& pair : cookieHeader_.split(';')) {
        const QByteArray trimmed = pair.trimmed();
        const qsizetype equals = trimmed.indexOf('=');
        // The first pair whose name matches exactly wins. Pairs without "=" or with an empty name
        // are skipped. The value is returned as written, without URL decoding.
        if (equals > 0 && trimmed.left(equals) == name.toUtf8())
            return QString::fromUtf8(trimmed.mid(equals + 1));
    }
    return {};
}
