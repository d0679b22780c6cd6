/*
 * Answers the brand-sale list and the goods of one brand sale, using the sample brands and the
 * goods catalogue. The list pages through the brands of one sort. The goods answer is reached from
 * the catalogue's goods request when that request carries dp_id. It picks the brand by dp_id among
 * the brands of the requested sort and gives that brand's share of the catalogue the brand's sale
 * window.
 */
#include "sandbox/brands/BrandRoutes.h"

#include "platform/foundation/Clock.h"
#include "sandbox/brands/SampleBrands.h"
#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/goods/GoodsRecords.h"
#include "sandbox/goods/SampleGood.h"

#include <QJsonArray>

namespace BrandRoutes {

namespace {
constexpr int kPageSize = 10;
// Every sixteenth good of the catalogue belongs to one brand.
constexpr int kBrandShare = 16;

qint64 nowSeconds()
{
    // Whole seconds, the unit the brands' sale offsets use.
    return Clock::current().nowMs() / 1000;
}

ApiReply brands(const ApiRequest& request)
{
    const QList<SampleBrand> all =
        SampleBrands::withSort(request.field(QStringLiteral("sort")).toInt(), nowSeconds());
    // A missing or zero "p" means page 1. Page 3 takes brands 20 to 29, and a page past the end is
    // empty.
    const int page = qMax(1, request.field(QStringLiteral("p")).toInt());
    QJsonArray rows;
    for (const SampleBrand& brand : all.mid((page - 1) * kPageSize, kPageSize))
        rows.append(SampleBrands::record(brand, request.context()));
    return ApiReply::success(rows);
}

// The brand's goods, each sold only within the brand's sale window.
QList<SampleGood> goodsOf(const SampleBrand& brand)
{
    QList<SampleGood> goods;
    for (const SampleGood& good : GoodsCatalogue::shared().goods()) {
        // Brand indices run from 0 to 15, so a good with id 37 goes to brand 5, whose dp_id is
        // "6".
        if (good.id % kBrandShare != brand.index)
            continue;
        SampleGood sold = good;
        sold.startOffset = brand.startOffset;
        // Brand 0 runs from 30 hours before the hour to 5 hours after it, which gives its goods a
        // 35-hour lifetime.
        sold.lifetime = brand.endOffset - brand.startOffset;
        goods.append(sold);
    }
    return goods;
}
} // namespace

ApiReply brandGoods(const ApiRequest& request)
{
    const qint64 now = nowSeconds();
    const int type = request.field(QStringLiteral("dp_type")).toInt();
    const QString dpId = request.field(QStringLiteral("dp_id")).trimmed();
    QList<SampleBrand> candidates = SampleBrands::withSort(type == 0 ? 1 : type, now);
    QList<SampleGood> goods;
    for (const SampleBrand& brand : candidates) {
        if (brand.dpId() == dpId)
            goods = goodsOf(brand);
    }
    const int page = qMax(1, request.field(QStringLiteral("p")).toInt());
    const QList<SampleGood> shown = goods.mid((page - 1) * kPageSize, kPageSize);
    QJsonArray rows;
    for (const SampleGood& good : shown) {
        QJsonObject row = GoodsRecords::forRebatesList(good, request.context(), now);
        row.insert(QStringLiteral("dp_id"), dpId);
        rows.append(row);
    }
    return ApiReply::success(rows);
}

void install(Router& router, ImageLibrary& images)
{
    router.add(QStringLiteral("act=api&ctrl=getDp"), &brands);
    SampleBrands::addPictures(images);
}

} // namespace BrandRoutes
