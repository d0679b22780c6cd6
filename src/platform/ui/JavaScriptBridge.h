#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <functional>

class WebView;

// Messages from a web page to the app, each answered at most once. Installed on a web view, the
// bridge puts a small script into every page the view loads, before the page's own scripts run:
//
//     window.RebateBridge.send({identifier: "1"}, function (answer) { ... });
//
// The message is any JSON value; the callback is optional and gets the app's answer. Messages sent
// before the channel to the app is up wait for it. The page talks to the app over QWebChannel; the
// bridge itself is the one object it publishes.
//
// Only pages on the origins the owner trusts are heard: a message from any other page is logged and
// gets neither an answer nor the handler.
class JavaScriptBridge : public QObject
{
    Q_OBJECT

public:
    // Answers the message; later calls do nothing, and so does a call after the page has gone.
    using Responder = std::function<void(const QVariant& answer)>;
    using Handler = std::function<void(const QVariant& message, const Responder& respond)>;

    // The name of the page's object (window.RebateBridge).
    static QString pageObjectName() { return QStringLiteral("RebateBridge"); }
    // Installs a bridge on the web view, which adopts it; every message of a page on one of the
    // trusted origins (those of the addresses given) goes to the default handler.
    static JavaScriptBridge* addRoute(WebView* webView, QList<QUrl> trustedOrigins, Handler defaultHandler);

    // For the page's script (through the web channel): a message and the id its answer goes back with.
    Q_INVOKABLE void post(const QString& callbackId, const QVariant& message);

Q_SIGNALS:
    // For the page's script: the answer to the message sent with that callback id.
    void answered(const QString& callbackId, const QVariant& answer);

private:
    JavaScriptBridge(WebView* webView, QList<QUrl> trustedOrigins, Handler defaultHandler);
    static QString pageScript();

    QPointer<WebView> webView_;
    QList<QUrl> trustedOrigins_;
    Handler defaultHandler_;
};
