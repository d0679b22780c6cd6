/*
 * Turns the filter's notification map into a goods query, reading keyword, both prices and sort.
 */
#include "catalogue/GoodsQuery.h"

#include "catalogue/ProductListQuery.h"
#include "catalogue/SiftViewController.h"

GoodsQuery GoodsQuery::fromSift(const QVariantMap& userInfo)
{
    GoodsQuery query;
    query.keyword = userInfo.value(SiftViewController::kKeywordKey).toString();
    query.price1 = ProductListQuery::wholeYuan(userInfo.value(SiftViewController::kMinPriceKey).toString());
    query.price2 = ProductListQuery::wholeYuan(userInfo.value(SiftViewController::kMaxPriceKey).toString());
    const int sort = userInfo.value(SiftViewController::kSortKey).toInt();
    // A missing, non-numeric, zero or negative sort falls back to 1; QVariant::toInt gives 0 for
    // the first two.
    query.sort = sort > 0 ? sort : 1;
    return query;
}
