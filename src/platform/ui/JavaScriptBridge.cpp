#include "platform/ui/JavaScriptBridge.h"

#include "platform/foundation/Log.h"
#include "platform/ui/WebAddress.h"
#include "platform/ui/WebView.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <memory>

namespace {
const QString kChannelObject = QStringLiteral("bridge");
const QString kScriptName = QStringLiteral("rebate-bridge");

// Keeps the channel's own script private to the bridge (the page sees only window.RebateBridge), waits
// for the channel's transport, and matches answers to callbacks by ids unique to the page, so that a
// late answer meant for an earlier page never reaches the current one.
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

QString describe(const QVariant& message)
{
    const QJsonValue value = QJsonValue::fromVariant(message);
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    return message.toString();
}

QString channelLibrary()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly)) {
        Log::write(QStringLiteral("web bridge: qwebchannel.js is missing"));
        return {};
    }
    return QString::fromUtf8(file.readAll());
}
} // namespace

JavaScriptBridge* JavaScriptBridge::addRoute(WebView* webView, QList<QUrl> trustedOrigins,
                                             Handler defaultHandler)
{
    return new JavaScriptBridge(webView, std::move(trustedOrigins), std::move(defaultHandler));
}

JavaScriptBridge::JavaScriptBridge(WebView* webView, QList<QUrl> trustedOrigins, Handler defaultHandler)
    : QObject(webView), page_(webView->page()), trustedOrigins_(std::move(trustedOrigins)),
      defaultHandler_(std::move(defaultHandler)), channel_(new QWebChannel(this))
{
    setObjectName(QStringLiteral("javaScriptBridge"));
    channel_->registerObject(kChannelObject, this);
    page_->setWebChannel(channel_, QWebEngineScript::MainWorld);

    QWebEngineScript script;
    script.setName(kScriptName);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(pageScript());
    page_->scripts().insert(script);
}

QString JavaScriptBridge::pageScript()
{
    const QString bootstrap = QString::fromUtf8(kBootstrap).arg(pageObjectName(), kChannelObject);
    return QStringLiteral("(function () {\n") + channelLibrary() + bootstrap + QStringLiteral("})();\n");
}

// The page's own word on where it comes from proves nothing; the address the engine shows does.
void JavaScriptBridge::post(const QString& callbackId, const QVariant& message)
{
    const QUrl sender = page_ ? page_->url() : QUrl();
    if (!WebAddress::isOnOrigin(sender, trustedOrigins_)) {
        Log::write(QStringLiteral("web page message ignored, the page is not trusted: %1")
                       .arg(sender.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString()));
        return;
    }
    Log::write(QStringLiteral("web page message: %1").arg(describe(message)));
    if (!defaultHandler_)
        return;
    auto answered = std::make_shared<bool>(false);
    const Responder respond = [bridge = QPointer<JavaScriptBridge>(this), callbackId,
                               answered](const QVariant& answer) {
        if (!bridge || *answered)
            return;
        *answered = true;
        Q_EMIT bridge->answered(callbackId, answer);
    };
    defaultHandler_(message, respond);
}
