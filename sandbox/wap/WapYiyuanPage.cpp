#include "sandbox/wap/WapYiyuanPage.h"

#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/goods/GoodsPictures.h"
#include "sandbox/wap/WapGoodsLinks.h"
#include "sandbox/wap/WapStyle.h"
#include "sandbox/web/MobilePage.h"
#include "sandbox/web/WebVisitor.h"

namespace WapYiyuanPage {

namespace {
constexpr int kTiles = 8;
// Every so many goods of the catalogue, one is on sale.
constexpr int kStride = 29;

QString tile(const SampleGood& good, const SandboxContext& context, bool signedIn)
{
    const int taken = 30 + good.id % 65;
    const QString grab = signedIn ? QStringLiteral("<a class=\"grab pink\" href=\"%1\">马上抢</a>")
                                        .arg(MobilePage::escaped(WapGoodsLinks::itemPage(good)))
                                  : QStringLiteral("<a class=\"grab pink\" href=\"#\" onclick=\"openLogin(); "
                                                   "return false;\">登录后抢购</a>");
    return QStringLiteral(
               "<div class=\"tile\"><img src=\"%1\" alt=\"\"><p>%2</p><div class=\"price\">¥1.00<s>%3</s>"
               "</div><div class=\"meter\"><i style=\"width:%4%\"></i></div><span class=\"muted\" "
               "style=\"padding:0 8px\">已抢 %4%</span>%5</div>")
        .arg(context.imageUrl(GoodsPictures::mainName(good)), MobilePage::escaped(good.title),
             MobilePage::yuan(good.priceCents))
        .arg(taken)
        .arg(grab);
}
} // namespace

QString html(const ApiRequest& request)
{
    const bool signedIn = WebVisitor::user(request).has_value();
    const QList<SampleGood>& goods = GoodsCatalogue::shared().goods();
    QString tiles;
    for (int i = 0; i < kTiles && i * kStride < goods.size(); ++i)
        tiles += tile(goods.at(i * kStride), request.context(), signedIn);
    const QString body =
        WapStyle::visitorLine(request) +
        QStringLiteral("<div class=\"hero pink\"><h1>一元抢购</h1><p>每日 10:00 · 20:00 两场开抢，"
                       "数量有限，抢完即止</p></div><div class=\"goods\" style=\"margin-top:-18px;"
                       "position:relative\">") +
        tiles + QStringLiteral("</div>");
    return MobilePage::render(QStringLiteral("一元抢购"), WapStyle::css(), body, WapStyle::bridgeScript());
}

} // namespace WapYiyuanPage
