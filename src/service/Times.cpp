/*
 * Builds request signatures. fieldText turns each field into a key-plus-text piece; the pieces are
 * sorted, joined, wrapped in the salt and hashed with MD5. signedFields adds the current time
 * before signing, so the time is part of the signature. The other functions are helpers for
 * timestamps, success checks, percent-escaping and JSON text.
 */
#include "service/Times.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/Log.h"
#include "service/JsonValue.h"
#include "service/ServiceConfig.h"
#include "service/SigningLog.h"
#include "service/TextNumbers.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace Times {

QString GetNowTimes()
{
    const double seconds = static_cast<double>(Clock::current().nowMs()) / 1000.0;
    // Rounds to the nearest second rather than truncating, so 1699999999.6 seconds gives
    // "1700000000".
    const QString text = QString::number(std::llround(seconds));
    if (Log::enabled())
        Log::write(QStringLiteral("time is %1").arg(text));
    return text;
}

QString md5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString fieldText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // Whole finite numbers below 9e15 print without a fraction, e.g. 3.0 gives "3", and the
        // bound keeps the qint64 cast exact. Other numbers use the shortest round-trip form, e.g.
        // 0.1 gives "0.1".
        if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 9.0e15)
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    default:
        // Texts and every other type use QVariant's own string conversion.
        return value.toString();
    }
}

QString GetSignString(const QStringList& pieces)
{
    return GetSignString(pieces, kSignSalt());
}

QString GetSignString(const QStringList& pieces, const QString& salt)
{
    QStringList sorted = pieces;
    // Plain UTF-16 comparison of whole pieces, so "p10" sorts before "p2" and "Type4" before "time".
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    if (Log::enabled())
        Log::write(QStringLiteral("signing (%1)").arg(SigningLog::describe(sorted)));
    // The pieces are joined with no separator and the salt goes on both ends. For example, with
    // salt S, pieces {"time5", "p2"} sort to {"p2", "time5"} and hash "Sp2time5S".
    return md5(salt + sorted.join(QString()) + salt);
}

QString getSignStringWithDictionary(const QVariantMap& fields)
{
    QStringList pieces;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        pieces.append(it.key() + fieldText(it.value()));
    return GetSignString(pieces);
}

QString GetNowTimesWithMD5()
{
    return GetSignString({QStringLiteral("time") + GetNowTimes()});
}

QVariantMap GetParamDic()
{
    return signedFields({});
}

QVariantMap signedFields(QVariantMap fields)
{
    // Any sign already present is dropped first, so it is never signed over itself.
    fields.remove(QStringLiteral("sign"));
    // The time is inserted before sign is computed, so it is one of the signed pieces; a time
    // given by the caller is replaced.
    fields.insert(QStringLiteral("time"), GetNowTimes());
    fields.insert(QStringLiteral("sign"), getSignStringWithDictionary(fields));
    return fields;
}

bool checkIsSuccess(const JsonValue& value, const QString& element)
{
    return value.describe() == element;
}

QString encodeToPercentEscapeString(const QString& text)
{
    // Characters outside ASCII go through UTF-8 first, and a space becomes %20.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral(":/?#@!$&'()*+,;=")));
}

QString getTimeStr(const QString& seconds)
{
    const double value = TextNumbers::doubleValue(seconds);
    // Converts the seconds to milliseconds with saturation, e.g. "1700000000" gives 1700000000000
    // ms, shown in local time.
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(TextNumbers::clampToInteger(value * 1000.0));
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

std::optional<QString> getStringFromJOSNData(const JsonValue& object)
{
    if (object.isObject())
        return QString::fromUtf8(QJsonDocument(object.raw().toObject()).toJson(QJsonDocument::Indented));
    if (object.isList())
        return QString::fromUtf8(QJsonDocument(object.raw().toArray()).toJson(QJsonDocument::Indented));
    return std::nullopt;
}

} // namespace Times
