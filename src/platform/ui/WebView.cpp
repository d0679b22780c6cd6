#include "platform/ui/WebView.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/MainQueue.h"
#include "platform/ui/Alert.h"
#include "platform/ui/WebCookies.h"
#include "platform/ui/Window.h"

#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineView>

namespace {
WebView::AlertConfirmedHook& alertConfirmedHook()
{
    static WebView::AlertConfirmedHook hook;
    return hook;
}
} // namespace

WebView::WebView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("webView"));
}

// The page, created before the engine view, is deleted before it and unbinds itself from it.
WebView::~WebView()
{
    *alive_ = false;
}

void WebView::setAlertConfirmedHook(AlertConfirmedHook hook)
{
    alertConfirmedHook() = std::move(hook);
}

WebPage* WebView::page()
{
    if (!page_) {
        WebCookies::shareWithWebEngine();
        page_ = new WebPage(this);
        connect(page_, &QWebEnginePage::loadingChanged, this, &WebView::onLoadingChanged);
        connect(page_, &QWebEnginePage::titleChanged, this, &WebView::titleChanged);
        page_->setAlertHandler([this](const QString& message) { showAlert(message); });
        if (isVisible())
            createEngineView();
    }
    return page_;
}

void WebView::load(const QUrl& url, int timeoutMs)
{
    const quint64 generation = ++loadGeneration_;
    loading_ = true;
    page()->load(url);
    if (timeoutMs <= 0)
        return;
    MainQueue::after(timeoutMs, this, [this, generation, url, timeoutMs] {
        if (generation != loadGeneration_ || !loading_)
            return;
        Log::write(QStringLiteral("web page timed out after %1 ms: %2").arg(timeoutMs).arg(url.toString()));
        finishLoad(false, QStringLiteral("The request timed out."));
        page_->triggerAction(QWebEnginePage::Stop);
    });
}

void WebView::loadHtml(const QString& html, const QUrl& baseUrl)
{
    ++loadGeneration_;
    loading_ = true;
    page()->setHtml(html, baseUrl);
}

void WebView::reload()
{
    if (page_)
        page_->triggerAction(QWebEnginePage::Reload);
}

void WebView::stopLoading()
{
    if (page_)
        page_->triggerAction(QWebEnginePage::Stop);
}

bool WebView::canGoBack() const
{
    return page_ && page_->history()->canGoBack();
}

void WebView::goBack()
{
    if (canGoBack())
        page_->triggerAction(QWebEnginePage::Back);
}

void WebView::setNavigationHandler(WebPage::NavigationHandler handler)
{
    page()->setNavigationHandler(std::move(handler));
}

QUrl WebView::url() const
{
    return page_ ? page_->url() : QUrl();
}

QString WebView::title() const
{
    return page_ ? page_->title() : QString();
}

void WebView::evaluateJavaScript(const QString& script, std::function<void(const QVariant&)> callback)
{
    if (callback)
        page()->runJavaScript(script, [alive = alive_, callback](const QVariant& result) {
            if (*alive)
                callback(result);
        });
    else
        page()->runJavaScript(script);
}

QPointF WebView::scrollPosition() const
{
    return page_ ? page_->scrollPosition() : QPointF();
}

void WebView::setTopInset(int inset)
{
    topInset_ = inset;
    placeEngineView();
}

// The page waits for nobody: its alert() returns at once and the user answers the native alert later.
void WebView::showAlert(const QString& message)
{
    auto alert = std::make_unique<Alert>(alertTitle(), message);
    alert->addButton(alertButtonTitle(), [message] {
        if (alertConfirmedHook())
            alertConfirmedHook()(message);
    });
    Alert::present(std::move(alert), Window::of(this));
}

// The page's own loads (links, redirects, scripts) start here too; a stop or failure after this view
// has given up on a load (its time-out) is not reported twice.
void WebView::onLoadingChanged(const QWebEngineLoadingInfo& info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        loading_ = true;
        Q_EMIT loadStarted();
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        finishLoad(true, {});
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        finishLoad(false, QStringLiteral("The load was stopped."));
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        finishLoad(false, info.errorString());
        break;
    }
}

void WebView::finishLoad(bool ok, const QString& error)
{
    if (!loading_)
        return;
    loading_ = false;
    if (ok)
        Q_EMIT loadFinished();
    else
        Q_EMIT loadFailed(error);
}

void WebView::createEngineView()
{
    view_ = new QWebEngineView(this);
    view_->setPage(page_);
    placeEngineView();
    view_->show();
}

void WebView::placeEngineView()
{
    if (view_)
        view_->setGeometry(rect().translated(0, topInset_));
}

void WebView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (page_ && !view_)
        createEngineView();
}

void WebView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeEngineView();
}
