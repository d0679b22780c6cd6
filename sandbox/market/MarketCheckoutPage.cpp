/*
 * Builds the order confirmation page: the delivery address, one card per order of the checkout,
 * then a cashier. The cashier's buttons lead to the trade-ending address, each with its result.
 * The paid and failed buttons carry the checkout's order ids, and cancel carries none. With no
 * checkout, the page shows an empty-cart notice and offers only cancel.
 */
#include "sandbox/market/MarketCheckoutPage.h"

#include "platform/sdk/TradeEnding.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/GoodsPictures.h"
#include "sandbox/goods/SampleGood.h"
#include "sandbox/market/MarketStyle.h"
#include "sandbox/web/MobilePage.h"

namespace MarketCheckoutPage {

namespace {
using MobilePage::escaped;
using MobilePage::yuan;

QString finishLink(const SandboxContext& context, TradeEnding::Result result, const QStringList& orderIds)
{
    TradeEnding ending;
    ending.result = result;
    // Order ids are set only when there are some, so a cancel leaves the ending's order ids
    // untouched.
    if (!orderIds.isEmpty())
        ending.orderIds = orderIds;
    // The URL is fully encoded and then HTML-escaped, because it is placed inside an href
    // attribute.
    return escaped(ending.toUrl(QUrl(context.origin())).toString(QUrl::FullyEncoded));
}

QString maskedPhone(const QString& phone)
{
    // Only a phone of exactly 11 characters is masked, keeping the first 3 and the last 4:
    // 13800000000 becomes 138****0000. An empty phone, or one of any other length, is shown
    // unchanged.
    return phone.size() == 11 ? phone.left(3) + QStringLiteral("****") + phone.right(4) : phone;
}

QString address(const std::optional<SandboxProfile>& buyer)
{
    // Without a buyer, the address falls back to a generic member name and an already-masked
    // sample phone.
    const QString name = buyer ? buyer->nickname : QStringLiteral("淘宝会员");
    const QString phone = buyer ? maskedPhone(buyer->phone) : QStringLiteral("186****2046");
    return QStringLiteral(
               "<div class=\"address\"><span class=\"pin orange\">⌂</span><div class=\"who\"><b>%1</b>%2"
               "<br>浙江省 杭州市 余杭区 五常街道 文一西路 969 号</div></div>")
        .arg(escaped(name), escaped(phone));
}

QString order(const MarketCheckouts::Order& order, const SandboxContext& context)
{
    const SampleGood& good = *order.line.good;
    QString coupon;
    // The shop-discount row appears only when the line takes a coupon, which a sale line never
    // does.
    if (order.line.couponCents() > 0)
        coupon = QStringLiteral("<div class=\"sum\">店铺优惠 <b class=\"minus\">-%1</b></div>")
                     .arg(yuan(order.line.couponCents()));
    // The card shows the unit price, which is the sale price on a sale, and the order id in %9.
    // The order's paid amount shows only in the cashier's sum.
    return QStringLiteral(
               "<div class=\"card\"><div class=\"shopline\">%1%2</div><div class=\"line\"><img src=\"%3\" "
               "alt=\"\"><div class=\"text\"><span class=\"title\">%4</span><span class=\"sku\">%5</span>"
               "<div class=\"money\"><b>%6</b><span>×%7</span></div></div></div>%8<div class=\"sum\">"
               "运费 <b>快递 免邮</b></div><div class=\"sum\">订单号 <b class=\"orderId\">%9</b></div></div>")
        .arg(MarketStyle::shopBadge(good), escaped(good.shopName),
             context.imageUrl(GoodsPictures::mainName(good)), escaped(good.title), escaped(good.colourName),
             yuan(order.line.unitCents()))
        .arg(order.line.quantity)
        .arg(coupon, order.orderId);
}

QString cashier(const MarketCheckouts::Checkout& checkout, const SandboxContext& context)
{
    const QStringList ids = checkout.orderIds();
    return QStringLiteral(
               "<div class=\"cashier\"><div class=\"muted\">实付款</div><div class=\"amount\" id=\"amount\">"
               "<small>¥</small>%1</div><div class=\"method\">付款方式<span>余额宝 ›</span></div>"
               "<a class=\"btn orange\" id=\"pay\" href=\"%2\">支付</a><div class=\"pair\">"
               "<a class=\"btn ghost\" id=\"payFailed\" href=\"%3\">支付失败</a>"
               "<a class=\"btn ghost\" id=\"cancel\" href=\"%4\">取消</a></div></div>")
        .arg(yuan(checkout.payCents()).mid(1), finishLink(context, TradeEnding::Result::Paid, ids),
             finishLink(context, TradeEnding::Result::Failed, ids),
             finishLink(context, TradeEnding::Result::Cancelled, {}));
}

QString nothingToPay(const SandboxContext& context)
{
    return QStringLiteral(
               "<div class=\"empty\"><b>没有可结算的宝贝</b>购物车是空的，去挑几件喜欢的吧</div>"
               "<div class=\"cashier\"><a class=\"btn ghost\" id=\"cancel\" href=\"%1\">取消</a></div>")
        .arg(finishLink(context, TradeEnding::Result::Cancelled, {}));
}
} // namespace

QString html(const std::optional<MarketCheckouts::Checkout>& checkout,
             const std::optional<SandboxProfile>& buyer, const SandboxContext& context)
{
    QString body = address(buyer);
    // The address appears in both cases. A checkout adds its orders in their stored order,
    // followed by the cashier.
    if (checkout) {
        for (const MarketCheckouts::Order& entry : checkout->orders)
            body += order(entry, context);
        body += cashier(*checkout, context);
    } else {
        body += nothingToPay(context);
    }
    return MobilePage::render(QStringLiteral("确认订单"), MarketStyle::css(), body);
}

} // namespace MarketCheckoutPage
