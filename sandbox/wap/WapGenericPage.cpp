/*
 * Renders the catch-all service page. The title comes from looking up the act and ctrl query items
 * in kKnownPages, and that title, escaped, heads both the hero and the text card. Below them come
 * a tutorial link and three buttons, which show alerts or call openLogin. An unknown act and ctrl
 * pair gets the generic 服务中心 title rather than a refusal.
 */
#include "sandbox/wap/WapGenericPage.h"

#include "sandbox/core/ApiRequest.h"
#include "sandbox/wap/WapStyle.h"
#include "sandbox/web/MobilePage.h"

namespace WapGenericPage {

namespace {
struct KnownPage
{
    const char* act;
    const char* ctrl;
    const char* title;
};

// Entries match on both act and ctrl. The statement entry has an empty ctrl, so it matches only a
// request whose ctrl is empty.
constexpr KnownPage kKnownPages[] = {
    {"help", "usehelp", "使用帮助"},        {"help", "commproblem", "常见问题"},
    {"help", "fenxiao", "分销说明"},        {"memgrade", "grade", "会员等级"},
    {"paybalance", "integral", "我的积分"}, {"drawals", "withdrawal", "申请提现"},
    {"drawals", "record", "提现记录"},      {"other", "incentiverules", "奖励规则"},
    {"coupon", "take", "领取优惠券"},       {"statement", "", "免责声明"},
    {"other", "kefu", "在线客服"},
};

// The withdrawal button only shows an alert and sends nothing to the server.
QString buttons()
{
    return QStringLiteral(
        "<div class=\"actions\"><button class=\"btn pink\" id=\"showAlert\" type=\"button\" "
        "onclick=\"alert('这是一条来自网页的提示')\">网页提示</button>"
        "<button class=\"btn pink\" id=\"openLogin\" type=\"button\" onclick=\"openLogin()\">登录</button>"
        "<button class=\"btn ghost\" id=\"withdraw\" type=\"button\" "
        "onclick=\"alert('没有绑定支付宝，请先绑定')\">申请提现</button></div>");
}
} // namespace

QString titleOf(const QString& act, const QString& ctrl)
{
    // A linear scan where the first match wins; the order would matter only if a pair were listed
    // twice.
    for (const KnownPage& page : kKnownPages) {
        if (act == QLatin1String(page.act) && ctrl == QLatin1String(page.ctrl))
            return QString::fromUtf8(page.title);
    }
    return QStringLiteral("服务中心");
}

QString html(const ApiRequest& request)
{
    const QString title =
        titleOf(request.queryItem(QStringLiteral("act")), request.queryItem(QStringLiteral("ctrl")));
    const QString body =
        WapStyle::visitorLine(request) +
        QStringLiteral(
            "<div class=\"hero pink\"><h1 id=\"pageTitle\">%1</h1><p>有疑问请联系在线客服</p></div>")
            .arg(MobilePage::escaped(title)) +
        QStringLiteral(
            "<div class=\"card\"><h2>%1</h2><p>本页面内容由服务端提供，会随活动和规则的调整而更新。</p>"
            "<p>返利以订单确认收货后的实际结算金额为准，如有疑问请在工作时间联系客服。</p></div>")
            .arg(MobilePage::escaped(title)) +
        QStringLiteral("<div class=\"card links\"><a id=\"courseLink\" href=\"%1\">新手教程</a></div>")
            .arg(WapStyle::link(QStringLiteral("mod=wap&act=help&ctrl=course"))) +
        buttons();
    return MobilePage::render(title, WapStyle::css(), body, WapStyle::bridgeScript());
}

} // namespace WapGenericPage
