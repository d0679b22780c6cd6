/*
 * Decides whether contact addresses may be opened. A web address must parse under QUrl strict
 * mode, with an http or https scheme and a host. A phone number must match the pattern and have a
 * bounded digit count.
 */
#include "account/ContactAddress.h"

#include <QRegularExpression>
#include <QUrl>

namespace ContactAddress {

bool isWebAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool isPhoneNumber(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\+?[0-9]+([ -][0-9]+)*$"));
    const qsizetype digits = std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
    // The digit count bounds the length: "+86 571 8888 6666" has 13 digits and passes, while "12"
    // fails.
    return digits >= 3 && digits <= 20 && pattern.match(text).hasMatch();
}

} // namespace ContactAddress
