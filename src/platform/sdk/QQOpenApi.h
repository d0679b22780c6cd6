#pragma once

#include "platform/sdk/TencentSessionDelegate.h"

#include <QUrl>
#include <functional>

// QQ's open API over HTTP, as the QQ library and the share SDK's QQ sign-in call it.
namespace QQOpenApi {

inline constexpr auto kUserInfoPath = "/user/get_user_info";

struct Grant
{
    QUrl host;
    QString appId;
    QString accessToken;
    QString openId;
};

// The user's information ("nickname", "gender", "province", "city", "figureurl_qq_2"); any failure,
// a refusal ("ret" other than 0) included, answers a non-zero retCode with a message. The answer
// comes on the main thread.
void getUserInfo(const Grant& grant, std::function<void(const APIResponse&)> answered);

} // namespace QQOpenApi
