/*
 * Issues self-contained signed tokens. The grant object, with its kind and expiry added, becomes
 * compact JSON in URL-safe base64, followed by a dot and an HMAC-SHA256 of that text. read
 * reverses the steps and looks at the content only after the signature matches. The key is random
 * per process, so no grant reads back after a restart.
 */
#include "sandbox/social/SocialGrants.h"

#include "platform/foundation/Clock.h"

#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace SocialGrants {

namespace {
const QString kKind = QStringLiteral("kind");
const QString kExpires = QStringLiteral("exp");
constexpr auto kEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

const QByteArray& key()
{
    // Made once, on first use, from 32 bytes (eight 32-bit words) of system randomness.
    static const QByteArray bytes = [] {
        quint32 words[8];
        QRandomGenerator::system()->fillRange(words);
        return QByteArray(reinterpret_cast<const char*>(words), sizeof(words));
    }();
    return bytes;
}

QByteArray signatureOf(const QByteArray& payload)
{
    return QMessageAuthenticationCode::hash(payload, key(), QCryptographicHash::Sha256).toBase64(kEncoding);
}

qint64 nowSeconds()
{
    return Clock::current().nowMs() / 1000;
}
} // namespace

QString issue(const QString& kind, QJsonObject grant, qint64 lifetimeSeconds)
{
    grant.insert(kKind, kind);
    grant.insert(kExpires, nowSeconds() + lifetimeSeconds);
    const QByteArray payload = QJsonDocument(grant).toJson(QJsonDocument::Compact).toBase64(kEncoding);
    // The result reads "payload.signature". URL-safe base64 has no '.', so the first dot always
    // splits the two parts.
    return QString::fromLatin1(payload + '.' + signatureOf(payload));
}

std::optional<QJsonObject> read(const QString& kind, const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    const qsizetype dot = bytes.indexOf('.');
    // dot <= 0 rejects both a text with no dot and one with an empty payload.
    if (dot <= 0)
        return std::nullopt;
    const QByteArray payload = bytes.left(dot);
    if (signatureOf(payload) != bytes.mid(dot + 1))
        return std::nullopt;
    const QJsonObject grant = QJsonDocument::fromJson(QByteArray::fromBase64(payload, kEncoding)).object();
    // A grant whose exp equals now still reads; one second later it does not.
    if (grant.value(kKind).toString() != kind || grant.value(kExpires).toInteger() < nowSeconds())
        return std::nullopt;
    return grant;
}

} // namespace SocialGrants
