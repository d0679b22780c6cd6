/*
 * Handles the third-party login request. The "type" field chooses which request fields hold the
 * account id, nickname and avatar. The account is then found in SocialAccounts, or created
 * together with its profile. The reply comes from LoginReply, built with the profile's phone. No
 * database work happens until namesOf accepts the type and the id field is non-empty. A Taobao
 * login also calls linkTaobao on every login, not only the first.
 */
#include "sandbox/social/ThreeLoginRoutes.h"

#include "platform/foundation/Clock.h"
#include "sandbox/account/LoginReply.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/profile/Profiles.h"
#include "sandbox/social/SocialAccounts.h"
#include "service/KRKit.h"

namespace ThreeLoginRoutes {

namespace {
struct FieldNames
{
    const char* id;
    const char* nickname;
    const char* avatar;
};

// Only the texts "1", "2" and "3" give field names. Any other type, including an empty or missing
// one, gives nullopt, which the caller turns into a refusal.
std::optional<FieldNames> namesOf(const QString& type)
{
    if (type == QLatin1String("1"))
        return FieldNames{"openid", "nickname", "figureurl_qq_2"};
    if (type == QLatin1String("2"))
        return FieldNames{"taobaoid", "user_nick_name_taobao", "taobao_avatar_hd"};
    if (type == QLatin1String("3"))
        return FieldNames{"weixinid", "weixin_screen_name", "weixin_avatar_hd"};
    return std::nullopt;
}

QString field(const ApiRequest& request, const char* name)
{
    return request.field(QString::fromLatin1(name));
}

// Adds the account with the request's nickname, or 新用户 when that is empty. It then writes an empty
// phone and the request's avatar into the profile. If the add or the profile update fails, the
// result is nullopt and the caller refuses the login.
std::optional<User> newUser(const ApiRequest& request, SocialAccounts::Type type, const FieldNames& names,
                            qint64 now)
{
    const QString nickname = field(request, names.nickname);
    const QSqlDatabase db = request.context().database().handle();
    const auto user = SocialAccounts(db).add(
        type, field(request, names.id), kr_isNotEmpty(nickname) ? nickname : QStringLiteral("新用户"), now);
    // No phone until the user binds one.
    if (!user || !Profiles(db).update(*user,
                                      {{QStringLiteral("phone"), QString()},
                                       {QStringLiteral("head_img"), field(request, names.avatar)}},
                                      now))
        return std::nullopt;
    return user;
}

ApiReply threeLogin(const ApiRequest& request)
{
    const QString typeText = request.field(QStringLiteral("type"));
    const auto names = namesOf(typeText);
    if (!names || !kr_isNotEmpty(field(request, names->id)))
        return ApiReply::refusal(QStringLiteral("登录信息不完整"));
    // namesOf accepted only "1" to "3", so toInt gives 1, 2 or 3 here.
    const auto type = SocialAccounts::Type(typeText.toInt());
    // Milliseconds become seconds, and this one value is passed to every write and read below.
    const qint64 now = Clock::current().nowMs() / 1000;
    const QSqlDatabase db = request.context().database().handle();
    std::optional<User> user = SocialAccounts(db).find(type, field(request, names->id));
    if (!user)
        user = newUser(request, type, *names, now);
    if (user && type == SocialAccounts::Taobao)
        Profiles(db).linkTaobao(*user, field(request, names->nickname), now);
    const auto profile = user ? Profiles(db).forUser(*user, now) : std::nullopt;
    if (!profile)
        return ApiReply::refusal(QStringLiteral("登录失败，请稍后再试"));
    // A null phone becomes an empty but non-null string, so the reply always carries a text.
    return LoginReply::forUser(request.context().accounts(), *user,
                               profile->phone.isNull() ? QStringLiteral("") : profile->phone);
}
} // namespace

void install(Router& router)
{
    router.add(QStringLiteral("act=api&ctrl=threelogin"), &threeLogin);
}

} // namespace ThreeLoginRoutes
