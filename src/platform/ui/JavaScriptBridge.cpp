/*
 * Connects a web view's pages to a native handler over QWebChannel. The constructor publishes the
 * bridge under the channel name together with a page script built from kBootstrap. In the page,
 * that script defines a frozen object whose send() tags each message with a page-unique id, queues
 * it until the channel transport exists, and routes answered signals back to the stored callback.
 * On the native side, post() checks the view's current address against the given origins, logs the
 * message, and hands the handler a one-shot responder that emits answered with the same id.
 */
#include "platform/ui/JavaScriptBridge.h"

#include "platform/foundation/Log.h"
#include "platform/ui/WebAddress.h"
#include "platform/ui/WebView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <memory>

namespace {
// The script reads channel.objects by this name, so publishing and the script must use the same
// string.
const QString kChannelObject = QStringLiteral("bridge");

// The body of the function the page runs with the channel's client (the page sees only
// window.RebateBridge): it waits for the channel's transport and matches answers to callbacks by ids unique
// to the page, so that a late answer meant for an earlier page never reaches the current one.
const char* const kBootstrap = R"JS(
    if (window.%1)
        return;
    var prefix = Math.random().toString(36).slice(2) + ":";
    var lastId = 0;
    var callbacks = {};
    var waiting = [];
    var app = null;
    function deliver(entry) { app.post(entry.id, entry.message); }
    window.%1 = Object.freeze({
        send: function (message, onAnswer) {
            var entry = {id: prefix + (++lastId), message: message};
            if (typeof onAnswer === "function")
                callbacks[entry.id] = onAnswer;
            if (app)
                deliver(entry);
            else
                waiting.push(entry);
        }
    });
    function connect() {
        if (!(window.qt && window.qt.webChannelTransport)) {
            setTimeout(connect, 10);
            return;
        }
        new QWebChannel(window.qt.webChannelTransport, function (channel) {
            app = channel.objects.%2;
            app.answered.connect(function (id, answer) {
                var onAnswer = callbacks[id];
                delete callbacks[id];
                if (onAnswer)
                    onAnswer(answer);
            });
            waiting.forEach(deliver);
            waiting = [];
        });
    }
    connect();
)JS";

// Objects and arrays are logged as compact JSON; any other value uses QVariant's string
// conversion, so the number 3 logs as "3".
QString describe(const QVariant& message)
{
    const QJsonValue value = QJsonValue::fromVariant(message);
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    return message.toString();
}

} // namespace

JavaScriptBridge* JavaScriptBridge::addRoute(WebView* webView, QList<QUrl> trustedOrigins,
                                             Handler defaultHandler)
{
    return new JavaScriptBridge(webView, std::move(trustedOrigins), std::move(defaultHandler));
}

JavaScriptBridge::JavaScriptBridge(WebView* webView, QList<QUrl> trustedOrigins, Handler defaultHandler)
    : QObject(webView), webView_(webView), trustedOrigins_(std::move(trustedOrigins)),
      defaultHandler_(std::move(defaultHandler))
{
    setObjectName(QStringLiteral("javaScriptBridge"));
    webView->publish(this, kChannelObject, pageScript());
}

QString JavaScriptBridge::pageScript()
{
    // The two-argument arg replaces every %1 with the page object name and every %2 with the
    // channel name.
    return QString::fromUtf8(kBootstrap).arg(pageObjectName(), kChannelObject);
}

// The page's own word on where it comes from proves nothing; the address the engine shows does.
void JavaScriptBridge::post(const QString& callbackId, const QVariant& message)
{
    // A view that has gone yields an empty address, which goes through the same origin check.
    const QUrl sender = webView_ ? webView_->url() : QUrl();
    if (!WebAddress::isOnOrigin(sender, trustedOrigins_)) {
        Log::write(QStringLiteral("web page message ignored, the page is not trusted: %1")
                       .arg(sender.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString()));
        return;
    }
    Log::write(QStringLiteral("web page message: %1").arg(describe(message)));
    if (!defaultHandler_)
        return;
    // The flag is shared by every copy of the responder, so copies called separately still answer
    // once.
    auto answered = std::make_shared<bool>(false);
    // The QPointer turns a responder kept past the bridge's destruction into a no-op instead of an
    // emit on a dead object.
    const Responder respond = [bridge = QPointer<JavaScriptBridge>(this), callbackId,
                               answered](const QVariant& answer) {
        if (!bridge || *answered)
            return;
        *answered = true;
        Q_EMIT bridge->answered(callbackId, answer);
    };
    defaultHandler_(message, respond);
}
