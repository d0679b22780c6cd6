/*
 * Shared pieces for the wap pages. css() adds the pink theme and the page components on top of
 * MobilePage's base style. bridgeScript() defines openLogin(), and visitorLine() either greets the
 * session's user or offers a login link that calls openLogin(). link() forms relative addresses to
 * other pages. A page that shows the visitor line or a login tile should pass bridgeScript() to
 * MobilePage::render so the link's onclick has a function to call.
 */
#include "sandbox/wap/WapStyle.h"

#include "sandbox/web/MobilePage.h"
#include "sandbox/web/WebVisitor.h"

namespace WapStyle {

QString css()
{
    // Some rules depend on others. ".hero+.card" pulls the first card up over the hero band.
    // ".steps" with ".step:before" numbers the steps through a CSS counter, so the markup carries
    // no numbers. A ".tile" at 48.5% width inside the space-between ".goods" row gives two
    // columns.
    return QStringLiteral(R"css(
.pink{background:linear-gradient(135deg,#ff6f9c,#f43e79)}
.hero{color:#fff;padding:26px 18px 34px;text-align:center}
.hero h1{font-size:22px;font-weight:600}.hero p{font-size:13px;opacity:.9;margin-top:6px}
.hero+.card{margin-top:-18px;position:relative}
.btn.pink{color:#fff}
.card h2{font-size:15px;font-weight:600;margin-bottom:8px;color:#222}
.card p{color:#666;font-size:13px;line-height:1.7}
.card p+p{margin-top:6px}
.visitor{display:flex;align-items:center;justify-content:space-between;background:#fff5f8;color:#f43e79;
 font-size:13px;padding:10px 14px}
.visitor a{border:1px solid #f43e79;border-radius:12px;padding:1px 10px}
.steps{counter-reset:step}
.step{display:flex;padding:10px 0;border-bottom:1px solid #f3f3f3}.step:last-child{border-bottom:0}
.step:before{counter-increment:step;content:counter(step);width:24px;height:24px;border-radius:12px;flex:none;
 background:#f43e79;color:#fff;text-align:center;line-height:24px;font-size:13px;margin-right:10px}
.step b{display:block;font-size:14px;color:#222;font-weight:600}.step span{font-size:12px;color:#999}
.links a{display:flex;justify-content:space-between;padding:12px 0;border-bottom:1px solid #f3f3f3;font-size:14px}
.links a:last-child{border-bottom:0}.links a:after{content:"›";color:#ccc}
.actions{margin:14px 10px}
.goods{display:flex;flex-wrap:wrap;justify-content:space-between;padding:0 10px}
.tile{width:48.5%;background:#fff;border-radius:8px;overflow:hidden;margin-bottom:8px}
.tile img{width:100%;aspect-ratio:1/1;object-fit:cover}
.tile p{font-size:13px;padding:6px 8px 0;height:44px;overflow:hidden;line-height:1.45}
.tile .price{padding:2px 8px;color:#f43e79;font-size:18px;font-weight:600}
.tile .price s{color:#bbb;font-size:12px;font-weight:normal;margin-left:4px}
.tile .meter{margin:4px 8px;height:6px;border-radius:3px;background:#ffe1eb;overflow:hidden}
.tile .meter i{display:block;height:100%;background:#f43e79}
.tile .grab{display:block;margin:6px 8px 10px;height:30px;line-height:30px;border-radius:15px;color:#fff;
 text-align:center;font-size:13px}
.rewards{display:flex;text-align:center}.rewards div{flex:1}.rewards b{display:block;color:#f43e79;font-size:24px}
.rewards span{font-size:12px;color:#999}
.code{text-align:center;font-size:13px;color:#666}.code b{display:block;font-size:26px;letter-spacing:4px;
 color:#222;margin:4px 0}
)css");
}

QString bridgeScript()
{
    // In a browser without window.RebateBridge, openLogin() only alerts. Inside the app it sends
    // identifier "1" and ignores the answer callback.
    return QStringLiteral("function openLogin() {"
                          " if (!window.RebateBridge) { alert('请在返利App中打开本页面'); return; }"
                          " window.RebateBridge.send({identifier: \"1\"}, function (answer) {});"
                          "}");
}

QString visitorLine(const ApiRequest& request)
{
    // The user comes from the session cookie and the users table. The nickname is escaped because
    // it is user text placed into HTML.
    const auto user = WebVisitor::user(request);
    if (user) {
        return QStringLiteral("<div class=\"visitor\" id=\"visitor\"><span>您好，%1</span></div>")
            .arg(MobilePage::escaped(user->nickname));
    }
    // "return false" keeps the "#" href from scrolling or navigating after openLogin() runs.
    return QStringLiteral(
        "<div class=\"visitor\" id=\"visitor\"><span>您还没有登录</span>"
        "<a href=\"#\" id=\"loginLink\" onclick=\"openLogin(); return false;\">登录</a></div>");
}

QString link(const QString& requestString)
{
    // For example, "mod=wap&act=help&ctrl=course" gives "/?mod=wap&act=help&ctrl=course". No
    // escaping or encoding is applied to the request string.
    return QStringLiteral("/?") + requestString;
}

} // namespace WapStyle
