/*
 * Serves the two QQ endpoints the client's QQ login calls, keeping no table. The authorize page
 * lists each QQ person as a link whose redirect already carries a signed access token holding that
 * person's index and open id. User info reads that token back through SocialGrants and answers
 * with the person's profile. The two endpoints are tied together only through the token, so both
 * must use the same kind, kToken, and the same keys, kOpenId and kPerson.
 */
#include "sandbox/social/QQRoutes.h"

#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/social/SocialGrants.h"
#include "sandbox/social/SocialPeople.h"
#include "sandbox/social/SocialSignInPage.h"
#include "service/SdkKeys.h"

namespace QQRoutes {

namespace {
using SocialPeople::Platform;

const QString kQQ = QStringLiteral("QQ");
const QString kToken = QStringLiteral("qq-token");
const QString kOpenId = QStringLiteral("openid");
const QString kPerson = QStringLiteral("person");

HttpAnswer authorizePage(const QUrlQuery& query, const SandboxContext& context)
{
    const QString appId = SocialSignInPage::item(query, "client_id");
    const QString state = SocialSignInPage::item(query, "state");
    const QUrl redirect(SocialSignInPage::item(query, "redirect_uri"));
    // Checked before the other parameters, so an unknown app id is refused even when the rest is
    // malformed.
    if (appId != SdkKeys::qqAppId())
        return HttpAnswer::html(SocialSignInPage::refusal(kQQ, QStringLiteral("该应用尚未在QQ互联登记")));
    // A redirect such as "abc" parses as a valid relative URL with no scheme, so it is refused
    // here.
    if (state.isEmpty() || !redirect.isValid() || redirect.scheme().isEmpty())
        return HttpAnswer::html(SocialSignInPage::refusal(kQQ, QStringLiteral("授权请求参数错误")));
    QList<SocialSignInPage::Choice> people;
    const QList<SocialPerson>& all = SocialPeople::all(Platform::QQ);
    // A token is issued for every person when the page is rendered, one per link, each lasting
    // kTokenSeconds from then.
    for (int i = 0; i < all.size(); ++i) {
        const QString openId = SocialPeople::openId(Platform::QQ, appId, i);
        const QString token =
            SocialGrants::issue(kToken, {{kOpenId, openId}, {kPerson, i}}, SocialGrants::kTokenSeconds);
        people.append({all[i].nickname, context.imageUrl(all[i].avatar),
                       SocialSignInPage::answer(redirect, {{QStringLiteral("access_token"), token},
                                                           {kOpenId, openId},
                                                           {QStringLiteral("expires_in"),
                                                            QString::number(SocialGrants::kTokenSeconds)},
                                                           {QStringLiteral("state"), state}})});
    }
    // The cancel link sends back only the error and the same state, with no token.
    const QUrl cancelled = SocialSignInPage::answer(
        redirect, {{QStringLiteral("error"), QStringLiteral("cancel")}, {QStringLiteral("state"), state}});
    return HttpAnswer::html(
        SocialSignInPage::html(context.origin(), kQQ, QStringLiteral("#12b7f5"), people, cancelled));
}

HttpAnswer userInfo(const QUrlQuery& query, const SandboxContext& context)
{
    const auto token = SocialGrants::read(kToken, SocialSignInPage::item(query, "access_token"));
    // A token that fails to read, or whose person index is outside the list, leaves person null.
    const SocialPerson* person =
        token ? SocialPeople::at(Platform::QQ, token->value(kPerson).toInt()) : nullptr;
    // All three checks share one answer, 100016. The || short-circuits on a null person before
    // token is dereferenced.
    if (!person || SocialSignInPage::item(query, "oauth_consumer_key") != SdkKeys::qqAppId() ||
        token->value(kOpenId).toString() != SocialSignInPage::item(query, "openid"))
        return HttpAnswer::json({{QStringLiteral("ret"), 100016},
                                 {QStringLiteral("msg"), QStringLiteral("access token check failed")}});
    const QString avatar = context.imageUrl(person->avatar);
    return HttpAnswer::json(
        {{QStringLiteral("ret"), 0},
         {QStringLiteral("msg"), QString()},
         {QStringLiteral("nickname"), person->nickname},
         {QStringLiteral("gender"),
          person->sex == QLatin1String("1") ? QStringLiteral("男") : QStringLiteral("女")},
         {QStringLiteral("province"), person->province},
         {QStringLiteral("city"), person->city},
         {QStringLiteral("figureurl_qq_1"), avatar},
         {QStringLiteral("figureurl_qq_2"), avatar}});
}
} // namespace

void install(Router& router)
{
    router.addPath(QStringLiteral("/oauth2.0/authorize"), &authorizePage);
    router.addPath(QStringLiteral("/user/get_user_info"), &userInfo);
}

} // namespace QQRoutes
