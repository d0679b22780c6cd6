#include "kit/UIColorHex.h"

#include <algorithm>

namespace UIColor {

namespace {
constexpr int kDigits = 6;

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// The six characters after the prefix, or a null text when the text is not of an accepted form.
QString hexDigits(const QString& text)
{
    QString digits = text.trimmed().toUpper();
    if (digits.startsWith(QLatin1String("0X")))
        digits.remove(0, 2);
    if (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    return digits.size() == kDigits ? digits : QString();
}

// A pair is read up to its first character that is not a digit, so "F " is 15; -1 when the pair does
// not start with a digit.
int component(const QString& digits, int index)
{
    QStringView pair = QStringView(digits).mid(index * 2, 2);
    if (!isHexDigit(pair.front()))
        return -1;
    if (!isHexDigit(pair.back()))
        pair.chop(1);
    return pair.toInt(nullptr, 16);
}
} // namespace

QColor colorWithHexString(const QString& text)
{
    return colorWithHexString(text, 1.0);
}

QColor colorWithHexString(const QString& text, qreal alpha)
{
    const QString digits = hexDigits(text);
    if (digits.isNull())
        return QColor(Qt::transparent);
    const int red = component(digits, 0);
    const int green = component(digits, 1);
    const int blue = component(digits, 2);
    // A pair that starts with no digit reads as nothing at all: the clear colour.
    if (red < 0 || green < 0 || blue < 0)
        return QColor(Qt::transparent);
    QColor color(red, green, blue);
    color.setAlphaF(static_cast<float>(std::clamp<qreal>(alpha, 0.0, 1.0)));
    return color;
}

} // namespace UIColor
