/*
 * Defines the profile screen's text rows, each with its label, cache key, placeholder and the
 * screen a tap opens, and decides what a row's value label shows.
 */
#include "account/ProfileRows.h"

#include "account/BindEmailViewController.h"
#include "account/BlindAliPayViewController.h"
#include "account/BlindPhoneViewController.h"
#include "account/GetProvinceViewController.h"
#include "account/ProfileCache.h"
#include "account/RenameViewController.h"

namespace {
// One instantiation per screen type gives each row a plain function pointer that makes a fresh
// screen on every tap.
template <typename Screen> std::unique_ptr<ViewController> screen()
{
    return std::make_unique<Screen>();
}
} // namespace

namespace ProfileRows {

ProfileRow nickname()
{
    // No placeholder, so a stored empty nickname shows as empty grey text.
    return {QStringLiteral("昵称"), ProfileCache::kNickname, {}, &screen<RenameViewController>};
}

const QList<ProfileRow>& account()
{
    const QString bindForNews = QStringLiteral("立即绑定获取返利信息");
    // Built on the first call only. The Taobao row has no screen, so it gets neither an arrow nor
    // a tap.
    static const QList<ProfileRow> rows{
        {QStringLiteral("淘宝账号"), ProfileCache::kThreeNickname, QStringLiteral("请登录您的淘宝账号"),
         nullptr},
        {QStringLiteral("支付宝"), ProfileCache::kZfbAu, QStringLiteral("立即绑定拿返利"),
         &screen<BlindAliPayViewController>},
        {QStringLiteral("手机号"), ProfileCache::kPhone, bindForNews, &screen<BlindPhoneViewController>},
        {QStringLiteral("邮箱"), ProfileCache::kEmail, bindForNews, &screen<BindEmailViewController>},
        {QStringLiteral("所在地"), ProfileCache::kAddress, QStringLiteral("请选择您的所在地"),
         &screen<GetProvinceViewController>},
    };
    return rows;
}

Shown rightText(const ProfileRow& row)
{
    const QString value = ProfileCache::value(row.key);
    // A null value means the key was never stored and shows nothing; only a stored empty text with
    // a placeholder shows the placeholder, flagged for the accent colour. Example: email stored as
    // "" shows the bind prompt.
    if (value.isEmpty() && !value.isNull() && !row.placeholder.isEmpty())
        return {row.placeholder, true};
    return {value, false};
}

} // namespace ProfileRows
