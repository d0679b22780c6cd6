/*
 * Routes the profile requests: reading and updating the token's user's profile, serving stored
 * avatar pictures by name, and three account pages built from the token in the query. An update
 * runs its checks in a fixed order (a known user, field lengths, binding rules, then the phone
 * binding) and refuses at the first that fails. After the checks, an uploaded avatar is stored and
 * its path takes the place of "head_img" before Profiles stores the fields.
 */
#include "sandbox/profile/ProfileRoutes.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/profile/Avatars.h"
#include "sandbox/profile/BindingRules.h"
#include "sandbox/profile/ProfileFieldLimits.h"
#include "sandbox/profile/ProfileLookup.h"
#include "sandbox/profile/Profiles.h"
#include "sandbox/social/PhoneBinding.h"
#include "sandbox/wap/WapBalancePage.h"
#include "sandbox/wap/WapMemberGradePage.h"
#include "sandbox/wap/WapWithdrawalPage.h"

namespace ProfileRoutes {

namespace {
const QString kLoginFirst = QStringLiteral("请先登录");
// The avatar as Base64, stored as a picture of its own and served back as "head_img".
const QString kImg = QStringLiteral("img");

ApiReply getUserInfo(const ApiRequest& request)
{
    const auto found = ProfileLookup::forToken(request, request.field(QStringLiteral("token")));
    if (!found)
        return ApiReply::refusal(kLoginFirst);
    return ApiReply::success(found->data());
}

ApiReply updateUser(const ApiRequest& request)
{
    const auto found = ProfileLookup::forToken(request, request.field(QStringLiteral("token")));
    if (!found)
        return ApiReply::refusal(kLoginFirst);
    // Lengths are checked on the raw fields, so "img" is not measured, while a "head_img" sent as
    // text is held to 256 characters.
    if (const auto refused = ProfileFieldLimits::refusal(request.fields()))
        return ApiReply::refusal(*refused);
    const QSqlDatabase db = request.context().database().handle();
    if (const auto refused = BindingRules::refusal(db, found->profile, request.fields()))
        return ApiReply::refusal(*refused);
    if (const auto refused = PhoneBinding::apply(request, *found))
        return ApiReply::refusal(*refused);
    // A copy, because a stored avatar adds "head_img" to it; that path replaces any "head_img" the
    // client sent.
    QMap<QString, QString> fields = request.fields();
    if (fields.contains(kImg)) {
        const auto path = Avatars(request.context().dataDir()).store(fields.value(kImg));
        if (!path)
            return ApiReply::refusal(QStringLiteral("头像上传失败，请换一张图片"));
        fields.insert(QStringLiteral("head_img"), *path);
    }
    // The "img" field goes along too, but Profiles writes only its editable fields, so it is
    // dropped there.
    if (!Profiles(db).update(found->user, fields, Clock::current().nowMs() / 1000))
        return ApiReply::refusal(QStringLiteral("修改失败，请稍后再试"));
    // Read again so the reply shows what was stored, the account nickname included; if this read
    // fails the change stays stored and the reply carries an empty object.
    const auto updated = ProfileLookup::forToken(request, request.field(QStringLiteral("token")));
    return ApiReply::success(updated ? updated->data() : QJsonObject(), QStringLiteral("修改成功"));
}

HttpAnswer avatar(const QUrlQuery& query, const SandboxContext& context)
{
    const auto picture = Avatars(context.dataDir()).find(query.queryItemValue(QStringLiteral("name")));
    if (!picture)
        return HttpAnswer::notFound();
    return HttpAnswer::file(picture->first, picture->second);
}

using PageMaker = QString (*)(const ApiRequest&, const std::optional<ProfileLookup>&);

void addPage(Router& router, const QString& requestString, PageMaker make)
{
    router.add(
        requestString,
        [make](const ApiRequest& request) {
            // These pages take the token from the address query, not the form fields, and are
            // routed without signing; a maker gets an empty lookup for a missing or unknown token.
            return ApiReply::page(
                make(request, ProfileLookup::forToken(request, request.queryItem(QStringLiteral("token")))));
        },
        Signing::None);
}
} // namespace

void install(Router& router)
{
    router.add(QStringLiteral("act=api&ctrl=getUserInfo"), &getUserInfo);
    router.add(QStringLiteral("act=api&ctrl=updateUser"), &updateUser);
    router.addPath(QString::fromLatin1(Avatars::kPath), &avatar);
    addPage(router, QStringLiteral("mod=wap&act=memgrade&ctrl=grade"), &WapMemberGradePage::html);
    addPage(router, QStringLiteral("mod=wap&act=paybalance&ctrl=integral"), &WapBalancePage::html);
    addPage(router, QStringLiteral("mod=wap&act=drawals&ctrl=withdrawal"), &WapWithdrawalPage::html);
}

} // namespace ProfileRoutes
