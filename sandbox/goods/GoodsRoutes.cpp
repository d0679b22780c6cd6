/*
 * Registers the coupon-goods request handlers on a Router and loads every good's pictures into an
 * ImageLibrary. A detail request looks up one good by "gid" in the shared GoodsCatalogue. A list
 * request builds a GoodsQuery, pages the result and shapes each good with GoodsRecords. The coupon
 * page route returns HTML built by GoodsCouponPage. The handlers share only the catalogue and the
 * clock, which they read once per request in whole seconds.
 */
#include "sandbox/goods/GoodsRoutes.h"

#include "platform/foundation/Clock.h"
#include "sandbox/catalogue/SampleCategories.h"
#include "sandbox/core/Router.h"
#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/goods/GoodsCouponPage.h"
#include "sandbox/goods/GoodsPictures.h"
#include "sandbox/goods/GoodsRecords.h"

namespace GoodsRoutes {

namespace {
// Milliseconds from the shared clock, cut to whole seconds by integer division, so 1999 ms gives
// 1.
qint64 nowSeconds()
{
    return Clock::current().nowMs() / 1000;
}

ApiReply goodsDetail(const ApiRequest& request)
{
    const SampleGood* good = GoodsCatalogue::shared().byId(request.field(QStringLiteral("gid")));
    // A missing or unknown "gid" gives a null pointer, and so a refusal rather than a record.
    if (!good)
        return ApiReply::refusal(QStringLiteral("商品不存在"));
    return ApiReply::success(GoodsRecords::forDetail(*good, request.context(), nowSeconds()));
}

// Title for the list page: the matching category's name followed by the coupon suffix. An empty or
// unmatched id gets the suffix alone.
QString heading(const QString& cid)
{
    for (const SampleCategory& category : SampleCategories::all()) {
        if (category.id == cid)
            return category.name + QStringLiteral(" · 今日好券");
    }
    return QStringLiteral("今日好券");
}

// The coupon goods of one category (of all, without "cid"), newest first, ten to a page.
ApiReply couponGoodsList(const ApiRequest& request)
{
    const QString cid = request.field(QStringLiteral("cid")).trimmed();
    // Read once, so the new-goods count and every record on the page are judged against the same
    // instant.
    const qint64 now = nowSeconds();
    GoodsQuery query;
    // The pagers' featured entry stands for every category, as it does for the goods grids.
    query.cid = cid == SampleCategories::featured().id ? QString() : cid;
    query.couponOnly = true;
    query.sort = GoodsSort::Newest;
    const QList<const SampleGood*> goods = GoodsCatalogue::shared().find(query);
    const QList<const SampleGood*> page =
        GoodsCatalogue::page(goods, request.field(QStringLiteral("p")).toInt());
    const SandboxContext& context = request.context();
    return ApiReply::success(QJsonObject{
        {QStringLiteral("new_count"), QString::number(GoodsCatalogue::newCount(goods, now))},
        {QStringLiteral("h1"), heading(cid)},
        {QStringLiteral("list"),
         GoodsRecords::list(
             page, [&](const SampleGood& good) { return GoodsRecords::forCouponList(good, context, now); })},
    });
}
} // namespace

void install(Router& router, ImageLibrary& images)
{
    router.add(QStringLiteral("mod=appapi&act=yhq_goods&ctrl=goodsdetail"), &goodsDetail);
    router.add(QStringLiteral("mod=appapi&act=yhq_goods&ctrl=yhq_goodslist"), &couponGoodsList);
    router.add(
        QString::fromLatin1(GoodsCouponPage::kRequest),
        [](const ApiRequest& request) { return ApiReply::page(GoodsCouponPage::html(request)); },
        Signing::None);
    // Pictures are added once, at install time, from the same shared catalogue the handlers read.
    GoodsPictures::addAll(images, GoodsCatalogue::shared());
}

} // namespace GoodsRoutes
