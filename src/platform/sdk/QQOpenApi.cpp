/*
 * Fetches the user's details at the grant's host with its token, app id and open id, and reduces
 * every outcome to a code, a body and a message.
 */
#include "platform/sdk/QQOpenApi.h"

#include "platform/net/HttpClient.h"

#include <QJsonValue>

namespace QQOpenApi {

void getUserInfo(const Grant& grant, std::function<void(const APIResponse&)> answered)
{
    HttpClient http;
    http.setTimeoutMs(20000);
    http.setAcceptableContentTypes(
        {QStringLiteral("application/json"), QStringLiteral("text/plain"), QStringLiteral("text/html")});
    http.get(
        grant.host.resolved(QUrl(QString::fromLatin1(kUserInfoPath))),
        {{QStringLiteral("access_token"), grant.accessToken},
         {QStringLiteral("oauth_consumer_key"), grant.appId},
         {QStringLiteral("openid"), grant.openId}},
        nullptr,
        [answered](const QJsonValue& body) {
            const QJsonObject reply = body.toObject();
            // A body that is not a JSON object gets -1; a missing ret reads as 0, so an object
            // without it counts as success with no message.
            const int ret = body.isObject() ? reply.value(QStringLiteral("ret")).toInt() : -1;
            answered({ret, reply, ret == 0 ? QString() : reply.value(QStringLiteral("msg")).toString()});
        },
        [answered](const QString& description) {
            answered({-1, {}, description});
        });
}

} // namespace QQOpenApi
