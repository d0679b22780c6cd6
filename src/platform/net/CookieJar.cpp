/*
 * Reports every cookie offered to the jar, whether or not the base jar kept it.
 */
#include "platform/net/CookieJar.h"

#include "platform/net/HttpClient.h"

#include <QNetworkAccessManager>

CookieJar& CookieJar::shared()
{
    return *qobject_cast<CookieJar*>(HttpClient::sharedManager().cookieJar());
}

bool CookieJar::insertCookie(const QNetworkCookie& cookie)
{
    const bool kept = QNetworkCookieJar::insertCookie(cookie);
    Q_EMIT cookieSet(cookie);
    return kept;
}
