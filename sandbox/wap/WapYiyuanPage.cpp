/*
 * Renders the one-yuan sale grid. html() checks once whether the web session has a signed-in user
 * and builds one tile per YiyuanSale good. It then places the tiles under the visitor line and a
 * pink hero, using MobilePage::render with the wap style and the bridge script. Signed-in visitors
 * get a link to each good's sale page; everyone else gets a link that calls openLogin().
 */
#include "sandbox/wap/WapYiyuanPage.h"

#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/GoodsPictures.h"
#include "sandbox/goods/SampleGood.h"
#include "sandbox/market/YiyuanSale.h"
#include "sandbox/wap/WapGoodsLinks.h"
#include "sandbox/wap/WapStyle.h"
#include "sandbox/web/MobilePage.h"
#include "sandbox/web/WebVisitor.h"

namespace WapYiyuanPage {

namespace {
QString tile(const SampleGood& good, const SandboxContext& context, bool signedIn)
{
    // The "taken" share is derived from the good's id, not from any stock count. For non-negative
    // ids, 30 + id % 65 lies between 30 and 94; id 100 gives 30 + 35 = 65.
    const int taken = 30 + good.id % 65;
    const QString grab = signedIn ? QStringLiteral("<a class=\"grab pink\" href=\"%1\">马上抢</a>")
                                        .arg(MobilePage::escaped(WapGoodsLinks::saleItemPage(good)))
                                  : QStringLiteral("<a class=\"grab pink\" href=\"#\" onclick=\"openLogin(); "
                                                   "return false;\">登录后抢购</a>");
    // %5 appears twice, so taken sets both the meter's width and the "已抢" text. The price shown is
    // always YiyuanSale::kPriceCents, with the good's own price struck through.
    return QStringLiteral(
               "<div class=\"tile\"><img src=\"%1\" alt=\"\"><p>%2</p><div class=\"price\">%3<s>%4</s>"
               "</div><div class=\"meter\"><i style=\"width:%5%\"></i></div><span class=\"muted\" "
               "style=\"padding:0 8px\">已抢 %5%</span>%6</div>")
        .arg(context.imageUrl(GoodsPictures::mainName(good)), MobilePage::escaped(good.title),
             MobilePage::yuan(YiyuanSale::kPriceCents), MobilePage::yuan(good.priceCents))
        .arg(taken)
        .arg(grab);
}
} // namespace

QString html(const ApiRequest& request)
{
    // The session lookup hits the database, so it is done once here rather than once per tile.
    const bool signedIn = WebVisitor::user(request).has_value();
    QString tiles;
    for (const SampleGood* good : YiyuanSale::goods())
        tiles += tile(*good, request.context(), signedIn);
    const QString body =
        WapStyle::visitorLine(request) +
        QStringLiteral("<div class=\"hero pink\"><h1>一元抢购</h1><p>每日 10:00 · 20:00 两场开抢，"
                       "数量有限，抢完即止</p></div><div class=\"goods\" style=\"margin-top:-18px;"
                       "position:relative\">") +
        tiles + QStringLiteral("</div>");
    return MobilePage::render(QStringLiteral("一元抢购"), WapStyle::css(), body, WapStyle::bridgeScript());
}

} // namespace WapYiyuanPage
