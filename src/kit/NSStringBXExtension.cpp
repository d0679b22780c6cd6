/*
 * Checks phone and e-mail texts with whole-text regular expressions, reads birth date, age and sex
 * from identity numbers at fixed positions chosen by length, measures wrapped text, and formats
 * money and elapsed time. The identity readers share birthDigits, so the length rule for the date
 * sits in one place.
 */
#include "kit/NSStringBXExtension.h"

#include "platform/foundation/Clock.h"
#include "service/TextNumbers.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <array>
#include <cmath>

namespace NSString {

namespace {
bool matchesWhole(const QString& pattern, const QString& text)
{
    // anchoredPattern makes the expression cover the whole text, not just a part of it.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

// The birth date's digits: eight for both lengths, the older numbers' two-digit year put in the 1900s.
QString birthDigits(const QString& idCard)
{
    // Characters 6 to 11 of the short form hold the date without its century.
    if (idCard.size() == 15)
        return QStringLiteral("19") + idCard.mid(6, 6);
    if (idCard.size() == 18)
        return idCard.mid(6, 8);
    return {};
}

// Written from its decimal digits, so that amounts past a machine integer keep every digit.
QString groupedWhole(double whole)
{
    // "1234567" takes a comma at 4, then at 1, giving "1,234,567"; going right to left keeps the
    // earlier positions valid.
    QString digits = QString::number(whole, 'f', 0);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return digits;
}
} // namespace

bool isValidateMobile(const QString& text)
{
    return matchesWhole(QStringLiteral(R"(((13[0-9])|(15[^4,\D])|(17[0-9])|(18[0,0-9]))\d{8})"), text);
}

bool validateContainsSpace(const QString& text)
{
    return !text.contains(u' ');
}

bool validateEmail(const QString& text)
{
    return matchesWhole(QStringLiteral(R"([A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4})"), text);
}

QString ageFromIDCard(const QString& idCard, const QTimeZone& zone)
{
    const qint64 birthYear = TextNumbers::integerValue(birthDigits(idCard).left(4));
    const qint64 thisYear = Clock::current().now().toTimeZone(zone).date().year();
    const qint64 age = thisYear - birthYear;
    // The unsigned cast turns a negative age into a huge value, so one test rejects both ages
    // below zero and ages of 200 or more.
    if (static_cast<quint64>(age) >= 200)
        return QStringLiteral("未知");
    return QString::number(age);
}

QString birthdayFromIDCard(const QString& idCard)
{
    QString digits = birthDigits(idCard);
    if (digits.isEmpty())
        return QStringLiteral("未知");
    // The second insert at 7 falls after the month because the first dot has already shifted the
    // text by one.
    digits.insert(4, u'.');
    digits.insert(7, u'.');
    return digits;
}

QString sexFromIDCard(const QString& idCard)
{
    // The sequence digit sits at 14 in the short form and at 16 in the long one; an odd digit
    // reads as male.
    qsizetype at = -1;
    if (idCard.size() == 15)
        at = 14;
    else if (idCard.size() == 18)
        at = 16;
    if (at < 0)
        return {};
    return TextNumbers::integerValue(idCard.mid(at, 1)) % 2 ? QStringLiteral("男") : QStringLiteral("女");
}

QSizeF sizeWithFont(const QString& text, const QFont& font, QSizeF maxSize)
{
    const QSizeF size =
        QFontMetricsF(font).boundingRect(QRectF(QPointF(), maxSize), Qt::TextWordWrap, text).size();
    return size.boundedTo(maxSize);
}

QString stringWithMoneyAmount(double amount)
{
    // No amount at all reads as none, rather than as digits of whatever the machine makes of it.
    if (!std::isfinite(amount))
        return QStringLiteral("0.00");
    const double magnitude = std::fabs(amount);
    double whole = std::floor(magnitude);
    // Half a cent rounds up on the magnitude, so negative amounts round the same way; 2.999 gives
    // 100 cents, carried into "3.00".
    int cents = static_cast<int>(std::floor((magnitude - whole) * 100 + 0.5));
    if (cents >= 100) {
        whole += 1;
        cents -= 100;
    }
    const QString text = groupedWhole(whole) + QString::asprintf(".%02d", cents);
    return amount < 0 ? u'-' + text : text;
}

QString stringIntervalFrom(const QDateTime& from, const QDateTime& to)
{
    struct Unit
    {
        qint64 seconds;
        const char16_t* suffix;
    };
    // Largest unit first, so the first one that fits gives the biggest whole unit: 90000 seconds
    // read "1 天前".
    static constexpr std::array<Unit, 7> kUnits{{{31536000, u" 年前"},
                                                 {2592000, u" 个月前"},
                                                 {604800, u" 周前"},
                                                 {86400, u" 天前"},
                                                 {3600, u" 小时前"},
                                                 {60, u" 分钟前"},
                                                 {1, u" 秒前"}}};
    // A `to` before `from` gives negative seconds, which no unit matches, so it reads "刚刚" like a
    // gap under a second.
    const qint64 seconds = (to.toMSecsSinceEpoch() - from.toMSecsSinceEpoch()) / 1000;
    for (const Unit& unit : kUnits) {
        if (seconds >= unit.seconds)
            return QString::number(seconds / unit.seconds) + QString::fromUtf16(unit.suffix);
    }
    return QStringLiteral("刚刚");
}

} // namespace NSString
