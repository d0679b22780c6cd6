#include "catalogue/GoodsQuery.h"

#include "catalogue/SiftViewController.h"

GoodsQuery GoodsQuery::fromSift(const QVariantMap& userInfo)
{
    GoodsQuery query;
    query.keyword = userInfo.value(SiftViewController::kKeywordKey).toString();
    query.price1 = userInfo.value(SiftViewController::kMinPriceKey).toString().trimmed().toInt();
    query.price2 = userInfo.value(SiftViewController::kMaxPriceKey).toString().trimmed().toInt();
    const int sort = userInfo.value(SiftViewController::kSortKey).toInt();
    query.sort = sort > 0 ? sort : 1;
    return query;
}
