/*
 * Builds the static beginner's tutorial. It contains the request's visitor line, a hero, five
 * steps, a notes card, and links to the FAQ and usage-help pages. The page is wrapped with the
 * shared WapStyle stylesheet and bridge script. Only the visitor line depends on the request.
 */
#include "sandbox/wap/WapCoursePage.h"

#include "sandbox/wap/WapStyle.h"
#include "sandbox/web/MobilePage.h"

namespace WapCoursePage {

namespace {
// Takes UTF-8 C strings and inserts them as they are, with no escaping, which suits the fixed
// literals passed below.
QString step(const char* title, const char* text)
{
    return QStringLiteral("<div class=\"step\"><div><b>%1</b><span>%2</span></div></div>")
        .arg(QString::fromUtf8(title), QString::fromUtf8(text));
}
} // namespace

QString html(const ApiRequest& request)
{
    // The order of concatenation is the order on the page, from finding a good through to
    // withdrawal.
    const QString steps = step("搜索或挑选商品", "在首页、超高返或搜索中找到想买的宝贝，留意标注的返利金额") +
                          step("领券并下单", "点击商品后在淘宝页面领取优惠券，像平时一样下单付款") +
                          step("订单自动跟踪", "付款后订单会自动记录，可在「我的」-「我的订单」中查看") +
                          step("确认收货得返利", "确认收货后返利进入结算，一般在次月 20 日到账") +
                          step("提现到支付宝", "绑定支付宝后即可申请提现，1-3 个工作日到账");
    const QString body =
        WapStyle::visitorLine(request) +
        QStringLiteral("<div class=\"hero pink\"><h1>新手教程</h1><p>三分钟学会边买边省钱</p></div>") +
        QStringLiteral("<div class=\"card\"><h2>返利怎么拿</h2><div class=\"steps\">") + steps +
        QStringLiteral("</div></div><div class=\"card\"><h2>注意事项</h2><p>1. "
                       "下单前请先登录，否则订单无法记录返利。</p>"
                       "<p>2. 请勿使用购物车以外的第三方优惠插件，以免订单丢失。</p>"
                       "<p>3. 订单丢失可在「我的订单」中提交找回申请。</p></div>") +
        QStringLiteral(
            "<div class=\"card links\"><a href=\"%1\">常见问题</a><a href=\"%2\">使用帮助</a></div>")
            .arg(WapStyle::link(QStringLiteral("mod=wap&act=help&ctrl=commproblem")),
                 WapStyle::link(QStringLiteral("mod=wap&act=help&ctrl=usehelp")));
    return MobilePage::render(QStringLiteral("新手教程"), WapStyle::css(), body, WapStyle::bridgeScript());
}

} // namespace WapCoursePage
