/*
 * Resolves a token to its user, that user's profile and the number of goods the user likes, and
 * turns the result into the JSON of the profile request. forToken reads the account, asks Profiles
 * for the row (which makes one on first use), turns an avatar path into a full address and counts
 * the likes. data() then maps each field to its key, amounts through amountText and texts through
 * textOrNull.
 */
#include "sandbox/profile/ProfileLookup.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/likes/GoodsLikes.h"
#include "sandbox/profile/Profiles.h"

#include <QJsonValue>

namespace {
QJsonValue textOrNull(const QString& text)
{
    // A null QString becomes JSON null, while an empty but non-null text stays "", so only a field
    // never filled is written as null.
    return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}
} // namespace

QString amountText(qint64 cents)
{
    // Whole units, then the remainder padded to two digits: 3650 gives "36.50" and 5 gives "0.05".
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

std::optional<ProfileLookup> ProfileLookup::forToken(const ApiRequest& request, const QString& token)
{
    SandboxContext& context = request.context();
    const std::optional<User> user = context.accounts().userForToken(token);
    if (!user)
        return std::nullopt;
    const QSqlDatabase db = context.database().handle();
    // Seconds since the epoch, used only when a row has to be created for a user who has none.
    std::optional<SandboxProfile> profile = Profiles(db).forUser(*user, Clock::current().nowMs() / 1000);
    if (!profile)
        return std::nullopt;
    // An uploaded avatar is kept as a path of this sandbox, whose port changes from run to run.
    if (profile->headImg.startsWith(QLatin1Char('/')))
        profile->headImg.prepend(context.origin());
    // The like count is the size of the user's whole like list, read again on every lookup.
    return ProfileLookup{*user, *profile, int(GoodsLikes(db).latestFirst(user->id).size())};
}

QJsonObject ProfileLookup::data() const
{
    const SandboxProfile& p = profile;
    return {
        {QStringLiteral("id"), p.userId},
        {QStringLiteral("qq_au"), QStringLiteral("0")},
        {QStringLiteral("money"), amountText(p.moneyCents)},
        {QStringLiteral("nickname"), textOrNull(p.nickname)},
        {QStringLiteral("loginname"), user.phone},
        {QStringLiteral("sex"), textOrNull(p.sex)},
        {QStringLiteral("head_img"), textOrNull(p.headImg)},
        {QStringLiteral("checkTime"), p.checkTime},
        {QStringLiteral("like_count"), likeCount},
        {QStringLiteral("weixin_au"), QStringLiteral("0")},
        {QStringLiteral("realname"), textOrNull(p.realname)},
        {QStringLiteral("checkNum"), p.checkNum},
        {QStringLiteral("email"), textOrNull(p.email)},
        {QStringLiteral("growth"), p.growth},
        {QStringLiteral("phone"), textOrNull(p.phone)},
        {QStringLiteral("taobao_au"), textOrNull(p.taobaoAu)},
        {QStringLiteral("sina_au"), QStringLiteral("0")},
        {QStringLiteral("zfb_au"), textOrNull(p.zfbAu)},
        {QStringLiteral("vip"), textOrNull(p.vip)},
        {QStringLiteral("qq"), textOrNull(p.qq)},
        {QStringLiteral("integral"), p.integral},
        {QStringLiteral("returnmoney"), amountText(p.returnMoneyCents)},
        {QStringLiteral("commission"), amountText(p.commissionCents)},
        {QStringLiteral("tid"), textOrNull(p.tid)},
        {QStringLiteral("three_nickname"), textOrNull(p.threeNickname)},
        {QStringLiteral("address"), textOrNull(p.address)},
    };
}
