#pragma once

#include "platform/ui/ViewController.h"

#include <QPointer>
#include <QVariantMap>

class JavaScriptBridge;
class RefreshHeader;
class WebView;

// The in-app browser: any address in a web view of its own, titled by the page, reloaded by a pull
// down, with "return" (back in the page's history, else close) and "btn_close" (close) in the bar.
// Its pages talk to it through the web bridge; their action "1" opens the login screen. Only http and
// https pages open, and only the service's and the marketplace's are heard.
class secondViewController : public ViewController
{
    Q_OBJECT

public:
    // The answer every bridge message gets.
    static QString bridgeAnswer() { return QStringLiteral("发送消息给JS"); }

    secondViewController();

    // The address to show; set before the screen is pushed.
    QString url() const { return url_; }
    void setUrl(const QString& url) { url_ = url; }

    WebView* webView() const;
    JavaScriptBridge* bridge() const;
    RefreshHeader* refreshHeader() const;

    // Runs what a page asked for through the bridge: "1" opens the login screen, after which the page
    // reloads; anything else does nothing.
    void jumpToActionFromWebJSMethod(const QString& identifier, const QVariantMap& data);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void createWebView();
    void setupNav();
    void installBridge();
    // The left button: back in the page's history, or else close.
    void SaoMiao();
    // The right button: close.
    void Search();
    void webViewDidFinishLoad();
    void didFailLoadWithError();

    QString url_;
    QPointer<WebView> webView_;
    QPointer<JavaScriptBridge> bridge_;
    QPointer<RefreshHeader> refreshHeader_;
};
