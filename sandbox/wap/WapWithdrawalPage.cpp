#include "sandbox/wap/WapWithdrawalPage.h"

#include "sandbox/wap/WapAccountPage.h"
#include "sandbox/web/MobilePage.h"

namespace WapWithdrawalPage {

namespace {
// The page's alert text that the app answers by opening the profile, where the account is bound.
const QString kBindFirst = QStringLiteral("没有绑定支付宝，请先绑定");

QString account(const SandboxProfile& p)
{
    if (p.zfbAu.isEmpty()) {
        return QStringLiteral(
            "<div class=\"field\"><label>支付宝</label><span id=\"alipay\">未绑定</span></div>"
            "<p class=\"note\">提现前请先在个人资料中绑定支付宝账号</p>");
    }
    return QStringLiteral(
               "<div class=\"field\"><label>支付宝</label><span id=\"alipay\">%1（%2）</span></div>")
        .arg(MobilePage::escaped(p.zfbAu), MobilePage::escaped(p.realname));
}

QString submit(const SandboxProfile& p)
{
    const QString action = p.zfbAu.isEmpty() ? QStringLiteral("alert('%1')").arg(kBindFirst)
                                             : QStringLiteral("alert('提现申请已提交，预计1-3个工作日到账')");
    return QStringLiteral("<div class=\"actions\"><button class=\"btn pink\" id=\"withdraw\" type=\"button\" "
                          "onclick=\"%1\">申请提现</button></div>")
        .arg(action);
}

QString body(const ProfileLookup& found)
{
    const SandboxProfile& p = found.profile;
    return QStringLiteral(
               "<div class=\"hero pink\"><p>可提现佣金(元)</p><span class=\"big\" id=\"commission\">%1</span>"
               "<p>满 10 元即可提现</p></div>")
               .arg(amountText(p.commissionCents)) +
           QStringLiteral("<div class=\"card\">%1<div class=\"field\"><label>提现金额</label>"
                          "<input id=\"amount\" type=\"number\" placeholder=\"请输入提现金额\"></div></div>")
               .arg(account(p)) +
           submit(p) +
           QStringLiteral(
               "<div class=\"card\"><h2>提现说明</h2><p>1. 佣金确认收货后结算，可随时申请提现。</p>"
               "<p>2. 提现将转入您绑定的支付宝账号，请确认账号与姓名一致。</p></div>");
}
} // namespace

QString html(const ApiRequest&, const std::optional<ProfileLookup>& found)
{
    return WapAccountPage::render(QStringLiteral("申请提现"), found, &body);
}

} // namespace WapWithdrawalPage
