#pragma once

#include <QString>
#include <QUrl>
#include <memory>

class WebView;

// The service's hidden session page, which tells the service's web pages the current login token.
// Start-up, every new tab shell, a login from a web page and the logout open it; nobody shows it.
class SessionPage
{
public:
    static constexpr int kTimeoutMs = 60000;

    static QUrl address(const QString& token);
    // A web view that is never shown, loading the page for the token.
    static std::unique_ptr<WebView> open(const QString& token);
};
