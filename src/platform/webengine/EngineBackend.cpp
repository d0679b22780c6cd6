#include "platform/webengine/EngineBackend.h"

#include "platform/webengine/EngineWebPage.h"

#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

std::unique_ptr<WebPageBackend> EngineBackend::createPage(WebPageDelegate* delegate)
{
    return std::make_unique<EngineWebPage>(delegate);
}

void EngineBackend::setCookie(const QNetworkCookie& cookie, const QUrl& origin)
{
    QWebEngineProfile::defaultProfile()->cookieStore()->setCookie(cookie, origin);
}
