/*
 * Renders a JD good's item page inside the app's web view. html() finds the good from the "id"
 * query item and falls back to MarketItemPage's missing page when nothing matches. Otherwise it
 * wraps body() in MobilePage::render with the market style, a JD red gradient and the wap style.
 * body() fills the gallery, the price band, the summary, the visitor line, the delivery rows and
 * the buy bar, whose two buttons only raise alerts. The bridge script is included so that the
 * visitor line's login link has openLogin() to call.
 */
#include "sandbox/wap/WapJdItemPage.h"

#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/GoodsPictures.h"
#include "sandbox/goods/SampleGood.h"
#include "sandbox/market/MarketGoods.h"
#include "sandbox/market/MarketItemPage.h"
#include "sandbox/market/MarketStyle.h"
#include "sandbox/market/YiyuanSale.h"
#include "sandbox/wap/WapStyle.h"
#include "sandbox/web/MobilePage.h"

namespace WapJdItemPage {

namespace {
using MobilePage::escaped;
using MobilePage::yuan;

QString body(const SampleGood& good, const ApiRequest& request)
{
    const SandboxContext& context = request.context();
    // The sale price is optional. When YiyuanSale gives none for this good, the good's own
    // priceCents is shown as the current price.
    const auto sale = YiyuanSale::priceCents(good, request);
    // The five-string arg() fills %1 to %5 in order; the two single arg() calls then take the
    // lowest remaining numbers, %6 for sales and %7 for the shop. yuan(...).mid(1) drops the
    // leading "¥" because the template already prints one before the bold price, so 5990 gives
    // "¥59.90" and then "59.90".
    return QStringLiteral(
               "<div class=\"gallery\"><img src=\"%1\" alt=\"\"></div>"
               "<div class=\"price-band jdred\"><div class=\"now\">¥<b id=\"price\">%2</b></div>"
               "<div class=\"was\">京东价 <s>%3</s></div></div>"
               "<div class=\"summary\"><h1 id=\"title\">%4%5</h1><div class=\"facts\"><span>京东物流</span>"
               "<span>评价 %6+</span><span>%7</span></div></div>")
               .arg(context.imageUrl(GoodsPictures::mainName(good)),
                    yuan(sale.value_or(good.priceCents)).mid(1), yuan(good.costPriceCents),
                    MarketStyle::shopBadge(good), escaped(good.title))
               .arg(good.sales)
               .arg(escaped(good.shopName)) +
           WapStyle::visitorLine(request) +
           QStringLiteral(
               "<div class=\"rows\"><div class=\"row\"><span class=\"label\">配送</span><span "
               "class=\"value\">"
               "京东快递 · 现货，今日下单明日达</span></div><div class=\"row\"><span class=\"label\">服务"
               "</span><span class=\"value\">京东发货&amp;售后 · 7天价保 · 可配送全球</span></div></div>"
               "<div class=\"bar\"><div class=\"actions\"><button class=\"add\" id=\"addToCart\" "
               "type=\"button\" onclick=\"alert('已加入京东购物车')\">加入购物车</button><button "
               "class=\"buy jdred\" id=\"buyNow\" type=\"button\" onclick=\"alert('订单已提交，确认收货后"
               "返利到账')\">立即购买</button></div></div>");
}
} // namespace

QString html(const ApiRequest& request)
{
    const SampleGood* good = MarketGoods::byItemId(request.queryItem(QStringLiteral("id")));
    if (!good)
        return MarketItemPage::missing();
    // The styles are joined with MarketStyle first, then .jdred, then WapStyle. Where rules have
    // the same specificity, the later ones win.
    return MobilePage::render(QStringLiteral("京东商品"),
                              MarketStyle::css() +
                                  QStringLiteral(".jdred{background:linear-gradient(90deg,#f2270c,"
                                                 "#e4393c)}") +
                                  WapStyle::css(),
                              body(*good, request), WapStyle::bridgeScript());
}

} // namespace WapJdItemPage
