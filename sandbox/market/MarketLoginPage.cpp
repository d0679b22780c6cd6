/*
 * Renders the marketplace's login page: a form for account and password, a close link, and a hint
 * with the demo account. The script posts both fields to the sign-in request. On success it
 * replaces the location with the reply's finish address, so the login page leaves no history
 * entry. On failure it shows the reply's message in the error line.
 */
#include "sandbox/market/MarketLoginPage.h"

#include "platform/sdk/TradeEnding.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/data/Accounts.h"
#include "sandbox/market/MarketArt.h"
#include "sandbox/market/MarketRequests.h"
#include "sandbox/market/MarketStyle.h"
#include "sandbox/web/MobilePage.h"

namespace MarketLoginPage {

namespace {
QString body(const SandboxContext& context)
{
    // The close link is a TradeEnding with no fields set, made into a URL on the sandbox's origin
    // and fully encoded.
    const QString cancel = TradeEnding{}.toUrl(QUrl(context.origin())).toString(QUrl::FullyEncoded);
    return QStringLiteral(
               "<div class=\"login\"><a class=\"close\" id=\"close\" href=\"%1\">×</a><div class=\"brand\">"
               "<img src=\"%2\" alt=\"\"><b>欢迎登录</b></div><form id=\"form\" autocomplete=\"off\">"
               "<div class=\"field\"><label for=\"nick\">账号</label><input id=\"nick\" name=\"nick\" "
               "placeholder=\"手机号/会员名\"></div><div class=\"field\"><label for=\"password\">密码</label>"
               "<input id=\"password\" name=\"password\" type=\"password\" "
               "placeholder=\"请输入登录密码\"></div>"
               "<div class=\"error\" id=\"error\"></div><button class=\"btn orange\" id=\"submit\" "
               "type=\"submit\">"
               "登录</button></form><p class=\"hint\">演示账号：%3 / %4</p></div>")
        .arg(MobilePage::escaped(cancel), context.imageUrl(MarketArt::kLogo),
             MobilePage::escaped(QString::fromUtf8(kDemoNickname)), QString::fromUtf8(kDemoPassword));
}

QString script()
{
    return QStringLiteral("document.getElementById('form').onsubmit=function(e){e.preventDefault();"
                          "var error=document.getElementById('error');error.textContent='';"
                          "var body='nick='+encodeURIComponent(this.nick.value)+'&password='+"
                          "encodeURIComponent(this.password.value);"
                          "fetch('%1',{method:'POST',headers:{'Content-Type':'application/"
                          "x-www-form-urlencoded'},body:body})"
                          ".then(function(r){return r.json();}).then(function(reply){"
                          "if(reply.success==1){location.replace(reply.data.finish);}else{error.textContent="
                          "reply.msg;}})"
                          ".catch(function(){error.textContent='网络不给力，请稍后再试';});};")
        .arg(MarketRequests::link(MarketRequests::kSignIn));
}
} // namespace

QString html(const SandboxContext& context)
{
    return MobilePage::render(QStringLiteral("登录"),
                              MarketStyle::css() + QStringLiteral("html,body{background:#fff}"),
                              body(context), script());
}

} // namespace MarketLoginPage
