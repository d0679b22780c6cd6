/*
 * Judges "time" and "sign" independently and returns both statuses, so the verdict names every
 * failing field and not just the first.
 */
#include "sandbox/core/SignatureCheck.h"

#include "service/Times.h"

#include <QtNumeric>

namespace SignatureCheck {

namespace {
const QString kTime = QStringLiteral("time");
const QString kSign = QStringLiteral("sign");

// Missing when "time" is absent, Bad when it is not a whole number, otherwise Stale or Ok by its
// distance from nowMs.
SignatureVerdict::Status timeStatus(const QMap<QString, QString>& fields, qint64 nowMs)
{
    if (!fields.contains(kTime))
        return SignatureVerdict::Status::Missing;
    bool isNumber = false;
    const qint64 seconds = fields.value(kTime).toLongLong(&isNumber);
    if (!isNumber)
        return SignatureVerdict::Status::Bad;
    // Any 64-bit number may come in: one whose milliseconds overflow is far off anyway.
    qint64 ms = 0;
    qint64 offset = 0;
    // Example: seconds 1,700,000,000 against nowMs 1,700,000,700,000 gives an offset of 700,000
    // ms, beyond the 600,000 window, so Stale.
    if (qMulOverflow(seconds, qint64(1000), &ms) || qSubOverflow(nowMs, ms, &offset))
        return SignatureVerdict::Status::Stale;
    constexpr qint64 window = kTimeWindowSeconds * 1000;
    return offset < -window || offset > window ? SignatureVerdict::Status::Stale
                                               : SignatureVerdict::Status::Ok;
}

SignatureVerdict::Status signStatus(const QMap<QString, QString>& fields, const QString& salt)
{
    const QString sign = fields.value(kSign);
    // An empty "sign" counts as missing, the same as an absent one.
    if (sign.isEmpty())
        return SignatureVerdict::Status::Missing;
    QStringList pieces;
    // QMap iterates in key order, so {b:2, a:1, sign:x} gives the pieces "a1", "b2".
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (it.key() != kSign)
            pieces.append(it.key() + it.value());
    }
    return Times::GetSignString(pieces, salt) == sign ? SignatureVerdict::Status::Ok
                                                      : SignatureVerdict::Status::Bad;
}
} // namespace

SignatureVerdict check(const QMap<QString, QString>& fields, qint64 nowMs, const QString& salt)
{
    return {timeStatus(fields, nowMs), signStatus(fields, salt)};
}

} // namespace SignatureCheck
