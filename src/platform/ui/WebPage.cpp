#include "platform/ui/WebPage.h"

#include "platform/foundation/Log.h"

#include <QWebEngineSettings>

// A document that is not a web page (an inline one, say) must not read local files or reach out to
// remote addresses either.
WebPage::WebPage(QObject* parent) : QWebEnginePage(parent)
{
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
}

void WebPage::javaScriptAlert(const QUrl&, const QString& message)
{
    if (alertHandler_)
        alertHandler_(message);
    else
        Log::write(QStringLiteral("page alert: %1").arg(message));
}

// A confirm() would need an answer before the script goes on; the page gets "cancel" at once.
bool WebPage::javaScriptConfirm(const QUrl&, const QString& message)
{
    Log::write(QStringLiteral("page confirm answered no: %1").arg(message));
    return false;
}

bool WebPage::javaScriptPrompt(const QUrl&, const QString& message, const QString&, QString*)
{
    Log::write(QStringLiteral("page prompt answered no: %1").arg(message));
    return false;
}

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line,
                                       const QString& source)
{
    Log::write(QStringLiteral("js: %1 (%2:%3)").arg(message, source).arg(line));
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    return navigationHandler_ ? navigationHandler_(url, type, isMainFrame) : true;
}
