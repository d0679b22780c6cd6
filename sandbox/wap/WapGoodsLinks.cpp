/*
 * Builds a good's item-page link, using the JD page for JD goods and the marketplace page
 * otherwise, with kelmId as the id; the sale variant also adds YiyuanSale's sale item.
 */
#include "sandbox/wap/WapGoodsLinks.h"

#include "sandbox/goods/SampleGood.h"
#include "sandbox/market/MarketRequests.h"
#include "sandbox/market/YiyuanSale.h"

namespace WapGoodsLinks {

namespace {
const char* pageOf(const SampleGood& good)
{
    return good.isJd() ? kJdItem : MarketRequests::kWapItem;
}
} // namespace

QString itemPage(const SampleGood& good)
{
    return MarketRequests::link(pageOf(good), {{QStringLiteral("id"), good.kelmId}});
}

QString saleItemPage(const SampleGood& good)
{
    return MarketRequests::link(pageOf(good), {{QStringLiteral("id"), good.kelmId}, YiyuanSale::saleItem()});
}

} // namespace WapGoodsLinks
