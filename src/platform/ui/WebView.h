#pragma once

#include "platform/ui/WebPageDelegate.h"

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class WebEngineBackend;
class WebPageBackend;
class WebViewDrag;

// A web view. The page is created on the first load once the web engine module has loaded (the first
// page of the process waits for it, WebEngineModule; what is asked of the page meanwhile is done then, in
// order), and the (slow to create) engine view only when the web view is shown, so a web view that is
// never shown loads its pages without one: the hidden mode. Loads report through signals; a load that
// waits for the module reports its start at once, and only then. A load given a time-out that has not
// finished by then is stopped and reported as failed.
//
// Every page's alert() shows as a native alert titled "提示信息" with the button "确定"; the page's
// script goes on at once, and the process-wide alert hook hears which alerts the user confirms.
//
// A drag on the page scrolls it, as a finger does on a phone, and a tap clicks (WebViewDrag); a drag
// down with the page at its top pulls instead, reported for a pull-to-refresh header.
class WebView : public QWidget, private WebPageDelegate
{
    Q_OBJECT
    // A rightwards drag that starts on a page scrolled sideways scrolls it back (SidewaysDrag); on any
    // other page it is a swipe back.
    Q_PROPERTY(bool scrollsRightwards READ scrollsRightwards)

public:
    using AlertConfirmedHook = std::function<void(const QString& message)>;
    // Answers whether the page may go to the address.
    using NavigationHandler = std::function<bool(const QUrl& url)>;

    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    static QString alertTitle() { return QStringLiteral("提示信息"); }
    static QString alertButtonTitle() { return QStringLiteral("确定"); }
    // Runs, in every web view of the process, when the user taps the button of a page's alert.
    static void setAlertConfirmedHook(AlertConfirmedHook hook);

    // timeoutMs 0 leaves the time-out to the network stack.
    void load(const QUrl& url, int timeoutMs = 0);
    void loadHtml(const QString& html, const QUrl& baseUrl = {});
    void reload();
    void stopLoading();
    bool canGoBack() const;
    void goBack();
    // Back in the history, the page there loaded anew instead of shown as it was left: what it shows
    // is as it is now, and nothing typed into it comes back. The view stays blank until the fresh copy
    // has loaded.
    void goBackAnew();
    // Asked before every navigation of the page (links, redirects, scripts, frames): allow or refuse.
    void setNavigationHandler(NavigationHandler handler) { navigationHandler_ = std::move(handler); }

    bool isLoading() const { return loading_; }
    QUrl url() const;
    QString title() const;
    // Runs the script in the page; the callback gets its result.
    void evaluateJavaScript(const QString& script, std::function<void(const QVariant&)> callback = {});
    // Where the page is scrolled to, in CSS pixels; (0, 0) at its top and before anything loaded.
    QPointF scrollPosition() const;
    // The page is wider than the view, so that a finger can move it sideways.
    bool scrollsSideways() const;
    // Scrolled sideways away from its left edge, so that a finger dragging rightwards moves it back.
    bool scrollsRightwards() const;

    // Moves the page down by the inset, uncovering a strip above it (where a pull-to-refresh header
    // shows). The page keeps its size, so it never lays itself out again while the strip changes.
    void setTopInset(int inset);
    int topInset() const { return topInset_; }

    // Shown where the page has drawn nothing: before the page is made and before its first frame, and
    // under a page that has no background of its own.
    void setBackgroundColor(const QColor& colour);

    // Gives the page's scripts the object under the name, and runs the body in every document of the
    // main frame before the document's own scripts, as a function in which `QWebChannel` is defined.
    void publish(QObject* object, const QString& name, const QString& body);
    bool hasEngineView() const { return !view_.isNull(); }

Q_SIGNALS:
    void loadStarted();
    void loadFinished();
    void loadFailed(const QString& error);
    void titleChanged(const QString& title);
    // The finger has gone that far down since a drag down began with the page at its top.
    void pulled(qreal distance);
    // That finger has lifted.
    void pullReleased();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using PageStep = std::function<void(WebPageBackend& page)>;

    // Runs the step with the page: at once when there is one, else once it has been made (the steps in
    // the order given). Asking for the first step makes the page; none runs when the web engine module
    // cannot be loaded.
    void withPage(PageStep step);
    // Only when there is a page or one is being made.
    void withPageIfAny(PageStep step);
    void createPage(WebEngineBackend* engine);
    // Returns the new load's generation.
    quint64 beginLoad();
    // The load of that generation has neither given way to another nor ended.
    bool isCurrentLoad(quint64 generation) const;
    void announceIfWaiting();
    void createEngineView();
    void placeEngineView();
    bool reloadIfArrived();
    void finishLoad(bool ok, const QString& error);

    void pageLoadingChanged(LoadStatus status, const QString& error) override;
    void pageTitleChanged(const QString& title) override;
    void pageAlert(const QString& message) override;
    bool pageMayNavigate(const QUrl& url) override;
    void pageLog(const QString& line) override;

    std::unique_ptr<WebPageBackend> page_;
    std::vector<PageStep> pageSteps_;
    bool pageComing_ = false;
    // A load announced before the page was there: the page's own start of it is not announced again.
    bool startAnnounced_ = false;
    QPointer<QWidget> view_;
    WebViewDrag* drag_;
    NavigationHandler navigationHandler_;
    // False once this view starts to go: its page, deleted after it, answers the scripts still
    // running with nothing, and those answers must not reach the callers.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool loading_ = false;
    // Where goBackAnew went, until the page there has come and been reloaded.
    QUrl reloadOnArrival_;
    int topInset_ = 0;
    std::optional<QColor> backgroundColor_;
    // Counts loads, so that the time-out of an earlier load stays silent.
    quint64 loadGeneration_ = 0;
};
