/*
 * Turns the form fields of a goods-list request into a GoodsQuery. Missing or non-numeric numbers
 * read as 0, which picks the catalogue order and leaves the goods kind with no effect. The goods
 * kind can narrow the shops or cap the price.
 */
#include "sandbox/catalogue/GoodsListQuery.h"

#include "sandbox/catalogue/SampleCategories.h"

#include <algorithm>

namespace GoodsListQuery {

namespace {
int number(const QMap<QString, QString>& fields, const QString& key)
{
    // Trimmed and parsed as a decimal int; a missing, empty or non-numeric field gives 0.
    return fields.value(key).trimmed().toInt();
}

GoodsSort sortOf(int code)
{
    switch (code) {
    // 1 and 2 choose an order; 0 and every other code keep the catalogue order.
    case kNewest:
        return GoodsSort::Newest;
    case kHottest:
        return GoodsSort::Sales;
    default:
        return GoodsSort::Catalogue;
    }
}

// A bargain list keeps a price filter of the user's only below its own ceiling.
int bargainCeiling(int maxPrice)
{
    // No user ceiling (0) gives 100; 50 stays 50; 300 becomes 100.
    return maxPrice > 0 ? std::min(maxPrice, kBargainMaxPrice) : kBargainMaxPrice;
}
} // namespace

GoodsQuery read(const QMap<QString, QString>& fields)
{
    GoodsQuery query;
    const QString cid = fields.value(QStringLiteral("cid")).trimmed();
    // The featured id "0" leaves cid at its default, the same as a missing cid.
    if (cid != SampleCategories::featured().id)
        query.cid = cid;
    query.keyword = fields.value(QStringLiteral("keyword"));
    query.minPrice = number(fields, QStringLiteral("price1"));
    query.maxPrice = number(fields, QStringLiteral("price2"));
    query.sort = sortOf(number(fields, QStringLiteral("sort")));
    // High rebate (1) and unknown kinds change nothing.
    switch (number(fields, QStringLiteral("type"))) {
    case kTmall:
        query.shopIds = QStringList{QStringLiteral("2")};
        break;
    case kBargain:
        query.maxPrice = bargainCeiling(query.maxPrice);
        break;
    default:
        break;
    }
    return query;
}

} // namespace GoodsListQuery
