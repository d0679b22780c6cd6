/*
 * Renders the cart as a mobile page. With lines, it lists each good with its price and quantity,
 * then a total and a checkout link. Without lines, it shows an empty-cart message and a few
 * suggested goods. Every link and every text taken from a good goes through escaped before it
 * enters the HTML. Removing an item is left to the page's script, which posts the item id and then
 * reloads.
 */
#include "sandbox/market/MarketCartPage.h"

#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/goods/GoodsPictures.h"
#include "sandbox/market/MarketRequests.h"
#include "sandbox/market/MarketStyle.h"
#include "sandbox/web/MobilePage.h"

namespace MarketCartPage {

namespace {
using MobilePage::escaped;
using MobilePage::yuan;

constexpr int kSuggestions = 4;
// One good in so many of the catalogue is suggested.
constexpr int kSuggestionStride = 7;

QString itemLink(const SampleGood& good)
{
    return escaped(
        MarketRequests::link(MarketplacePages::kItemDetail, {{QStringLiteral("id"), good.kelmId}}));
}

QString line(const MarketCheckouts::Line& line, const SandboxContext& context)
{
    const SampleGood& good = *line.good;
    // The item link fills %1 twice, once for the picture and once for the title. The quantity and
    // the item id get their own arg calls and fill %6 and %7 in turn.
    return QStringLiteral(
               "<div class=\"line\"><span class=\"check\">✓</span><a href=\"%1\"><img src=\"%2\" alt=\"\">"
               "</a><div class=\"text\"><a class=\"title\" href=\"%1\">%3</a><span class=\"sku\">%4</span>"
               "<div class=\"money\"><b>%5</b><span>×%6 <a class=\"remove\" href=\"#\" data-id=\"%7\">"
               "删除</a></span></div></div></div>")
        .arg(itemLink(good), context.imageUrl(GoodsPictures::mainName(good)), escaped(good.title),
             escaped(good.colourName), yuan(good.priceCents))
        .arg(line.quantity)
        .arg(good.kelmId);
}

QString filled(const QList<MarketCheckouts::Line>& lines, const SandboxContext& context)
{
    QString rows;
    int total = 0;
    int pieces = 0;
    for (const MarketCheckouts::Line& entry : lines) {
        rows += line(entry, context);
        // The total multiplies the good's catalogue price by the quantity: 2 at 3990 cents add
        // 7980. Coupons and sale prices play no part here.
        total += entry.good->priceCents * entry.quantity;
        pieces += entry.quantity;
    }
    // The checkout button counts pieces, while the page title counts lines.
    return QStringLiteral(
               "<div class=\"card\">%1</div><div class=\"bar\"><span class=\"total\">合计: <b>%2</b>"
               "<br><span class=\"muted\">不含运费</span></span><a class=\"go orange\" id=\"checkout\" "
               "href=\"%3\">结算(%4)</a></div>")
        .arg(rows, yuan(total),
             escaped(MarketRequests::link(MarketRequests::kCheckout,
                                          {{QStringLiteral("from"), QStringLiteral("cart")}})))
        .arg(pieces);
}

QString suggestions(const SandboxContext& context)
{
    QString tiles;
    int shown = 0;
    for (const SampleGood& good : GoodsCatalogue::shared().goods()) {
        // Only goods that are not JD and whose id is a multiple of 7 qualify, such as ids 7, 14,
        // 21 and 28.
        if (good.isJd() || good.id % kSuggestionStride != 0)
            continue;
        // Incrementing before the test lets at most four tiles through, and the fifth match ends
        // the loop.
        if (++shown > kSuggestions)
            break;
        tiles += QStringLiteral("<a href=\"%1\"><img src=\"%2\" alt=\"\"><p>%3</p><b>%4</b></a>")
                     .arg(itemLink(good), context.imageUrl(GoodsPictures::mainName(good)),
                          escaped(good.title), yuan(good.priceCents));
    }
    return QStringLiteral("<div class=\"empty\" "
                          "id=\"emptyCart\">%1<b>购物车竟然是空的</b>再忙，也要记得买点什么犒赏自己~"
                          "</div><div class=\"section\">— 猜你喜欢 —</div><div class=\"grid\">%2</div>")
        .arg(MarketStyle::cartIcon().replace(QStringLiteral("width=\"22\" height=\"22\""),
                                             QStringLiteral("width=\"64\" height=\"64\"")),
             tiles);
}

QString script()
{
    // Each remove link posts its data-id, the good's item id, to the cart-remove request. It then
    // reloads whatever the reply, so the page is drawn again from the stored cart.
    return QStringLiteral(
               "document.querySelectorAll('.remove').forEach(function(link){link.onclick=function(e){"
               "e.preventDefault();fetch('%1',{method:'POST',headers:{'Content-Type':"
               "'application/x-www-form-urlencoded'},body:'id='+link.dataset.id})"
               ".then(function(){location.reload();});};});")
        .arg(MarketRequests::link(MarketRequests::kCartRemove));
}
} // namespace

QString html(const QList<MarketCheckouts::Line>& lines, const SandboxContext& context)
{
    // The title counts distinct lines: two goods give 购物车(2), even when one of them has a quantity
    // of three.
    const QString title =
        lines.isEmpty() ? QStringLiteral("购物车") : QStringLiteral("购物车(%1)").arg(lines.size());
    return MobilePage::render(title, MarketStyle::css(),
                              lines.isEmpty() ? suggestions(context) : filled(lines, context), script());
}

} // namespace MarketCartPage
