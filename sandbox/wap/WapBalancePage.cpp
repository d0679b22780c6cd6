/*
 * Renders the points page through WapAccountPage: a hero with the profile's points, a row of three
 * money figures, and a history card. The figures come from the profile. The history is the fixed
 * kEntries list for seeded users and empty for everyone else, in which case the card shows a
 * no-entries note instead of rows.
 */
#include "sandbox/wap/WapBalancePage.h"

#include "sandbox/data/Accounts.h"
#include "sandbox/wap/WapAccountPage.h"

#include <span>

namespace WapBalancePage {

namespace {
// points is signed: positive entries are credits, negative ones debits.
struct Entry
{
    const char* what;
    const char* when;
    int points;
};
// The seeded users' latest entries; the balance itself is the profile's.
const Entry kEntries[] = {
    {"订单返利 · 冬季加厚羽绒服", "12-12 20:41", 356},
    {"签到奖励", "12-12 08:03", 10},
    {"邀请好友奖励", "12-10 19:22", 500},
    {"兑换提现", "12-08 10:15", -1000},
    {"订单返利 · 无线蓝牙耳机", "12-05 21:37", 128},
};

// Only the seeded users have a history; a new account's starts empty.
std::span<const Entry> historyOf(const User& user)
{
    return Accounts::isSeeded(user) ? std::span<const Entry>(kEntries) : std::span<const Entry>();
}

QString entries(const User& user)
{
    QString rows;
    for (const Entry& entry : historyOf(user)) {
        // Example: 356 gives class "plus" and "+356". -1000 gives class "minus" and no added sign,
        // since the number already carries its minus. A zero would also take "minus", with no
        // sign.
        rows += QStringLiteral(
                    "<div class=\"row\"><div>%1<span>%2</span></div><div class=\"%3\">%4%5</div></div>")
                    .arg(QString::fromUtf8(entry.what), QString::fromLatin1(entry.when),
                         entry.points > 0 ? QStringLiteral("plus") : QStringLiteral("minus"),
                         entry.points > 0 ? QStringLiteral("+") : QString())
                    .arg(entry.points);
    }
    if (rows.isEmpty())
        rows = QStringLiteral("<p class=\"note\">暂无收支明细</p>");
    return QStringLiteral("<div class=\"card\"><h2>收支明细</h2>%1</div>").arg(rows);
}

QString body(const ProfileLookup& found)
{
    const SandboxProfile& p = found.profile;
    // The three money figures are the profile's cent amounts, passed through amountText.
    return QStringLiteral(
               "<div class=\"hero pink\"><p>我的积分</p><span class=\"big\" id=\"integral\">%1</span>"
               "<p>100 积分可兑换 1 元</p></div>")
               .arg(p.integral) +
           WapAccountPage::figures({{amountText(p.moneyCents), QStringLiteral("账户余额(元)")},
                                    {amountText(p.returnMoneyCents), QStringLiteral("累计返利(元)")},
                                    {amountText(p.commissionCents), QStringLiteral("佣金(元)")}}) +
           entries(found.user);
}
} // namespace

QString html(const ApiRequest&, const std::optional<ProfileLookup>& found)
{
    return WapAccountPage::render(QStringLiteral("我的积分"), found, &body);
}

} // namespace WapBalancePage
