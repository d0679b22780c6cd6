/*
 * Parses the text strictly as a URL and accepts it only when valid, http or https in any case, and
 * with a host.
 */
#include "catalogue/ScannedText.h"

#include <QUrl>

bool ScannedText::isWebAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}
