/*
 * Serves the message list and message detail calls. Both go through messagesOf, which resolves the
 * token's user and checks the kind, then either refuses or returns the list from UserMessages.
 * getMsg sends every message of that list as a JSON record. getMsgDetail looks up one id in that
 * same list, so a message is found only under the kind it is listed with.
 */
#include "sandbox/messages/MessageRoutes.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/BeijingTime.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/messages/UserMessages.h"

#include <QJsonArray>
#include <QJsonObject>
#include <variant>

namespace MessageRoutes {

namespace {
QJsonObject record(const SandboxMessage& message)
{
    // The kind goes out as a string. The time is sentAt in Beijing time, to the minute.
    return {{QStringLiteral("id"), message.id},
            {QStringLiteral("title"), message.title},
            {QStringLiteral("msg"), message.msg},
            {QStringLiteral("type"), QString::number(message.type)},
            {QStringLiteral("time"), BeijingTime::text(message.sentAt, QStringLiteral("yyyy-MM-dd HH:mm"))}};
}

// The user's messages of the request's kind, or the refusal that stands in for them.
std::variant<QList<SandboxMessage>, ApiReply> messagesOf(const ApiRequest& request)
{
    SandboxContext& context = request.context();
    const auto user = context.accounts().userForToken(request.field(QStringLiteral("token")));
    if (!user)
        return ApiReply::refusal(QStringLiteral("请先登录"));
    const QString type = request.field(QStringLiteral("type"));
    // Only the exact texts "1" and "2" pass, so "01" or " 1" is refused before toInt runs.
    if (type != QLatin1String("1") && type != QLatin1String("2"))
        return ApiReply::refusal(QStringLiteral("消息类型错误"));
    const auto messages =
        UserMessages(context.database().handle()).list(*user, type.toInt(), Clock::current().nowMs() / 1000);
    if (!messages)
        return ApiReply::refusal(QStringLiteral("消息读取失败，请稍后再试"));
    return *messages;
}

ApiReply getMsg(const ApiRequest& request)
{
    const auto messages = messagesOf(request);
    // The refusal from messagesOf is passed on unchanged.
    if (const auto* refusal = std::get_if<ApiReply>(&messages))
        return *refusal;
    QJsonArray data;
    for (const SandboxMessage& message : std::get<QList<SandboxMessage>>(messages))
        data.append(record(message));
    return ApiReply::success(data);
}

// One message of the user's, as a list of one, as the service sends it.
ApiReply getMsgDetail(const ApiRequest& request)
{
    const auto messages = messagesOf(request);
    if (const auto* refusal = std::get_if<ApiReply>(&messages))
        return *refusal;
    const QString id = request.field(QStringLiteral("id"));
    for (const SandboxMessage& message : std::get<QList<SandboxMessage>>(messages)) {
        // Ids compare as strings. Order messages carry "order-" ids and are found as well when the
        // kind is 1.
        if (message.id == id)
            return ApiReply::success(QJsonArray{record(message)});
    }
    return ApiReply::refusal(QStringLiteral("消息不存在"));
}
} // namespace

void install(Router& router)
{
    // Unlike MarketRoutes, these routes are added without a Signing argument.
    router.add(QStringLiteral("act=api&ctrl=getMsg"), &getMsg);
    router.add(QStringLiteral("act=api&ctrl=getMsgDetail"), &getMsgDetail);
}

} // namespace MessageRoutes
