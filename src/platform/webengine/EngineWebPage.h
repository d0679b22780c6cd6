/*
 * Declares a page that is at once a QWebEnginePage and the app's WebPageBackend. The engine calls
 * its protected handlers and the app calls its public ones on the same object, and the delegate
 * sits between the two.
 */
#pragma once

#include "platform/ui/WebPageBackend.h"

#include <QWebEnginePage>

class QWebChannel;
class WebPageDelegate;

// A page of Qt WebEngine that reports to its delegate: alert() goes to it and the script goes on,
// confirm() and prompt() are answered no, every navigation is asked of it.
class EngineWebPage : public QWebEnginePage, public WebPageBackend
{
    Q_OBJECT

public:
    explicit EngineWebPage(WebPageDelegate* delegate);

    void load(const QUrl& url) override;
    void setHtml(const QString& html, const QUrl& baseUrl) override;
    void reload() override;
    void stop() override;
    bool canGoBack() const override;
    void goBack() override;
    QUrl backUrl() const override;
    QUrl url() const override;
    QString title() const override;
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> callback) override;
    QPointF scrollPosition() const override;
    QSizeF contentsSize() const override;
    void setBackgroundColor(const QColor& colour) override;
    QWidget* createView(QWidget* parent) override;
    void publish(QObject* object, const QString& name, const QString& body) override;

protected:
    void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& message, const QString& defaultValue,
                          QString* result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    // Takes the engine's loadingChanged signal and passes its status on to the delegate.
    void reportLoading(const QWebEngineLoadingInfo& info);
    // The text of the web channel's script client, or an empty string when it cannot be read.
    QString channelClient();

    // Not owned; every report and every navigation decision goes to it.
    WebPageDelegate* delegate_;
    // Null until the first publish(), then owned by the page as its child.
    QWebChannel* channel_ = nullptr;
};
