#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <functional>

// WeChat's public OAuth web interface: an authorisation code for an access token and the user's open
// id ("/sns/oauth2/access_token"), then the user's information ("/sns/userinfo"). A failed request,
// a status other than 200, a body that is not a JSON object, WeChat's own refusal (an "errcode") and
// a token reply without token or open id all end in the failure, with a readable description.
// Both callbacks run on the main thread, at most one of them once.
class WeChatOAuth
{
public:
    struct App
    {
        QUrl host;
        QString appId;
        QString secret;
    };
    using Success = std::function<void(const QJsonObject& userInfo)>;
    using Failure = std::function<void(const QString& description)>;

    static void exchange(const App& app, const QString& code, Success success, Failure failure);

    static constexpr auto kTokenPath = "/sns/oauth2/access_token";
    static constexpr auto kUserInfoPath = "/sns/userinfo";

private:
    static void fetchUserInfo(const App& app, const QJsonObject& token, Success success, Failure failure);
};
