/*
 * Withdrawal pages for the token's user. html() and records() pass a builder to
 * WapAccountPage::render, which receives the optional lookup. apply() checks the "amount" query
 * item against the minimum and the profile's commission, then records the withdrawal in
 * Withdrawals. On success it answers with a see-other redirect to the record page; on any failure
 * it shows the form again with a notice. The form's button leads back to apply with the token and
 * the typed amount, so every address in this loop carries the token.
 */
#include "sandbox/wap/WapWithdrawalPage.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/BeijingTime.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/distribution/Withdrawals.h"
#include "sandbox/wap/WapAccountPage.h"
#include "sandbox/web/MobilePage.h"

#include <QUrl>
#include <cmath>

namespace WapWithdrawalPage {

namespace {
// Clock milliseconds are truncated to whole seconds, which is the unit handed to Withdrawals::add.
qint64 nowSeconds()
{
    return Clock::current().nowMs() / 1000;
}

// Without a bound Alipay account the field reads 未绑定 and a note explains the need to bind one.
// With an account, it is shown with the real name, both escaped.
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

// Without an account the page only alerts; with one it asks for the typed amount.
QString submit(const ApiRequest& request, const SandboxProfile& p)
{
    // The token is HTML-escaped because it sits inside an onclick attribute. The &amp; entities
    // there become & before the script runs, and the typed amount is percent-encoded in the
    // browser by encodeURIComponent.
    const QString action =
        p.zfbAu.isEmpty()
            ? QStringLiteral("alert('%1')").arg(kBindFirst)
            : QStringLiteral(
                  "location.href='?mod=wap&amp;act=drawals&amp;ctrl=apply&amp;token=%1&amp;amount='"
                  "+encodeURIComponent(document.getElementById('amount').value)")
                  .arg(MobilePage::escaped(request.queryItem(QStringLiteral("token"))));
    return QStringLiteral("<div class=\"actions\"><button class=\"btn pink\" id=\"withdraw\" type=\"button\" "
                          "onclick=\"%1\">申请提现</button></div>")
        .arg(action);
}

QString form(const ApiRequest& request, const ProfileLookup& found, const QString& notice)
{
    const SandboxProfile& p = found.profile;
    // The notice is inserted unescaped. It is either empty, from html(), or one of the three fixed
    // texts in apply().
    const QString warning =
        notice.isEmpty() ? QString() : QStringLiteral("<p class=\"note\" id=\"notice\">%1</p>").arg(notice);
    return QStringLiteral(
               "<div class=\"hero pink\"><p>可提现佣金(元)</p><span class=\"big\" id=\"commission\">%1</span>"
               "<p>满 10 元即可提现</p></div>")
               .arg(amountText(found.profile.commissionCents)) +
           QStringLiteral(
               "<div class=\"card\">%1<div class=\"field\"><label>提现金额</label>"
               "<input id=\"amount\" type=\"number\" placeholder=\"请输入提现金额\"></div>%2</div>")
               .arg(account(p), warning) +
           submit(request, p) +
           QStringLiteral(
               "<div class=\"card\"><h2>提现说明</h2><p>1. 佣金确认收货后结算，可随时申请提现。</p>"
               "<p>2. 提现将转入您绑定的支付宝账号，请确认账号与姓名一致。</p></div>");
}

QString recordList(const ProfileLookup& found, const ApiRequest& request)
{
    QString rows;
    // Each withdrawal of the user becomes one row with its account, its request time in Beijing
    // time, and its amount.
    for (const Withdrawals::Withdrawal& w :
         Withdrawals(request.context().database().handle()).of(found.user.id)) {
        rows +=
            QStringLiteral("<div class=\"row\"><div>提现到支付宝<span>%1 · %2</span></div>"
                           "<div class=\"minus\">-%3</div></div>")
                .arg(MobilePage::escaped(w.account),
                     BeijingTime::text(w.askedAt, QStringLiteral("yyyy-MM-dd HH:mm")), amountText(w.cents));
    }
    // A user with no withdrawals gets a note in place of rows.
    if (rows.isEmpty())
        rows = QStringLiteral("<p class=\"note\">暂无提现记录</p>");
    return QStringLiteral("<div class=\"card\" id=\"records\"><h2>提现记录</h2>%1</div>").arg(rows);
}

// The amount asked for in cents; nothing for a text that is no amount.
std::optional<qint64> centsOf(const QString& yuan)
{
    // The text is trimmed before parsing. Text that is not a number, is not finite, is zero or
    // less, or is above 1e9 yuan gives nothing; the upper bound keeps value * 100 well inside
    // qint64. llround rounds to the nearest cent, so "10.5" gives 1050.
    bool number = false;
    const double value = yuan.trimmed().toDouble(&number);
    if (!number || !std::isfinite(value) || value <= 0 || value > 1e9)
        return std::nullopt;
    return std::llround(value * 100);
}
} // namespace

QString html(const ApiRequest& request, const std::optional<ProfileLookup>& found)
{
    return WapAccountPage::render(QStringLiteral("申请提现"), found, [&request](const ProfileLookup& user) {
        return form(request, user, QString());
    });
}

ApiReply apply(const ApiRequest& request, const std::optional<ProfileLookup>& found)
{
    // Without a lookup or a bound account, the plain form is shown and no withdrawal is attempted.
    if (!found || found->profile.zfbAu.isEmpty())
        return ApiReply::page(html(request, found));
    const auto cents = centsOf(request.queryItem(QStringLiteral("amount")));
    const qint64 available = found->profile.commissionCents;
    QString notice;
    // The checks run in order, and only the last one writes. A missing or unparsable amount shares
    // the minimum's notice. With a commission of 2500, "8" gives 800 (below 1000, 满 10 元), "30"
    // gives 3000 (above 2500, 不足), and "20" reaches Withdrawals::add.
    if (!cents || *cents < kMinimumCents)
        notice = QStringLiteral("满 10 元才可提现");
    else if (*cents > available)
        notice = QStringLiteral("可提现佣金不足");
    else if (!Withdrawals(request.context().database().handle())
                  .add(found->user.id, *cents, found->profile.zfbAu, nowSeconds()))
        notice = QStringLiteral("提现失败，请稍后再试");
    // Any notice means nothing was recorded, so the same form is rendered with the notice under
    // the amount field.
    if (!notice.isEmpty()) {
        return ApiReply::page(
            WapAccountPage::render(QStringLiteral("申请提现"), found,
                                   [&](const ProfileLookup& user) { return form(request, user, notice); }));
    }
    // The token is percent-encoded here because it goes into a URL as-is rather than into HTML.
    return ApiReply::seeOther(
        QStringLiteral("?mod=wap&act=drawals&ctrl=record&token=") +
        QString::fromLatin1(QUrl::toPercentEncoding(request.queryItem(QStringLiteral("token")))));
}

QString records(const ApiRequest& request, const std::optional<ProfileLookup>& found)
{
    return WapAccountPage::render(QStringLiteral("提现记录"), found, [&request](const ProfileLookup& user) {
        return recordList(user, request);
    });
}

} // namespace WapWithdrawalPage
