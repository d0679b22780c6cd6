/*
 * Assembles the item page from sections stacked top to bottom: gallery, price band, summary,
 * coupon, facts, shop, detail pictures and the bottom bar. An offer is a checkout line for one
 * good. A sale offer, one with saleCents, shows the sale price, hides the coupon and the
 * add-to-cart button, and adds the sale's query item to the buy-now link. On other offers, a
 * script posts the item id to the cart-add request and updates the cart badge from the reply.
 */
#include "sandbox/market/MarketItemPage.h"

#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/GoodsPictures.h"
#include "sandbox/goods/SampleGood.h"
#include "sandbox/market/MarketRequests.h"
#include "sandbox/market/MarketStyle.h"
#include "sandbox/market/YiyuanSale.h"
#include "sandbox/web/MobilePage.h"

namespace MarketItemPage {

namespace {
using MobilePage::escaped;
using MobilePage::yuan;

const QString kAddToCart =
    QStringLiteral("<button class=\"add\" id=\"addToCart\" type=\"button\">加入购物车</button>");

// The checkout of one, at the sale's price too when the offer is on the sale.
QString buyLink(const MarketCheckouts::Line& offer)
{
    // Buy now goes straight to the checkout of this one good by its item id, without the cart.
    MarketplacePages::QueryItems items{{QStringLiteral("id"), offer.good->kelmId}};
    if (offer.saleCents)
        items.append(YiyuanSale::saleItem());
    return MarketRequests::link(MarketRequests::kCheckout, items);
}

QString gallery(const SampleGood& good, const SandboxContext& context)
{
    return QStringLiteral("<div class=\"gallery\"><img id=\"mainPicture\" src=\"%1\" alt=\"\"></div>")
        .arg(context.imageUrl(GoodsPictures::mainName(good)));
}

QString priceBand(const MarketCheckouts::Line& offer)
{
    const SampleGood& good = *offer.good;
    // The big price is one piece after the coupon: a 5990-cent good with a 1000-cent coupon shows
    // 4990 cents. A sale at 100 cents shows 100, since a sale takes no coupon.
    const int shown = offer.unitCents() - offer.couponCents();
    const QString label = offer.saleCents    ? QStringLiteral("<small>抢购价</small>")
                          : good.hasCoupon() ? QStringLiteral("<small>券后</small>")
                                             : QString();
    // With a sale or a coupon, the crossed-out price is the list price. With neither, the list
    // price is already the big price, so the good's cost price is crossed out instead.
    const QString was = offer.saleCents || good.hasCoupon()
                            ? QStringLiteral("价格 <s>%1</s>").arg(yuan(good.priceCents))
                            : QStringLiteral("原价 <s>%1</s>").arg(yuan(good.costPriceCents));
    return QStringLiteral("<div class=\"price-band orange\"><div class=\"now\">%1¥<b id=\"price\">%2</b>"
                          "</div><div class=\"was\">%3<br>月销 %4</div></div>")
        .arg(label, yuan(shown).mid(1), was)
        .arg(good.sales);
}

QString summary(const SampleGood& good)
{
    return QStringLiteral("<div class=\"summary\"><h1 id=\"title\">%1%2</h1><div class=\"facts\">"
                          "<span>快递: 免运费</span><span>月销 %3</span><span>%4</span></div></div>")
        .arg(MarketStyle::shopBadge(good), escaped(good.title))
        .arg(good.sales)
        .arg(escaped(good.area));
}

QString coupon(const MarketCheckouts::Line& offer)
{
    const SampleGood& good = *offer.good;
    // Sale offers, and goods without a coupon, get no coupon section.
    if (offer.couponCents() == 0)
        return {};
    return QStringLiteral("<div class=\"coupon\" id=\"coupon\"><div class=\"amount\"><small>¥</small>%1</div>"
                          "<div class=\"info\">%2<span>下单立减，领取后自动抵扣</span></div>"
                          "<span class=\"take\">已领取</span></div>")
        .arg(good.couponCents / 100)
        .arg(escaped(good.couponSpan));
}

QString facts(const SampleGood& good)
{
    return QStringLiteral(
               "<div class=\"rows\"><div class=\"row\"><span class=\"label\">选择</span>"
               "<span class=\"value\">颜色分类：%1</span><span class=\"more\">›</span></div>"
               "<div class=\"row\"><span class=\"label\">发货</span><span class=\"value\">%2 · "
               "快递 免运费 · 48小时内发货</span></div><div class=\"row\"><span class=\"label\">保障"
               "</span><span class=\"value\">7天无理由退货 · 正品保证 · 极速退款</span></div></div>")
        .arg(escaped(good.colourName), escaped(good.area));
}

QString shop(const SampleGood& good)
{
    return QStringLiteral("<div class=\"shop\"><div class=\"logo orange\">%1</div><div class=\"name\">%2"
                          "<span>宝贝描述 4.8 · 卖家服务 4.9 · 物流服务 4.8</span></div>"
                          "<span class=\"enter\">进店逛逛</span></div>")
        .arg(escaped(good.shopName.left(1)), escaped(good.shopName));
}

QString details(const SampleGood& good, const SandboxContext& context)
{
    QString pictures;
    // Detail pictures are numbered from 1 to detailPictures. A count of zero or less leaves the
    // section with only its heading.
    for (int n = 1; n <= good.detailPictures; ++n)
        pictures += QStringLiteral("<img src=\"%1\" alt=\"\">")
                        .arg(context.imageUrl(GoodsPictures::detailName(good, n)));
    return QStringLiteral("<div class=\"detail\"><h2>— 宝贝详情 —</h2>") + pictures +
           QStringLiteral("</div>");
}

// A sale's good is bought at once: the cart would charge its usual price.
QString bar(const MarketCheckouts::Line& offer, int cartCount)
{
    // The badge is always written out, so the script can fill it later. At zero it starts hidden.
    const QString badge = QStringLiteral("<span class=\"badge\" id=\"cartCount\"%1>%2</span>")
                              .arg(cartCount > 0 ? QString() : QStringLiteral(" style=\"display:none\""))
                              .arg(cartCount);
    return QStringLiteral("<div class=\"bar\"><span class=\"icon\">%1店铺</span>"
                          "<a class=\"icon\" id=\"cart\" href=\"%2\">%3购物车%4</a><div class=\"actions\">"
                          "%5<a class=\"buy\" id=\"buyNow\" href=\"%6\">立即购买</a></div></div>"
                          "<div class=\"toast\" id=\"toast\"></div>")
        .arg(MarketStyle::shopIcon(), MarketRequests::link(MarketplacePages::kCart), MarketStyle::cartIcon(),
             badge, offer.saleCents ? QString() : kAddToCart, escaped(buyLink(offer)));
}

QString script(const MarketCheckouts::Line& offer)
{
    // Without the add-to-cart button there is nothing for the script to bind, so a sale page gets
    // no script.
    if (offer.saleCents)
        return {};
    const SampleGood& good = *offer.good;
    // A reply whose success is not 1 shows its msg. A success sets the badge to data.count and
    // reveals it, and a network error shows a fixed message. Each toast clears the previous timer,
    // so a second quick click keeps it up for a full 1.5 seconds.
    return QStringLiteral(
               "function toast(text){var t=document.getElementById('toast');t.textContent=text;"
               "t.style.display='block';clearTimeout(window.toastTimer);"
               "window.toastTimer=setTimeout(function(){t.style.display='none';},1500);}"
               "document.getElementById('addToCart').onclick=function(){"
               "fetch('%1',{method:'POST',headers:{'Content-Type':'application/x-www-form-urlencoded'},"
               "body:'id=%2'}).then(function(r){return r.json();}).then(function(reply){"
               "if(reply.success!=1){toast(reply.msg);return;}"
               "var badge=document.getElementById('cartCount');badge.textContent=reply.data.count;"
               "badge.style.display='block';toast('已加入购物车');})"
               ".catch(function(){toast('网络不给力，请稍后再试');});};")
        .arg(MarketRequests::link(MarketRequests::kCartAdd), good.kelmId);
}
} // namespace

QString html(const MarketCheckouts::Line& offer, const SandboxContext& context, int cartCount)
{
    const SampleGood& good = *offer.good;
    // The order of this concatenation is the page's layout from top to bottom.
    const QString body = gallery(good, context) + priceBand(offer) + summary(good) + coupon(offer) +
                         facts(good) + shop(good) + details(good, context) + bar(offer, cartCount);
    return MobilePage::render(QStringLiteral("商品详情"), MarketStyle::css(), body, script(offer));
}

QString missing()
{
    return MobilePage::render(QStringLiteral("宝贝不存在"), MarketStyle::css(),
                              QStringLiteral("<div class=\"empty\"><b>很抱歉，您查看的宝贝不存在</b>"
                                             "可能已下架或者被转移</div>"));
}

} // namespace MarketItemPage
