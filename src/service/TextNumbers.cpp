/*
 * Parses numbers from the start of service texts. Anchored regular expressions capture the leading
 * number, which is then converted, saturating on overflow rather than failing; the clamp helpers
 * narrow doubles and 64-bit values the same way.
 */
#include "service/TextNumbers.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace TextNumbers {

namespace {
QStringView leadingMatch(QStringView text, const QRegularExpression& pattern)
{
    const QRegularExpressionMatch match = pattern.match(text);
    // No match gives a null view, which every caller reads as 0 or false.
    return match.hasMatch() ? match.capturedView(1) : QStringView();
}
} // namespace

qint64 integerValue(QStringView text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*([+-]?[0-9]+))"));
    const QStringView number = leadingMatch(text, pattern);
    if (number.isEmpty())
        return 0;
    bool ok = false;
    const qint64 value = number.toLongLong(&ok);
    if (ok)
        return value;
    // With too many digits for qint64, toLongLong fails and the sign picks the end to saturate to,
    // e.g. "99999999999999999999" gives the maximum.
    return number.startsWith(u'-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

int intValue(QStringView text)
{
    return clampToInt(integerValue(text));
}

double doubleValue(QStringView text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?))"));
    return leadingMatch(text, pattern).toDouble();
}

bool boolValue(QStringView text)
{
    // Zeros after the sign are skipped, so "007" is true, while "000" and "0.5" are false.
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*[+-]?0*([YyTt1-9]))"));
    return !leadingMatch(text, pattern).isEmpty();
}

qint64 clampToInteger(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is the first double beyond the range.
    if (value >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    // Truncates toward zero, so 2.9 gives 2 and -2.9 gives -2.
    return static_cast<qint64>(value);
}

int clampToInt(qint64 value)
{
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace TextNumbers
