/*
 * Supplies the marketplace pages' shared stylesheet and small HTML fragments, all as literal
 * strings. The stylesheet covers the item page, cart lines, the checkout and cashier, the login
 * form and a fixed bottom action bar. The fragments are a shop badge chosen from a good and two
 * inline SVG icons for the action bar. They rely on class names the stylesheet defines, such as
 * tag, tmall and jd for the badge and icon for the bar. finishPage in MarketRoutes passes css() to
 * MobilePage::render, which puts the sheet on the page.
 */
#include "sandbox/market/MarketStyle.h"

#include "sandbox/goods/SampleGood.h"

namespace MarketStyle {

// A raw string literal, so quotes inside the CSS, such as the empty content of .address:after,
// need no escaping.
QString css()
{
    // The body's 70px bottom padding keeps content clear of the fixed .bar, which is 56px tall,
    // leaving 14px. .toast starts hidden at z-index 9, above the bar's 5. .bar .badge is
    // positioned against .bar .icon, which is position:relative. In .grid, two 48.5% cards per row
    // leave a 3% gap through space-between. A cart title shows two lines at most: 14px at
    // line-height 1.4 is 19.6px a line under a 40px max-height. Grid titles work the same way:
    // 13px × 1.45 is 18.85px a line under a 44px height.
    return QStringLiteral(R"css(
body{padding-bottom:70px}
.orange{background:linear-gradient(90deg,#ff9000,#ff5000)}
.tag{display:inline-block;font-size:11px;line-height:16px;padding:0 4px;border-radius:3px;color:#fff;
 background:#ff5000;margin-right:5px;vertical-align:2px;font-weight:normal}
.tag.tmall{background:#ff0036}.tag.jd{background:#e4393c}
.gallery{background:#fff}
.gallery img{width:100%;aspect-ratio:1/1;object-fit:cover}
.price-band{color:#fff;padding:8px 14px;display:flex;align-items:flex-end;justify-content:space-between}
.price-band .now{font-size:15px;line-height:1.2}.price-band .now b{font-size:30px;font-weight:600}
.price-band .now small{font-size:12px;margin-right:4px;border:1px solid rgba(255,255,255,.8);border-radius:3px;
 padding:0 3px;vertical-align:4px}
.price-band .was{font-size:12px;opacity:.9;text-align:right}
.summary{background:#fff;padding:12px 14px 10px}
.summary h1{font-size:16px;font-weight:600;line-height:1.45;color:#222}
.facts{display:flex;justify-content:space-between;color:#999;font-size:12px;margin-top:8px}
.coupon{display:flex;align-items:center;margin:10px;border-radius:8px;color:#fff;overflow:hidden;
 background:linear-gradient(90deg,#ff6a3d,#ff2f55)}
.coupon .amount{padding:8px 14px;font-size:26px;font-weight:700;border-right:1px dashed rgba(255,255,255,.7)}
.coupon .amount small{font-size:14px}
.coupon .info{flex:1;padding:0 12px;font-size:13px;line-height:1.4}
.coupon .info span{display:block;font-size:11px;opacity:.85}
.coupon .take{background:#fff;color:#ff2f55;border-radius:14px;padding:3px 12px;margin-right:12px;font-size:13px}
.rows{background:#fff;margin:10px 0}
.row{display:flex;align-items:center;padding:12px 14px;border-bottom:1px solid #f3f3f3;font-size:13px}
.row:last-child{border-bottom:0}
.row .label{color:#999;width:52px;flex:none}.row .value{flex:1}.row .more{color:#ccc}
.shop{display:flex;align-items:center;background:#fff;padding:12px 14px;margin:10px 0}
.shop .logo{width:44px;height:44px;border-radius:8px;color:#fff;font-size:20px;line-height:44px;text-align:center;
 flex:none}
.shop .name{flex:1;margin-left:10px;font-size:15px}.shop .name span{display:block;color:#999;font-size:12px}
.shop .enter{border:1px solid #ff5000;color:#ff5000;border-radius:14px;padding:2px 12px;font-size:12px}
.detail{background:#fff}
.detail h2{font-size:14px;font-weight:normal;text-align:center;color:#666;padding:14px 0 10px}
.detail img{width:100%}
.bar{position:fixed;left:0;right:0;bottom:0;height:56px;background:#fff;display:flex;align-items:center;
 padding:0 10px 0 4px;box-shadow:0 -1px 0 #eee;z-index:5}
.bar .icon{width:50px;text-align:center;font-size:10px;color:#666;position:relative}
.bar .icon svg{display:block;margin:0 auto 1px}
.bar .badge{position:absolute;top:-5px;left:28px;min-width:16px;height:16px;border-radius:8px;background:#ff5000;
 color:#fff;font-size:10px;line-height:16px;padding:0 4px}
.bar .actions{flex:1;display:flex;margin-left:6px;border-radius:20px;overflow:hidden;height:40px}
.bar .actions>*{flex:1;border:0;color:#fff;font-size:15px;text-align:center;line-height:40px;font-family:inherit}
.bar .add{background:linear-gradient(90deg,#ffc500,#ff9402)}
.bar .buy{background:linear-gradient(90deg,#ff7a00,#ff4a00)}
.bar .total{flex:1;text-align:right;padding-right:10px;font-size:13px}
.bar .total b{color:#ff5000;font-size:18px}
.bar .go{width:110px;height:40px;line-height:40px;border-radius:20px;color:#fff;text-align:center;font-size:15px}
.toast{position:fixed;left:50%;top:42%;transform:translate(-50%,-50%);background:rgba(0,0,0,.78);color:#fff;
 padding:10px 20px;border-radius:8px;font-size:14px;display:none;z-index:9}
.line{display:flex;padding:12px 0;border-bottom:1px solid #f3f3f3}
.line:last-child{border-bottom:0}
.line img{width:86px;height:86px;border-radius:6px;flex:none;object-fit:cover;background:#f6f6f6}
.line .text{flex:1;margin-left:10px;display:flex;flex-direction:column;justify-content:space-between;min-width:0}
.line .title{font-size:14px;line-height:1.4;color:#222;max-height:40px;overflow:hidden}
.line .sku{font-size:12px;color:#999;background:#f7f7f7;border-radius:3px;padding:0 6px;align-self:flex-start}
.line .money{display:flex;justify-content:space-between;align-items:center;font-size:13px}
.line .money b{color:#ff5000;font-size:16px}
.line .money .remove{color:#999;font-size:12px}
.check{width:20px;height:20px;border-radius:10px;background:#ff5000;flex:none;align-self:center;margin-right:10px;
 color:#fff;font-size:13px;line-height:20px;text-align:center}
.shopline{font-size:14px;font-weight:600;padding-bottom:6px}
.empty{text-align:center;padding:48px 20px 28px;color:#999}
.empty b{display:block;color:#333;font-size:16px;margin:12px 0 6px;font-weight:normal}
.grid{display:flex;flex-wrap:wrap;justify-content:space-between;padding:0 10px}
.grid a{width:48.5%;background:#fff;border-radius:8px;overflow:hidden;margin-bottom:8px}
.grid img{width:100%;aspect-ratio:1/1;object-fit:cover}
.grid p{font-size:13px;padding:6px 8px 0;height:44px;overflow:hidden;line-height:1.45}
.grid b{display:block;color:#ff5000;padding:2px 8px 8px;font-size:15px}
.section{text-align:center;color:#666;font-size:14px;padding:6px 0 12px}
.address{display:flex;align-items:center;background:#fff;padding:14px;position:relative}
.address:after{content:"";position:absolute;left:0;right:0;bottom:0;height:3px;background:repeating-linear-gradient(
 -45deg,#ff6c6c 0 10px,#fff 10px 16px,#6c9cff 16px 26px,#fff 26px 32px)}
.address .pin{width:30px;height:30px;border-radius:15px;color:#fff;text-align:center;line-height:30px;flex:none}
.address .who{margin-left:10px;font-size:13px;color:#666}.address .who b{font-size:15px;color:#222;margin-right:8px}
.sum{display:flex;justify-content:space-between;font-size:13px;color:#666;padding:4px 0}
.sum b{color:#222;font-weight:normal}.sum .minus{color:#ff5000}
.cashier{background:#fff;margin:10px;border-radius:12px;padding:16px 16px 12px;text-align:center}
.cashier .amount{font-size:34px;font-weight:600;color:#222;margin:4px 0 2px}
.cashier .amount small{font-size:20px}
.cashier .method{display:flex;justify-content:space-between;font-size:14px;padding:12px 2px;margin:8px 0 14px;
 border-top:1px solid #f3f3f3;border-bottom:1px solid #f3f3f3}
.cashier .method span{color:#999}
.cashier .pair{display:flex;margin-top:10px}.cashier .pair .btn{flex:1;margin:0}.cashier .pair .btn+.btn{margin-left:10px}
.login{padding:18px 26px}
.login .close{display:block;font-size:26px;color:#999;line-height:30px;width:30px}
.login .brand{text-align:center;margin:18px 0 26px}
.login .brand img{width:76px;height:76px;margin:0 auto 10px;border-radius:18px}
.login .brand b{font-size:20px;font-weight:600}
.login .field{border-bottom:1px solid #e5e5e5;padding:14px 2px 8px;display:flex;align-items:center}
.login .field label{width:48px;color:#333;font-size:15px}
.login .field input{flex:1;border:0;outline:0;font-size:15px;background:transparent;font-family:inherit}
.login .error{color:#ff2f55;font-size:13px;min-height:20px;margin:10px 0}
.login .hint{text-align:center;color:#999;font-size:12px;margin-top:18px}
)css");
}

// Checked in order: isJd() wins over the shop id, and a good matching neither test gets the
// default tag.
QString shopBadge(const SampleGood& good)
{
    // The jd class overrides the plain .tag background, because ".tag.jd" is more specific than
    // ".tag".
    if (good.isJd())
        return QStringLiteral("<span class=\"tag jd\">京东</span>");
    // Only a shop id of exactly "2" gets the tmall class. Any other id, including an empty one,
    // falls through.
    if (good.shopId == QLatin1String("2"))
        return QStringLiteral("<span class=\"tag tmall\">天猫</span>");
    // A bare tag keeps the .tag rule's own background.
    return QStringLiteral("<span class=\"tag\">淘宝</span>");
}

// Drawn inline with strokes only and no fill, so the bar needs no image request. The 22px size
// sits above the label, and .bar .icon svg centres it with display:block and auto margins.
QString shopIcon()
{
    // Same 24-unit viewBox, 22px size and 1.6 stroke width as cartIcon, so the two icons match
    // side by side in the bar.
    return QStringLiteral(
        "<svg width=\"22\" height=\"22\" viewBox=\"0 0 24 24\" fill=\"none\" stroke=\"#555\" "
        "stroke-width=\"1.6\">"
        "<path d=\"M3 9l1.5-5h15L21 9\"/><path d=\"M3 9c0 1.7 1.3 3 3 3s3-1.3 3-3c0 1.7 1.3 3 3 3s3-1.3 3-3"
        "c0 1.7 1.3 3 3 3s3-1.3 3-3\"/><path d=\"M5 12v8h14v-8\"/><path d=\"M10 20v-5h4v5\"/></svg>");
}

QString cartIcon()
{
    // The two r=1.4 circles are stroked, not filled, because fill is none on the whole svg
    // element.
    return QStringLiteral(
        "<svg width=\"22\" height=\"22\" viewBox=\"0 0 24 24\" fill=\"none\" stroke=\"#555\" "
        "stroke-width=\"1.6\">"
        "<path d=\"M2 3h3l2.4 11.2a1.5 1.5 0 0 0 1.5 1.2h8.7a1.5 1.5 0 0 0 1.5-1.1L21 7H6\"/>"
        "<circle cx=\"9.5\" cy=\"20\" r=\"1.4\"/><circle cx=\"17.5\" cy=\"20\" r=\"1.4\"/></svg>");
}

} // namespace MarketStyle
