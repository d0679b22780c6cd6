/*
 * Serves three WeChat-style OAuth endpoints that chain through short-lived grants. The authorize
 * page issues one code per listed person, holding the app id and that person's index. access_token
 * turns a valid code into a token that holds the open id and the same index. userinfo reads the
 * token back into the person's public details. Each SocialGrants read names the kind it expects,
 * kCode or kToken. App id and secret are compared with SdkKeys. Refusals are JSON errcode/errmsg
 * objects, except on the authorize page, which answers with an HTML refusal page.
 */
#include "sandbox/social/WeChatRoutes.h"

#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/social/SocialGrants.h"
#include "sandbox/social/SocialPeople.h"
#include "sandbox/social/SocialSignInPage.h"
#include "service/SdkKeys.h"

#include <QJsonArray>

namespace WeChatRoutes {

namespace {
using SocialPeople::Platform;

const QString kWeChat = QStringLiteral("微信");
// Grant kinds for SocialGrants::issue and read; kPerson is the key under which both kinds carry
// the person's index.
const QString kCode = QStringLiteral("wechat-code");
const QString kToken = QStringLiteral("wechat-token");
const QString kOpenId = QStringLiteral("openid");
const QString kPerson = QStringLiteral("person");

HttpAnswer refusal(int errcode, const QString& errmsg)
{
    return HttpAnswer::json({{QStringLiteral("errcode"), errcode}, {QStringLiteral("errmsg"), errmsg}});
}

// The app id is checked first, then the state and the redirect. The redirect must parse and have a
// scheme, because every answer is built on it. Example: with three people in SocialPeople::all,
// three codes are issued, one for each index 0, 1 and 2, each bound to this app id, and the same
// state is echoed into all three answers and into the cancel answer.
HttpAnswer authorizePage(const QUrlQuery& query, const SandboxContext& context)
{
    const QString appId = SocialSignInPage::item(query, "appid");
    const QString state = SocialSignInPage::item(query, "state");
    const QUrl redirect(SocialSignInPage::item(query, "redirect_uri"));
    if (appId != SdkKeys::weChatAppId())
        return HttpAnswer::html(SocialSignInPage::refusal(kWeChat, QStringLiteral("该应用尚未在微信登记")));
    if (state.isEmpty() || !redirect.isValid() || redirect.scheme().isEmpty())
        return HttpAnswer::html(SocialSignInPage::refusal(kWeChat, QStringLiteral("授权请求参数错误")));
    QList<SocialSignInPage::Choice> people;
    const QList<SocialPerson>& all = SocialPeople::all(Platform::WeChat);
    // The loop index is what the grant records as the person, so it follows the order of
    // SocialPeople::all; userInfo later resolves it through SocialPeople::at.
    for (int i = 0; i < all.size(); ++i) {
        const QString code = SocialGrants::issue(kCode, {{QStringLiteral("appid"), appId}, {kPerson, i}},
                                                 SocialGrants::kCodeSeconds);
        people.append({all[i].nickname, context.imageUrl(all[i].avatar),
                       SocialSignInPage::answer(
                           redirect, {{QStringLiteral("code"), code}, {QStringLiteral("state"), state}})});
    }
    // The cancel answer carries errCode -2 and the state, but no code.
    const QUrl cancelled = SocialSignInPage::answer(
        redirect, {{QStringLiteral("errCode"), QStringLiteral("-2")}, {QStringLiteral("state"), state}});
    return HttpAnswer::html(
        SocialSignInPage::html(context.origin(), kWeChat, QStringLiteral("#1aad19"), people, cancelled));
}

// Checks run in a fixed order: appid, secret, grant_type, then code, each refusing with its own
// errcode. The code must also have been issued for this same app id.
HttpAnswer accessToken(const QUrlQuery& query, const SandboxContext&)
{
    const QString appId = SocialSignInPage::item(query, "appid");
    if (appId != SdkKeys::weChatAppId())
        return refusal(40013, QStringLiteral("invalid appid"));
    if (SocialSignInPage::item(query, "secret") != SdkKeys::weChatAppSecret())
        return refusal(40125, QStringLiteral("invalid appsecret"));
    if (SocialSignInPage::item(query, "grant_type") != QLatin1String("authorization_code"))
        return refusal(40002, QStringLiteral("invalid grant_type"));
    const auto code = SocialGrants::read(kCode, SocialSignInPage::item(query, "code"));
    if (!code || code->value(QStringLiteral("appid")).toString() != appId)
        return refusal(40029, QStringLiteral("invalid code"));
    const int person = code->value(kPerson).toInt();
    // The open id is computed from the platform, the app id and the person index. The token stores
    // it so that userInfo can compare it with the caller's openid.
    const QString openId = SocialPeople::openId(Platform::WeChat, appId, person);
    const QString token =
        SocialGrants::issue(kToken, {{kOpenId, openId}, {kPerson, person}}, SocialGrants::kTokenSeconds);
    // The refresh token is the access token itself, and expires_in reports the same lifetime the
    // token was issued with.
    return HttpAnswer::json({{QStringLiteral("access_token"), token},
                             {QStringLiteral("expires_in"), SocialGrants::kTokenSeconds},
                             {QStringLiteral("refresh_token"), token},
                             {kOpenId, openId},
                             {QStringLiteral("scope"), QStringLiteral("snsapi_userinfo")}});
}

// The openid query item must equal the one the token holds, or the call is refused with 40001. The
// person is then found by the index the token carries; an index with no person gives 46004.
HttpAnswer userInfo(const QUrlQuery& query, const SandboxContext& context)
{
    const auto token = SocialGrants::read(kToken, SocialSignInPage::item(query, "access_token"));
    const QString openId = SocialSignInPage::item(query, "openid");
    if (!token || token->value(kOpenId).toString() != openId)
        return refusal(40001, QStringLiteral("invalid credential, access_token is invalid or not latest"));
    const SocialPerson* person = SocialPeople::at(Platform::WeChat, token->value(kPerson).toInt());
    if (!person)
        return refusal(46004, QStringLiteral("invalid openid"));
    // sex is sent as a number through toInt. country is fixed, and privilege is always an empty
    // array.
    return HttpAnswer::json({{kOpenId, openId},
                             {QStringLiteral("nickname"), person->nickname},
                             {QStringLiteral("sex"), person->sex.toInt()},
                             {QStringLiteral("province"), person->province},
                             {QStringLiteral("city"), person->city},
                             {QStringLiteral("country"), QStringLiteral("中国")},
                             {QStringLiteral("headimgurl"), context.imageUrl(person->avatar)},
                             {QStringLiteral("privilege"), QJsonArray()}});
}
} // namespace

void install(Router& router)
{
    // These routes are registered by path, unlike the query-keyed routes that Router::add
    // registers.
    router.addPath(QStringLiteral("/connect/oauth2/authorize"), &authorizePage);
    router.addPath(QStringLiteral("/sns/oauth2/access_token"), &accessToken);
    router.addPath(QStringLiteral("/sns/userinfo"), &userInfo);
}

} // namespace WeChatRoutes
