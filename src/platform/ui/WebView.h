#pragma once

#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>

class QWebEngineLoadingInfo;
class QWebEngineView;
class WebPage;

// A web view. The page is created on the first load and the (slow to create) engine view only when
// the web view is shown, so a web view that is never shown loads its pages without one: the hidden
// mode. Loads report through signals; a load given a time-out that has not finished by then is
// stopped and reported as failed.
class WebView : public QWidget
{
    Q_OBJECT

public:
    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    // timeoutMs 0 leaves the time-out to the network stack.
    void load(const QUrl& url, int timeoutMs = 0);
    void loadHtml(const QString& html, const QUrl& baseUrl = {});
    void reload();
    void stopLoading();
    bool canGoBack() const;
    void goBack();

    bool isLoading() const { return loading_; }
    QUrl url() const;
    QString title() const;
    // Runs the script in the page; the callback gets its result.
    void evaluateJavaScript(const QString& script, std::function<void(const QVariant&)> callback = {});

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
    void onLoadingChanged(const QWebEngineLoadingInfo& info);
    void finishLoad(bool ok, const QString& error);

    QPointer<WebPage> page_;
    QPointer<QWebEngineView> view_;
    bool loading_ = false;
    // Counts loads, so that the time-out of an earlier load stays silent.
    quint64 loadGeneration_ = 0;
};
