#pragma once

#include <QNetworkCookieJar>

// The cookies of the app's HTTP requests, kept for the life of the process and shared by every
// HttpClient. Each cookie a reply sets is reported, an expired one included (that is how a site
// removes one), so that the web engine can keep the same sessions.
class CookieJar : public QNetworkCookieJar
{
    Q_OBJECT

public:
    using QNetworkCookieJar::QNetworkCookieJar;

    // The jar of HttpClient's shared network manager.
    static CookieJar& shared();

    using QNetworkCookieJar::allCookies;
    bool insertCookie(const QNetworkCookie& cookie) override;

Q_SIGNALS:
    void cookieSet(const QNetworkCookie& cookie);
};
