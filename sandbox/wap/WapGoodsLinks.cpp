#include "sandbox/wap/WapGoodsLinks.h"

#include "sandbox/goods/SampleGood.h"
#include "sandbox/market/MarketRequests.h"

namespace WapGoodsLinks {

QString itemPage(const SampleGood& good)
{
    const char* page = good.isJd() ? kJdItem : MarketRequests::kWapItem;
    return MarketRequests::link(page, {{QStringLiteral("id"), good.kelmId}});
}

} // namespace WapGoodsLinks
