/*
 * Renders the coupon page for the good named by the request's "gid" query item, looked up in the
 * shared catalogue. When no good matches, or the good has no coupon, the body holds only a notice.
 * Otherwise it holds a pink header with the shop name, then the ticket, the item card, the stock
 * bar and the action buttons, each an HTML fragment from a helper below. Text taken from the good
 * passes through escaped() before it enters markup. The page's own CSS follows the shared WAP
 * stylesheet, and the bridge script ends the page.
 */
#include "sandbox/goods/GoodsCouponPage.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/BeijingTime.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/goods/GoodsPictures.h"
#include "sandbox/goods/SampleGood.h"
#include "sandbox/wap/WapGoodsLinks.h"
#include "sandbox/wap/WapStyle.h"
#include "sandbox/web/MobilePage.h"

namespace GoodsCouponPage {

namespace {
using MobilePage::escaped;
using MobilePage::yuan;

// The rules style the class names the helpers below write (ticket, amount, terms, item, after,
// left). They are appended after WapStyle::css(), so they come later in the cascade than the
// shared rules.
QString style()
{
    return QStringLiteral(R"css(
.ticket{display:flex;align-items:center;background:linear-gradient(135deg,#ff6f9c,#f43e79);color:#fff;
 border-radius:10px;margin:-18px 10px 10px;position:relative;padding:16px 14px}
.ticket .amount{font-size:34px;font-weight:700;padding-right:14px;border-right:1px dashed rgba(255,255,255,.7)}
.ticket .amount small{font-size:16px;font-weight:600}
.ticket .terms{padding-left:14px;font-size:13px;line-height:1.6}.ticket .terms b{font-size:16px}
.item{display:flex}.item img{width:84px;height:84px;border-radius:6px;object-fit:cover;margin-right:10px}
.item p{font-size:13px;line-height:1.45;height:38px;overflow:hidden}
.item .after{color:#f43e79;font-size:18px;font-weight:600;margin-top:6px}.item .after s{color:#bbb;
 font-size:12px;font-weight:normal;margin-left:4px}
.left{height:6px;border-radius:3px;background:#ffe1eb;overflow:hidden;margin:8px 0 4px}
.left i{display:block;height:100%;background:#f43e79}
)css");
}

// "12月16日 10:00", in Beijing time.
QString endText(const SampleGood& good)
{
    // Clock gives milliseconds while the good's times are epoch seconds, hence the division; the
    // end time is worked out relative to this moment.
    const qint64 now = Clock::current().nowMs() / 1000;
    return BeijingTime::text(good.endTime(now), QStringLiteral("M月d日 HH:mm"));
}

QString ticket(const SampleGood& good)
{
    // The coupon amount and terms are texts stored on the good, so they are escaped; the ¥ sign
    // sits in a small tag in front of the amount.
    return QStringLiteral("<div class=\"ticket\" id=\"ticket\"><div class=\"amount\"><small>¥</small>%1</div>"
                          "<div class=\"terms\"><b id=\"span\">%2</b><br>有效期至 %3</div></div>")
        .arg(escaped(good.couponPrice), escaped(good.couponSpan), endText(good));
}

QString item(const SampleGood& good, const SandboxContext& context)
{
    // The price after "券后" is payCents, the price once the coupon is taken off, with the listed
    // priceCents struck through beside it.
    return QStringLiteral(
               "<div class=\"card item\"><img src=\"%1\" alt=\"\"><div><p>%2</p><div class=\"after\">"
               "券后 %3<s>%4</s></div></div></div>")
        .arg(context.imageUrl(GoodsPictures::mainName(good)), escaped(good.title), yuan(good.payCents()),
             yuan(good.priceCents));
}

QString stock(const SampleGood& good)
{
    // Integer division truncates, and the remainder is derived from it, so the two counts always
    // add up to couponTotal: a total of 333 at 50% gives 166 taken and 167 left. The bar's width
    // uses the percentage directly.
    const int taken = good.couponTotal * good.couponPercentTaken / 100;
    return QStringLiteral(
               "<div class=\"card\"><h2>领券情况</h2><div class=\"left\"><i style=\"width:%1%\"></i>"
               "</div><span class=\"muted\">已领 %2 张 · 剩余 %3 张</span></div>")
        .arg(good.couponPercentTaken)
        .arg(taken)
        .arg(good.couponTotal - taken);
}

QString actions(const SampleGood& good)
{
    // A percentage of 100 or more counts as gone: the button is grey and disabled. Otherwise a
    // click only raises a browser alert.
    const bool soldOut = good.couponPercentTaken >= 100;
    const QString take =
        soldOut ? QStringLiteral("<button class=\"btn ghost\" id=\"takeCoupon\" type=\"button\" "
                                 "disabled>已领完</button>")
                : QStringLiteral("<button class=\"btn pink\" id=\"takeCoupon\" type=\"button\" "
                                 "onclick=\"alert('领取成功，下单时自动抵扣')\">立即领券</button>");
    // The link is escaped because it lands inside an href attribute.
    return QStringLiteral(
               "<div class=\"actions\">%1<a class=\"btn ghost\" id=\"useCoupon\" href=\"%2\">去商品页"
               "使用</a></div>")
        .arg(take, escaped(WapGoodsLinks::itemPage(good)));
}

QString missing()
{
    // This notice serves both an unknown gid and a good without a coupon; the "missing" id marks
    // that state in the page.
    return QStringLiteral(
        "<div class=\"hero pink\"><h1>领取优惠券</h1></div><div class=\"card\"><p id=\"missing\">"
        "该商品暂无优惠券</p></div>");
}
} // namespace

QString html(const ApiRequest& request)
{
    // byId returns nullptr when the text matches no good, which leads into the notice branch
    // below.
    const SampleGood* good = GoodsCatalogue::shared().byId(request.queryItem(QStringLiteral("gid")));
    QString body = WapStyle::visitorLine(request);
    // The null test comes first so that the short-circuit keeps hasCoupon from being called
    // through a null pointer.
    if (!good || !good->hasCoupon()) {
        body += missing();
    } else {
        body += QStringLiteral("<div class=\"hero pink\"><h1>领取优惠券</h1><p>%1</p></div>")
                    .arg(escaped(good->shopName)) +
                ticket(*good) + item(*good, request.context()) + stock(*good) + actions(*good);
    }
    return MobilePage::render(QStringLiteral("领取优惠券"), WapStyle::css() + style(), body,
                              WapStyle::bridgeScript());
}

} // namespace GoodsCouponPage
