/*
 * Renders a rebate mall's mobile page, with the mall chosen by the "id" query item. An unknown id
 * gets a small placeholder page with no bridge script, because it has no login link. A known mall
 * gets a hero band in the mall's own colour with its logo, name and slogan. Below that come a card
 * with its top rebate, the visitor line, three numbered steps and an "enter mall" button that only
 * alerts.
 */
#include "sandbox/wap/WapMallPage.h"

#include "sandbox/catalogue/SampleMalls.h"
#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/wap/WapStyle.h"
#include "sandbox/web/MobilePage.h"

namespace WapMallPage {

namespace {
using MobilePage::escaped;

QString body(const SampleMall& mall, const ApiRequest& request)
{
    // %3 appears twice in the first template, and QString::arg replaces every occurrence of a
    // number, so the escaped name goes into both the heading and the card text. The second
    // template is filled separately, so its own %1 is the name again, inside the alert.
    return QStringLiteral(
               "<div class=\"hero\" style=\"background:%1\"><img src=\"%2\" alt=\"\" "
               "style=\"width:120px;border-radius:8px;display:block;margin:0 auto 8px\"><h1 "
               "id=\"mallName\">%3</h1><p>%4</p></div>"
               "<div class=\"card\"><h2>最高返利 <span id=\"rebate\" style=\"color:#f43e79\">%5</span></h2>"
               "<p>从这里进入%3下单，订单确认收货后返利自动到账，可在“我的-订单”中查看。</p></div>")
               .arg(mall.colour.name(), request.context().imageUrl(SampleMalls::logoName(mall)),
                    escaped(mall.name), escaped(mall.slogan), escaped(mall.rebate)) +
           WapStyle::visitorLine(request) +
           QStringLiteral(
               "<div class=\"card steps\"><div class=\"step\"><div><b>进入商城</b><span>通过本页进入，"
               "返利才能跟踪</span></div></div><div class=\"step\"><div><b>正常下单</b><span>价格与直接"
               "购买相同</span></div></div><div class=\"step\"><div><b>领取返利</b><span>确认收货后"
               "返利到账</span></div></div></div><div class=\"actions\"><button class=\"btn pink\" "
               "id=\"enterMall\" type=\"button\" onclick=\"alert('欢迎光临%1')\">进入商城</button></div>")
               .arg(escaped(mall.name));
}

// No script is passed, since this page has neither a visitor line nor any button that calls
// openLogin().
QString missing()
{
    return MobilePage::render(
        QStringLiteral("商城返利"), WapStyle::css(),
        QStringLiteral("<div class=\"card\"><p id=\"missing\">该商城暂未开放，敬请期待~</p></div>"));
}
} // namespace

QString html(const ApiRequest& request)
{
    const SampleMall* mall = SampleMalls::byId(request.queryItem(QStringLiteral("id")));
    if (!mall)
        return missing();
    return MobilePage::render(mall->name, WapStyle::css(), body(*mall, request), WapStyle::bridgeScript());
}

} // namespace WapMallPage
