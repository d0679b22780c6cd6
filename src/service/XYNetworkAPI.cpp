/*
 * Sends the app's requests to the service through a fresh HttpClient per call and hands replies to
 * the caller's block as JsonValue. POST replies are also checked for a refusal of the stored
 * token; on a refusal the login is ended before the caller hears of it. After a delay, the
 * installed reroot hook then resets the screens unless someone has logged in again. The hooks are
 * process-wide and are set through setRerootHook and setForcedLogoutHook.
 */
#include "service/XYNetworkAPI.h"

#include "platform/foundation/Guarded.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/MainQueue.h"
#include "platform/net/Reachability.h"
#include "platform/ui/Hud.h"
#include "service/JsonValue.h"
#include "service/KRKit.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/ServiceConfig.h"
#include "service/Times.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QUrl>

namespace {
// Hooks installed from outside; either may be empty, and every call site checks before calling it.
struct Hooks
{
    std::function<void()> reroot;
    std::function<void()> forcedLogout;
};

Hooks& hooks()
{
    static Hooks installed;
    return installed;
}

// A caller's block, silent once its context is gone.
template <typename Block> Block bound(const QObject* context, Block block)
{
    // Without a context, or with an empty block, the block is returned as it is, so an empty block
    // stays empty for the callers' checks.
    if (!context || !block)
        return block;
    return Block(guarded(context, std::move(block)));
}

const QString kLoggedInElsewhere = QStringLiteral("您的账号在其他终端登陆，请重新登陆！");
const QString kLoginFirst = QStringLiteral("请先登录");

HttpClient::Success decoded(XYNetworkAPI::SuccessBlock block)
{
    // The call is skipped when the caller gave no block; otherwise the raw JSON body is wrapped
    // here.
    return [block = std::move(block)](const QJsonValue& body) {
        if (block)
            block(JsonValue(body));
    };
}

void showFailure(const QString& error)
{
    Hud::progress().dismiss();
    Hud::message().dismiss();
    Hud::progress().showError(error);
}

HttpClient::Fields formFields(const QVariantMap& parameters)
{
    HttpClient::Fields fields;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        fields.append({it.key(), Times::fieldText(it.value())});
    return fields;
}

// Only the field names: the values are the user's (phone numbers, passwords, feedback texts).
QString describe(const HttpClient::Fields& fields)
{
    QStringList names;
    for (const auto& field : fields)
        names.append(field.first);
    return names.join(u'&');
}

QByteArray jpeg(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Saves at quality 100; if the save fails, the data stays empty and the part is still sent.
    image.save(&buffer, "JPEG", 100);
    return data;
}

QList<HttpClient::FilePart> imageParts(const QList<QImage>& images)
{
    QList<HttpClient::FilePart> parts;
    for (qsizetype i = 0; i < images.size(); ++i)
        parts.append({QStringLiteral("image%1").arg(i + 1), QStringLiteral("image"),
                      QStringLiteral("image/jpg"), jpeg(images.at(i))});
    return parts;
}

// Request strings are already valid in an address and go unchanged.
QUrl serviceAddress(const QString& requestString)
{
    const QString address = kServiceBaseURL() + requestString;
    Log::write(QStringLiteral("url = %1").arg(address));
    return QUrl(address);
}

void scheduleRerootCheck()
{
    // Runs on the main queue after kRerootCheckDelayMs and is tied to the application object.
    MainQueue::after(XYNetworkAPI::kRerootCheckDelayMs, QCoreApplication::instance(), [] {
        // The user may have logged in again in the meantime; then the screens stay as they are.
        if (!LoginToken::isLoggedIn() && hooks().reroot)
            hooks().reroot();
    });
}

void endLogin()
{
    // The forced-logout hook runs while the token is still stored. The reroot check comes last and
    // acts only if no new login arrived in the meantime.
    if (hooks().forcedLogout)
        hooks().forcedLogout();
    LoginToken::remove();
    scheduleRerootCheck();
}

QString sentToken(const std::optional<QVariantMap>& parameters)
{
    // No parameters, or no token field, gives the null text, which endsStoredLogin treats as no
    // token.
    return parameters ? parameters->value(QStringLiteral("token")).toString() : QString();
}

// The service refuses a token it has ended (a password reset, or 30 days gone by) with "请先登录". Only
// the token still stored ends the login: a request sent without one, or with one since replaced by a
// new login, says nothing about the login the app has now.
bool endsStoredLogin(const QString& token, const JsonValue& reply)
{
    // isTextFormOne makes a success given as number 1 or as text "1" count, so such a reply never
    // ends the login.
    return kr_isNotEmpty(token) && token == LoginToken::read() &&
           !isTextFormOne(reply[QStringLiteral("success")]) &&
           reply[QStringLiteral("msg")].text() == kLoginFirst;
}

// Ends the login before the caller hears the refusal, so that the logout happens whether or not the
// screen is still there and whether or not it shows the service's messages.
XYNetworkAPI::SuccessBlock endingAnEndedLogin(QString token, XYNetworkAPI::SuccessBlock block)
{
    // The token is captured at send time, so a later login cannot change which token the reply is
    // judged against.
    return [token = std::move(token), block = std::move(block)](const JsonValue& reply) {
        if (endsStoredLogin(token, reply)) {
            Hud::message().showError(kLoginFirst);
            endLogin();
        }
        if (block)
            block(reply);
    };
}
} // namespace

XYNetworkAPI& XYNetworkAPI::sharedManager()
{
    static XYNetworkAPI manager;
    return manager;
}

HttpClient XYNetworkAPI::baseHtppRequest() const
{
    HttpClient client;
    // Each call builds its own client, so every request gets the same timeout and accepted content
    // types.
    client.setTimeoutMs(kTimeoutMs);
    client.setAcceptableContentTypes({QStringLiteral("text/plain"), QStringLiteral("text/html"),
                                      QStringLiteral("application/javascript"),
                                      QStringLiteral("application/json")});
    return client;
}

void XYNetworkAPI::postResultWithParameter(const std::optional<QVariantMap>& parameters, const QString& url,
                                           SuccessBlock successBlock, FailureBlock failureBlock,
                                           const QObject* context, FailureDisplay failureDisplay) const
{
    const QUrl address = serviceAddress(url);
    std::optional<HttpClient::Fields> fields;
    // Without parameters the request carries no fields, and the log shows (null).
    if (parameters)
        fields = formFields(*parameters);
    Log::write(QStringLiteral("parameters = %1").arg(fields ? describe(*fields) : QStringLiteral("(null)")));
    // The caller's failure block runs first, and the HUD appears only when failureDisplay asks for
    // it.
    auto failure = [block = bound(context, std::move(failureBlock)), failureDisplay](const QString& error) {
        if (block)
            block(error);
        if (failureDisplay == FailureDisplay::ErrorHud)
            showFailure(error);
    };
    // No context goes to the client; each block is guarded on its own, so the login check still
    // runs when the screen is gone.
    baseHtppRequest().post(
        address, fields, nullptr,
        decoded(endingAnEndedLogin(sentToken(parameters), bound(context, std::move(successBlock)))),
        std::move(failure));
}

void XYNetworkAPI::getResultWithParameter(const QVariantMap& parameters, const QString& url,
                                          SuccessBlock successBlock, FailureBlock failureBlock,
                                          const QObject* context) const
{
    // GET hands the context to the client and has no login check and no failure HUD.
    baseHtppRequest().get(serviceAddress(url), formFields(parameters), context,
                          decoded(std::move(successBlock)), std::move(failureBlock));
}

void XYNetworkAPI::upImageWithParameter(const QVariantMap& parameters, const QList<QImage>& imageArray,
                                        const QString& url, SuccessBlock successBlock,
                                        FailureBlock failureBlock, const QObject* context) const
{
    // Here url is a whole address, not appended to the base address, and it is percent-escaped
    // first.
    const QUrl address = QUrl::fromEncoded(Times::encodeToPercentEscapeString(url).toLatin1());
    Log::write(QStringLiteral("url = %1").arg(address.toString()));
    baseHtppRequest().postMultipart(address, formFields(parameters), imageParts(imageArray), context,
                                    decoded(std::move(successBlock)), std::move(failureBlock));
}

void XYNetworkAPI::queryFinishTip(const JsonValue& reply)
{
    const QString msg = reply[QStringLiteral("msg")].text();
    Hud::message().showError(msg);
    // The logged-in-elsewhere message ends the login at once; kLoginFirst only schedules the
    // reroot check and leaves the token in place.
    if (msg == kLoggedInElsewhere) {
        endLogin();
    } else if (msg == kLoginFirst) {
        scheduleRerootCheck();
    }
    Hud::progress().dismiss();
}

void XYNetworkAPI::cancelAllRequest()
{
    Hud::progress().dismiss();
}

void XYNetworkAPI::queryFail()
{
    const bool reachable = Reachability::sharedMonitor().isReachable();
    // Reachability picks the message: reachable means the service failed, otherwise the network
    // did.
    Hud::message().showError(reachable ? QStringLiteral("服务器错误") : QStringLiteral("请检查网络..."));
}

bool XYNetworkAPI::isExistenceNetwork()
{
    // Each call creates a new monitor on a fixed host and returns what isReachable reports right
    // after monitoring starts.
    Reachability monitor(QStringLiteral("www.baidu.com"));
    monitor.startMonitoring();
    return monitor.isReachable();
}

void XYNetworkAPI::setRerootHook(std::function<void()> hook)
{
    hooks().reroot = std::move(hook);
}

void XYNetworkAPI::setForcedLogoutHook(std::function<void()> hook)
{
    hooks().forcedLogout = std::move(hook);
}
