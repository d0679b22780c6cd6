/*
 * Renders the invitation page from the request's name and tid query items. It shows the inviter in
 * the hero, the invitation-code card, the fixed rewards and rules, and one action button. Both
 * items pass through known, so a placeholder or blank value counts as missing. Which button
 * appears depends on whether WebVisitor finds a signed-in user.
 */
#include "sandbox/wap/WapInvitationPage.h"

#include "sandbox/core/ApiRequest.h"
#include "sandbox/wap/WapStyle.h"
#include "sandbox/web/MobilePage.h"
#include "sandbox/web/WebVisitor.h"

namespace WapInvitationPage {

namespace {
// The app fills a value it has not cached as "(null)".
QString known(const QString& value)
{
    // Example: " (null) " trims to "(null)" and becomes empty, while " abc " becomes "abc".
    const QString text = value.trimmed();
    return text == QLatin1String("(null)") ? QString() : text;
}

QString hero(const QString& name)
{
    // A missing name falls back to 好友, and a given name is escaped before it goes into the
    // heading.
    const QString who = name.isEmpty() ? QStringLiteral("好友") : MobilePage::escaped(name);
    return QStringLiteral("<div class=\"hero pink\"><h1 id=\"inviter\">%1 邀请你一起省钱</h1>"
                          "<p>购物先领券，下单拿返利，好友一起赚</p></div>")
        .arg(who);
}

QString code(const QString& tid)
{
    // With no tid the code card is left out entirely rather than shown empty.
    if (tid.isEmpty())
        return {};
    return QStringLiteral(
               "<div class=\"card code\">我的邀请码<b id=\"code\">%1</b>注册时填写，双方都有奖励</div>")
        .arg(MobilePage::escaped(tid));
}

// Signed-in visitors get a share button that shows an alert; anyone else gets a register button
// that calls openLogin().
QString action(bool signedIn)
{
    if (signedIn) {
        return QStringLiteral(
            "<div class=\"actions\"><button class=\"btn pink\" id=\"share\" type=\"button\" "
            "onclick=\"alert('点击右上角，把邀请分享给微信好友')\">邀请好友一起赚</button></div>");
    }
    return QStringLiteral("<div class=\"actions\"><button class=\"btn pink\" id=\"register\" type=\"button\" "
                          "onclick=\"openLogin()\">立即注册领取</button></div>");
}
} // namespace

QString html(const ApiRequest& request)
{
    const QString body =
        WapStyle::visitorLine(request) + hero(known(request.queryItem(QStringLiteral("name")))) +
        QStringLiteral("<div class=\"card rewards\"><div><b>¥5</b><span>注册即得</span></div><div><b>¥10</b>"
                       "<span>首单奖励</span></div><div><b>10%</b><span>好友返利提成</span></div></div>") +
        code(known(request.queryItem(QStringLiteral("tid")))) +
        action(WebVisitor::user(request).has_value()) +
        QStringLiteral(
            "<div class=\"card\"><h2>活动规则</h2><p>1. 好友通过邀请注册并完成首单，双方各得奖励。</p>"
            "<p>2. 好友确认收货后，你可获得其返利的 10% 作为提成。</p>"
            "<p>3. 奖励计入账户余额，绑定支付宝后可提现。</p></div>");
    return MobilePage::render(QStringLiteral("邀请好友"), WapStyle::css(), body, WapStyle::bridgeScript());
}

} // namespace WapInvitationPage
