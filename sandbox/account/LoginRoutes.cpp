#include "sandbox/account/LoginRoutes.h"

#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"

#include <QJsonObject>
#include <QRandomGenerator>

namespace LoginRoutes {

namespace {
// 32 hex digits from the system's random source, as the service's tokens look.
QString freshToken()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex());
}

ApiReply login(const ApiRequest& request)
{
    Accounts& accounts = request.context().accounts();
    const auto user = accounts.userForLogin(request.field(QStringLiteral("username")),
                                            request.field(QStringLiteral("pwd")));
    if (!user)
        return ApiReply::refusal(QStringLiteral("用户名或密码错误"));
    const QString token = freshToken();
    if (!accounts.addToken(user->id, token))
        return ApiReply::refusal(QStringLiteral("登录失败，请稍后再试"));
    return ApiReply::success(QJsonObject{{QStringLiteral("token"), token},
                                         {QStringLiteral("uid"), QString::number(user->id)},
                                         {QStringLiteral("phone"), user->phone},
                                         {QStringLiteral("nickname"), user->nickname}},
                             QStringLiteral("登录成功"));
}
} // namespace

void install(Router& router)
{
    router.add(QStringLiteral("act=api&ctrl=login"), &login);
}

} // namespace LoginRoutes
