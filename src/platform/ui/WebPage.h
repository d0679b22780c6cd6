#pragma once

#include <QWebEnginePage>
#include <functional>

// A web page that never opens a dialog of its own: alert(), confirm() and prompt() go to handlers
// (or to the log), and every navigation may be inspected. Local content reaches neither files nor
// remote addresses. The native alert, the JavaScript bridge and
// address interception build on these hooks.
class WebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    using AlertHandler = std::function<void(const QString& message)>;
    // Answers whether the navigation may go ahead.
    using NavigationHandler = std::function<bool(const QUrl& url, NavigationType type, bool isMainFrame)>;

    explicit WebPage(QObject* parent = nullptr);

    void setAlertHandler(AlertHandler handler) { alertHandler_ = std::move(handler); }
    void setNavigationHandler(NavigationHandler handler) { navigationHandler_ = std::move(handler); }

protected:
    void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& message, const QString& defaultValue,
                          QString* result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    AlertHandler alertHandler_;
    NavigationHandler navigationHandler_;
};
