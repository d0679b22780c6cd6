#pragma once

#include "platform/ui/WebPage.h"

#include <QPointF>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

class QWebEngineLoadingInfo;
class QWebEngineView;

// A web view. The page is created on the first load and the (slow to create) engine view only when
// the web view is shown, so a web view that is never shown loads its pages without one: the hidden
// mode. Loads report through signals; a load given a time-out that has not finished by then is
// stopped and reported as failed.
//
// Every page's alert() shows as a native alert titled "提示信息" with the button "确定"; the page's
// script goes on at once, and the process-wide alert hook hears which alerts the user confirms.
class WebView : public QWidget
{
    Q_OBJECT

public:
    using AlertConfirmedHook = std::function<void(const QString& message)>;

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
    // Asked before every navigation of the page (links, redirects, scripts, frames): allow or refuse.
    void setNavigationHandler(WebPage::NavigationHandler handler);

    bool isLoading() const { return loading_; }
    QUrl url() const;
    QString title() const;
    // Runs the script in the page; the callback gets its result.
    void evaluateJavaScript(const QString& script, std::function<void(const QVariant&)> callback = {});
    // Where the page is scrolled to, in CSS pixels; (0, 0) at its top and before anything loaded.
    QPointF scrollPosition() const;

    // Moves the page down by the inset, uncovering a strip above it (where a pull-to-refresh header
    // shows). The page keeps its size, so it never lays itself out again while the strip changes.
    void setTopInset(int inset);
    int topInset() const { return topInset_; }

    WebPage* page();
    bool hasEngineView() const { return !view_.isNull(); }

Q_SIGNALS:
    void loadStarted();
    void loadFinished();
    void loadFailed(const QString& error);
    void titleChanged(const QString& title);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createEngineView();
    void placeEngineView();
    void onLoadingChanged(const QWebEngineLoadingInfo& info);
    void finishLoad(bool ok, const QString& error);
    void showAlert(const QString& message);

    QPointer<WebPage> page_;
    QPointer<QWebEngineView> view_;
    // False once this view starts to go: its page, deleted after it, answers the scripts still
    // running with nothing, and those answers must not reach the callers.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool loading_ = false;
    int topInset_ = 0;
    // Counts loads, so that the time-out of an earlier load stays silent.
    quint64 loadGeneration_ = 0;
};
