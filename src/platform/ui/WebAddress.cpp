/*
 * Checks that an address is http or https with a host, and whether addresses share an origin:
 * scheme and host compared case-insensitively, an absent port counting as the scheme's default.
 */
#include "platform/ui/WebAddress.h"

#include <algorithm>

namespace {
const QString kHttp = QStringLiteral("http");
const QString kHttps = QStringLiteral("https");

int portOf(const QUrl& url)
{
    return url.port(url.scheme() == kHttps ? 443 : 80);
}
} // namespace

bool WebAddress::isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == kHttp || scheme == kHttps) && !url.host().isEmpty();
}

bool WebAddress::sameOrigin(const QUrl& a, const QUrl& b)
{
    return isWebAddress(a) && isWebAddress(b) && a.scheme().toLower() == b.scheme().toLower() &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && portOf(a) == portOf(b);
}

bool WebAddress::isOnOrigin(const QUrl& url, const QList<QUrl>& origins)
{
    // Stops at the first matching origin; an empty list gives false.
    return std::any_of(origins.begin(), origins.end(),
                       [&url](const QUrl& origin) { return sameOrigin(url, origin); });
}
