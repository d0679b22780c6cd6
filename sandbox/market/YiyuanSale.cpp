/*
 * Picks the sale's goods from the shared catalogue once, then decides per request whether a good
 * sells at kPriceCents. That happens only when the query carries sale=yiyuan and the good is among
 * the chosen ones.
 */
#include "sandbox/market/YiyuanSale.h"

#include "sandbox/core/ApiRequest.h"
#include "sandbox/goods/GoodsCatalogue.h"

#include <algorithm>

namespace YiyuanSale {

namespace {
constexpr int kGoods = 8;
// Every so many goods of the catalogue, one is on sale.
constexpr int kStride = 29;
const QString kSaleKey = QStringLiteral("sale");
const QString kYiyuan = QStringLiteral("yiyuan");
} // namespace

const QList<const SampleGood*>& goods()
{
    // Built on first call from indices 0, 29, 58 and so on, up to 7 × 29 = 203. A catalogue of 100
    // goods yields only four: 0, 29, 58 and 87.
    static const QList<const SampleGood*> all = [] {
        const QList<SampleGood>& catalogue = GoodsCatalogue::shared().goods();
        QList<const SampleGood*> chosen;
        for (int i = 0; i < kGoods && i * kStride < catalogue.size(); ++i)
            chosen.append(&catalogue.at(i * kStride));
        return chosen;
    }();
    return all;
}

MarketplacePages::QueryItems::value_type saleItem()
{
    return {kSaleKey, kYiyuan};
}

std::optional<int> priceCents(const SampleGood& good, const ApiRequest& request)
{
    const auto onSale = [&](const SampleGood* each) { return each->id == good.id; };
    // Goods are matched by id, not by pointer, so a SampleGood copy still counts as on sale.
    if (request.queryItem(kSaleKey) != kYiyuan || std::none_of(goods().cbegin(), goods().cend(), onSale))
        return std::nullopt;
    return kPriceCents;
}

} // namespace YiyuanSale
