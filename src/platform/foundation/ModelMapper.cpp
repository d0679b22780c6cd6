/*
 * Reads loosely typed JSON values as text, integer, real, boolean or text list. Strings, numbers
 * and booleans convert into one another. Any other value type gives the empty or zero result. No
 * conversion reports an error; bad input reads as 0 or "".
 */
#include "platform/foundation/ModelMapper.h"

#include <QLocale>
#include <cmath>

namespace {
// 2^53: beyond it a double no longer holds every whole number.
constexpr double kExactWholeNumbers = 9007199254740992.0;

QString numberText(double number)
{
    // Whole numbers below 2^53 print without a fraction, so 3.0 becomes "3". Others use the
    // shortest round-tripping form, so 0.1 stays "0.1".
    if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < kExactWholeNumbers)
        return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

// Truncates toward zero and saturates instead of overflowing; NaN is 0.
qint64 wholeNumber(double number)
{
    if (std::isnan(number))
        return 0;
    // 2^63 is the first double beyond the range.
    if (number >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (number <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    // The cast truncates toward zero. Example: -2.9 becomes -2.
    return static_cast<qint64>(number);
}

// A text that is no number (after trimming) reads as 0.
double realFromText(const QString& text)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    // Example: "abc" or "" becomes 0.0.
    return ok ? number : 0.0;
}

qint64 integerFromText(const QString& text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    // An integer parse is tried first. "12.7" fails it and becomes 12.7, then 12. Text too large
    // for qint64 fails too, is read as a double and saturates.
    return ok ? number : wholeNumber(realFromText(text));
}
} // namespace

QString ModelMapper::text(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return numberText(value.toDouble());
    case QJsonValue::Bool:
        // Booleans read as "1" and "0", matching integer() and real().
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        // Null, undefined, arrays and objects all give an empty string.
        return QString();
    }
}

qint64 ModelMapper::integer(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return integerFromText(value.toString());
    case QJsonValue::Double:
        return wholeNumber(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    default:
        return 0;
    }
}

double ModelMapper::real(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return realFromText(value.toString());
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::Bool:
        return value.toBool() ? 1.0 : 0.0;
    default:
        return 0.0;
    }
}

bool ModelMapper::boolean(const QJsonValue& value)
{
    if (value.isString()) {
        const QString word = value.toString().trimmed().toLower();
        // "TRUE " and "yes" are true. Other words such as "no" or "false" fall through to real()
        // and read as 0, so they are false, while "2" is true.
        if (word == QStringLiteral("true") || word == QStringLiteral("yes"))
            return true;
    }
    return real(value) != 0.0;
}

QStringList ModelMapper::texts(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& element : value.toArray()) {
        // Null, array and object elements are skipped, not turned into empty strings. A value that
        // is not an array gives an empty list.
        if (element.isString() || element.isDouble() || element.isBool())
            list.append(text(element));
    }
    return list;
}
