#pragma once

#include "platform/ui/WebView.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// Lets a trade page drive a web view of the caller's: loads, reloads, going back and scripts pass on
// to the web view.
class MyWebviewProxy
{
public:
    // Gets the script's result as text, or nothing when it has none; a script never fails here.
    using Completion = std::function<void(const std::optional<QString>& result)>;

    explicit MyWebviewProxy(WebView* webview);

    WebView* webView() const { return webView_; }
    void loadRequest(const QUrl& url);
    void reload();
    void goBack();
    void evaluateJavaScript(const QString& script, Completion completion);

private:
    QPointer<WebView> webView_;
};
