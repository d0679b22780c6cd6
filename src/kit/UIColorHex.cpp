#include "kit/UIColorHex.h"

#include <algorithm>

namespace UIColor {

namespace {
constexpr int kDigits = 6;

// The six digits, or a null text when the text is not of an accepted form.
QString hexDigits(const QString& text)
{
    QString digits = text.trimmed().toUpper();
    if (digits.startsWith(QLatin1String("0X")))
        digits.remove(0, 2);
    if (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    const bool hex = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    });
    return digits.size() == kDigits && hex ? digits : QString();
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
    const auto component = [&digits](int index) { return digits.mid(index * 2, 2).toInt(nullptr, 16); };
    QColor color(component(0), component(1), component(2));
    color.setAlphaF(static_cast<float>(std::clamp<qreal>(alpha, 0.0, 1.0)));
    return color;
}

} // namespace UIColor
