/*
 * Passes page loads, reloads, going back and scripts to a web view held through a guarded pointer,
 * so every call does nothing once that view has been destroyed.
 */
#include "kit/MyWebviewProxy.h"

#include "platform/ui/WebView.h"

MyWebviewProxy::MyWebviewProxy(WebView* webview) : webView_(webview) {}

void MyWebviewProxy::loadRequest(const QUrl& url)
{
    if (webView_)
        webView_->load(url);
}

void MyWebviewProxy::reload()
{
    if (webView_)
        webView_->reload();
}

void MyWebviewProxy::goBack()
{
    if (webView_)
        webView_->goBack();
}

void MyWebviewProxy::evaluateJavaScript(const QString& script, Completion completion)
{
    if (!webView_)
        return;
    // With no web view the completion is never called; otherwise it gets nothing for an invalid or
    // null result, else the result as text.
    webView_->evaluateJavaScript(script, [completion = std::move(completion)](const QVariant& result) {
        if (completion)
            completion(result.isValid() && !result.isNull() ? std::optional(result.toString())
                                                            : std::nullopt);
    });
}
