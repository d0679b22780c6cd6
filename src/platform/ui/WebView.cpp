#include "platform/ui/WebView.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/MainQueue.h"
#include "platform/ui/Alert.h"
#include "platform/ui/WebCookies.h"
#include "platform/ui/WebEngineBackend.h"
#include "platform/ui/WebEngineModule.h"
#include "platform/ui/WebViewDrag.h"
#include "platform/ui/Window.h"

#include <QPalette>
#include <utility>

namespace {
WebView::AlertConfirmedHook& alertConfirmedHook()
{
    static WebView::AlertConfirmedHook hook;
    return hook;
}

QString engineMissing()
{
    return QStringLiteral("The web engine is not available.");
}
} // namespace

WebView::WebView(QWidget* parent)
    : QWidget(parent), drag_(new WebViewDrag([this] { return scrollPosition().y() <= 0; }, this))
{
    setObjectName(QStringLiteral("webView"));
    connect(drag_, &WebViewDrag::pulled, this, &WebView::pulled);
    connect(drag_, &WebViewDrag::pullReleased, this, &WebView::pullReleased);
}

// The page goes before the engine view, which is one of this widget's children, and unbinds itself
// from it.
WebView::~WebView()
{
    *alive_ = false;
    page_.reset();
}

void WebView::setAlertConfirmedHook(AlertConfirmedHook hook)
{
    alertConfirmedHook() = std::move(hook);
}

void WebView::withPage(PageStep step)
{
    if (page_) {
        step(*page_);
        return;
    }
    pageSteps_.push_back(std::move(step));
    if (std::exchange(pageComing_, true))
        return;
    WebEngineModule::whenLoaded(this, [this](WebEngineBackend* engine) { createPage(engine); });
}

void WebView::withPageIfAny(PageStep step)
{
    if (page_ || pageComing_)
        withPage(std::move(step));
}

void WebView::createPage(WebEngineBackend* engine)
{
    pageComing_ = false;
    const std::vector<PageStep> steps = std::exchange(pageSteps_, {});
    if (!engine) {
        finishLoad(false, engineMissing());
        return;
    }
    WebCookies::shareWithWebEngine(*engine);
    page_ = engine->createPage(this);
    if (backgroundColor_)
        page_->setBackgroundColor(*backgroundColor_);
    if (isVisible())
        createEngineView();
    for (const PageStep& step : steps)
        step(*page_);
}

quint64 WebView::beginLoad()
{
    loading_ = true;
    return ++loadGeneration_;
}

bool WebView::isCurrentLoad(quint64 generation) const
{
    return loading_ && generation == loadGeneration_;
}

// For the user the load starts now, while the page is still being made.
void WebView::announceIfWaiting()
{
    if (!pageComing_)
        return;
    startAnnounced_ = true;
    Q_EMIT loadStarted();
}

void WebView::load(const QUrl& url, int timeoutMs)
{
    const quint64 generation = beginLoad();
    withPage([this, url, generation](WebPageBackend& page) {
        if (isCurrentLoad(generation))
            page.load(url);
    });
    announceIfWaiting();
    if (timeoutMs <= 0)
        return;
    MainQueue::after(timeoutMs, this, [this, generation, url, timeoutMs] {
        if (!isCurrentLoad(generation))
            return;
        Log::write(QStringLiteral("web page timed out after %1 ms: %2").arg(timeoutMs).arg(url.toString()));
        finishLoad(false, QStringLiteral("The request timed out."));
        if (page_)
            page_->stop();
    });
}

void WebView::loadHtml(const QString& html, const QUrl& baseUrl)
{
    const quint64 generation = beginLoad();
    withPage([this, html, baseUrl, generation](WebPageBackend& page) {
        if (isCurrentLoad(generation))
            page.setHtml(html, baseUrl);
    });
    announceIfWaiting();
}

void WebView::reload()
{
    withPageIfAny([](WebPageBackend& page) { page.reload(); });
}

void WebView::stopLoading()
{
    withPageIfAny([](WebPageBackend& page) { page.stop(); });
}

bool WebView::canGoBack() const
{
    return page_ && page_->canGoBack();
}

void WebView::goBack()
{
    if (canGoBack())
        page_->goBack();
}

void WebView::goBackAnew()
{
    if (!canGoBack())
        return;
    reloadOnArrival_ = page_->backUrl();
    page_->goBack();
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
    if (!callback) {
        withPage([script](WebPageBackend& page) { page.runJavaScript(script, {}); });
        return;
    }
    withPage([script, alive = alive_, callback](WebPageBackend& page) {
        page.runJavaScript(script, [alive, callback](const QVariant& result) {
            if (*alive)
                callback(result);
        });
    });
}

QPointF WebView::scrollPosition() const
{
    return page_ ? page_->scrollPosition() : QPointF();
}

bool WebView::scrollsSideways() const
{
    // Within a pixel: a page laid out to the view's width may report a fraction more.
    return page_ && page_->contentsSize().width() >= width() + 1;
}

bool WebView::scrollsRightwards() const
{
    return scrollsSideways() && scrollPosition().x() >= 1;
}

void WebView::publish(QObject* object, const QString& name, const QString& body)
{
    withPage([object = QPointer<QObject>(object), name, body](WebPageBackend& page) {
        if (object)
            page.publish(object, name, body);
    });
}

void WebView::setTopInset(int inset)
{
    topInset_ = inset;
    placeEngineView();
}

void WebView::setBackgroundColor(const QColor& colour)
{
    backgroundColor_ = colour;
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
    if (page_)
        page_->setBackgroundColor(colour);
}

// The page waits for nobody: its alert() returns at once and the user answers the native alert later.
void WebView::pageAlert(const QString& message)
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
void WebView::pageLoadingChanged(LoadStatus status, const QString& error)
{
    switch (status) {
    case LoadStatus::Started:
        loading_ = true;
        // The way back to a page that goBackAnew reloads: the page as the history kept it would show
        // until the fresh copy came, so nothing shows.
        if (!reloadOnArrival_.isEmpty() && view_)
            view_->hide();
        if (!std::exchange(startAnnounced_, false))
            Q_EMIT loadStarted();
        break;
    case LoadStatus::Succeeded:
        if (!reloadIfArrived())
            finishLoad(true, {});
        break;
    case LoadStatus::Stopped:
        finishLoad(false, QStringLiteral("The load was stopped."));
        break;
    case LoadStatus::Failed:
        finishLoad(false, error);
        break;
    }
}

void WebView::pageTitleChanged(const QString& title)
{
    Q_EMIT titleChanged(title);
}

bool WebView::pageMayNavigate(const QUrl& url)
{
    return !navigationHandler_ || navigationHandler_(url);
}

void WebView::pageLog(const QString& line)
{
    Log::write(line);
}

// The page goBackAnew went back to, as the history kept it, is no load of its own: the load goes on
// with a fresh copy.
bool WebView::reloadIfArrived()
{
    const QUrl awaited = std::exchange(reloadOnArrival_, QUrl());
    if (awaited.isEmpty() || url() != awaited)
        return false;
    page_->reload();
    return true;
}

void WebView::finishLoad(bool ok, const QString& error)
{
    reloadOnArrival_.clear();
    startAnnounced_ = false;
    if (view_)
        view_->show();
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
    view_ = page_->createView(this);
    drag_->watch(view_);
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
