#pragma once

#include <QString>
#include <QUrl>

// The service's hidden session page, which tells the service's web pages the current login token.
// Start-up, every new tab shell, a login from a web page and the logout open it; nobody shows it. It
// is fetched over HTTP, so no web engine starts for it: the session cookie it sets reaches the web
// pages through the shared cookies.
class SessionPage
{
public:
    static constexpr int kTimeoutMs = 60000;

    static QUrl address(const QString& token);
    static void open(const QString& token);
};
