/*
 * Runs WeChat's code-for-profile exchange in two GET requests. exchange trades the authorisation
 * code for a token, and fetchUserInfo uses that token's access_token and openid to read the user's
 * profile. Each reply passes through refusalOf, since a refusal arrives as an ordinary reply.
 * Transport failures are handed straight to the caller's failure.
 */
#include "platform/sdk/WeChatOAuth.h"

#include "platform/net/HttpClient.h"

#include <QJsonValue>

namespace {
HttpClient client()
{
    HttpClient http;
    // Each call builds a fresh client with a 20-second timeout.
    http.setTimeoutMs(20000);
    // WeChat answers its JSON as plain text.
    http.setAcceptableContentTypes(
        {QStringLiteral("application/json"), QStringLiteral("text/json"), QStringLiteral("text/plain")});
    return http;
}

QUrl endpoint(const QUrl& host, const char* path)
{
    // A path beginning with "/" replaces any path the host address carries; a relative one
    // resolves against the host's last "/".
    return host.resolved(QUrl(QString::fromLatin1(path)));
}

// WeChat refuses with a 200 and a body of its own: {"errcode":40029,"errmsg":"invalid code"}.
QString refusalOf(const QJsonValue& body)
{
    if (!body.isObject())
        return QStringLiteral("微信返回的数据格式不正确");
    const QJsonObject object = body.toObject();
    const int errcode = object.value(QStringLiteral("errcode")).toInt();
    if (errcode == 0)
        return {};
    // An errcode of 40029 with errmsg "invalid code" gives "invalid code (40029)"; an absent
    // errcode reads as 0 and counts as no refusal.
    return QStringLiteral("%1 (%2)").arg(object.value(QStringLiteral("errmsg")).toString()).arg(errcode);
}
} // namespace

void WeChatOAuth::exchange(const App& app, const QString& code, Success success, Failure failure)
{
    client().get(
        endpoint(app.host, kTokenPath),
        {{QStringLiteral("appid"), app.appId},
         {QStringLiteral("secret"), app.secret},
         {QStringLiteral("code"), code},
         {QStringLiteral("grant_type"), QStringLiteral("authorization_code")}},
        nullptr,
        [app, success, failure](const QJsonValue& body) {
            const QString refusal = refusalOf(body);
            if (!refusal.isEmpty()) {
                failure(refusal);
                return;
            }
            fetchUserInfo(app, body.toObject(), success, failure);
        },
        failure);
}

void WeChatOAuth::fetchUserInfo(const App& app, const QJsonObject& token, Success success, Failure failure)
{
    const QString accessToken = token.value(QStringLiteral("access_token")).toString();
    const QString openId = token.value(QStringLiteral("openid")).toString();
    // Checked before any request, so a token reply that lacks either field fails without a second
    // call.
    if (accessToken.isEmpty() || openId.isEmpty()) {
        failure(QStringLiteral("微信没有给出授权凭证"));
        return;
    }
    client().get(
        endpoint(app.host, kUserInfoPath),
        {{QStringLiteral("access_token"), accessToken}, {QStringLiteral("openid"), openId}}, nullptr,
        [success, failure](const QJsonValue& body) {
            const QString refusal = refusalOf(body);
            if (refusal.isEmpty())
                success(body.toObject());
            else
                failure(refusal);
        },
        failure);
}
