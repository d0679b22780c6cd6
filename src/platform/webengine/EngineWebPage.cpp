/*
 * Adapts a Qt WebEngine page to the app's page interface. Loading, going back and the other plain
 * calls pass straight to the engine's own methods or actions. Loading changes, title changes,
 * script dialogs, console lines and navigation requests go the other way, as calls on the
 * delegate. The delegate is called without a check, so a page needs one for as long as it can
 * report. publish() makes the page's web channel the first time it is called, registers each
 * object on it and adds a script that sets up the bridge when each document is created.
 */
#include "platform/webengine/EngineWebPage.h"

#include "platform/ui/WebPageDelegate.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

// A document that is not a web page (an inline one, say) must not read local files or reach out to
// remote addresses either.
EngineWebPage::EngineWebPage(WebPageDelegate* delegate) : delegate_(delegate)
{
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // Each load reports its status through this one signal; reportLoading turns it into the
    // delegate's own status.
    connect(this, &QWebEnginePage::loadingChanged, this, &EngineWebPage::reportLoading);
    connect(this, &QWebEnginePage::titleChanged, this,
            [this](const QString& title) { delegate_->pageTitleChanged(title); });
}

void EngineWebPage::load(const QUrl& url)
{
    QWebEnginePage::load(url);
}

void EngineWebPage::setHtml(const QString& html, const QUrl& baseUrl)
{
    QWebEnginePage::setHtml(html, baseUrl);
}

void EngineWebPage::reload()
{
    triggerAction(QWebEnginePage::Reload);
}

void EngineWebPage::stop()
{
    triggerAction(QWebEnginePage::Stop);
}

bool EngineWebPage::canGoBack() const
{
    return history()->canGoBack();
}

void EngineWebPage::goBack()
{
    triggerAction(QWebEnginePage::Back);
}

QUrl EngineWebPage::backUrl() const
{
    // An empty QUrl when nothing lies behind, so the history's back item is only read when there
    // is one.
    return history()->canGoBack() ? history()->backItem().url() : QUrl();
}

QUrl EngineWebPage::url() const
{
    return QWebEnginePage::url();
}

QString EngineWebPage::title() const
{
    return QWebEnginePage::title();
}

void EngineWebPage::runJavaScript(const QString& script, std::function<void(const QVariant&)> callback)
{
    // Without a callback the engine's overload that takes none is used, so an empty std::function
    // never reaches the engine.
    if (callback)
        QWebEnginePage::runJavaScript(script, std::move(callback));
    else
        QWebEnginePage::runJavaScript(script);
}

QPointF EngineWebPage::scrollPosition() const
{
    return QWebEnginePage::scrollPosition();
}

QSizeF EngineWebPage::contentsSize() const
{
    return QWebEnginePage::contentsSize();
}

void EngineWebPage::setBackgroundColor(const QColor& colour)
{
    QWebEnginePage::setBackgroundColor(colour);
}

QWidget* EngineWebPage::createView(QWidget* parent)
{
    auto* view = new QWebEngineView(parent);
    // The view shows this page instead of making its own, so whatever the page loads appears in
    // the widget handed back.
    view->setPage(this);
    return view;
}

void EngineWebPage::publish(QObject* object, const QString& name, const QString& body)
{
    // The channel is made once, as a child of the page, and every later object is registered on
    // the same one in the page's own script world.
    if (!channel_) {
        channel_ = new QWebChannel(this);
        setWebChannel(channel_, QWebEngineScript::MainWorld);
    }
    channel_->registerObject(name, object);

    QWebEngineScript injected;
    injected.setName(name);
    // Injected when each document is created, before the page's scripts run, and only into the
    // main frame.
    injected.setInjectionPoint(QWebEngineScript::DocumentCreation);
    injected.setWorldId(QWebEngineScript::MainWorld);
    injected.setRunsOnSubFrames(false);
    // The channel client and the body share one function, so the names they declare stay out of
    // the page's globals.
    injected.setSourceCode(QStringLiteral("(function () {\n") + channelClient() + body +
                           QStringLiteral("})();\n"));
    scripts().insert(injected);
}

QString EngineWebPage::channelClient()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    // Without the client the injected script holds only the body, and the failure is logged.
    if (!file.open(QIODevice::ReadOnly)) {
        delegate_->pageLog(QStringLiteral("web bridge: qwebchannel.js is missing"));
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

void EngineWebPage::reportLoading(const QWebEngineLoadingInfo& info)
{
    using Status = WebPageDelegate::LoadStatus;
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        delegate_->pageLoadingChanged(Status::Started, {});
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        delegate_->pageLoadingChanged(Status::Succeeded, {});
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        delegate_->pageLoadingChanged(Status::Stopped, {});
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        // Only a failure carries the engine's error text; the other statuses pass an empty string.
        delegate_->pageLoadingChanged(Status::Failed, info.errorString());
        break;
    }
}

void EngineWebPage::javaScriptAlert(const QUrl&, const QString& message)
{
    delegate_->pageAlert(message);
}

// A confirm() would need an answer before the script goes on; the page gets "cancel" at once.
bool EngineWebPage::javaScriptConfirm(const QUrl&, const QString& message)
{
    delegate_->pageLog(QStringLiteral("page confirm answered no: %1").arg(message));
    return false;
}

bool EngineWebPage::javaScriptPrompt(const QUrl&, const QString& message, const QString&, QString*)
{
    // The result string is left untouched, so the prompt gets nothing back.
    delegate_->pageLog(QStringLiteral("page prompt answered no: %1").arg(message));
    return false;
}

void EngineWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line,
                                             const QString& source)
{
    delegate_->pageLog(QStringLiteral("js: %1 (%2:%3)").arg(message, source).arg(line));
}

bool EngineWebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool)
{
    // The type and the main-frame flag are ignored, so the delegate rules on frames inside the
    // page as well as the page itself.
    return delegate_->pageMayNavigate(url);
}
