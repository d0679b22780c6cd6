#include "platform/ui/WebCookies.h"

#include "platform/net/CookieJar.h"
#include "platform/ui/WebEngineBackend.h"

#include <QNetworkCookie>
#include <QPointer>

namespace {
// The jar keeps a cookie set without a domain under its host, with no leading dot: such a cookie
// belongs to that host alone, as the engine keeps one it was given without a domain.
void give(WebEngineBackend& engine, QNetworkCookie cookie)
{
    QString host = cookie.domain();
    if (host.startsWith(u'.'))
        host.remove(0, 1);
    else
        cookie.setDomain(QString());
    QUrl origin;
    origin.setScheme(cookie.isSecure() ? QStringLiteral("https") : QStringLiteral("http"));
    origin.setHost(host);
    origin.setPath(cookie.path().isEmpty() ? QStringLiteral("/") : cookie.path());
    engine.setCookie(cookie, origin);
}
} // namespace

void WebCookies::shareWithWebEngine(WebEngineBackend& engine)
{
    static QPointer<CookieJar> sharedJar;
    CookieJar& jar = CookieJar::shared();
    if (sharedJar == &jar)
        return;
    sharedJar = &jar;
    for (const QNetworkCookie& cookie : jar.allCookies())
        give(engine, cookie);
    QObject::connect(&jar, &CookieJar::cookieSet, &jar,
                     [&engine](const QNetworkCookie& cookie) { give(engine, cookie); });
}
