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

// This engine reports no end of its cache clearing: once asked, later loads no longer find the old
// entries, which is all the caller waits for.
void EngineBackend::clearCaches(std::function<void()> done)
{
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    profile->clearHttpCache();
    profile->clearAllVisitedLinks();
    if (done)
        done();
}
