/*
 * Turns the request's search fields into a TaobaoSearchQuery, with defaults for anything missing
 * or out of range.
 */
#include "sandbox/search/TaobaoSearchQuery.h"

namespace {
int number(const QMap<QString, QString>& fields, const QString& key)
{
    // Missing or non-numeric text reads as 0; spaces around the digits are allowed.
    return fields.value(key).trimmed().toInt();
}

void readSort(TaobaoSearchQuery& query, int code)
{
    // Codes 4 and 5 sort by rebate, 6 and 7 by sales, and any other code by catalogue order; the
    // odd code of each pair reverses the order.
    query.goods.sort = code == 4 || code == 5   ? GoodsSort::Rebate
                       : code == 6 || code == 7 ? GoodsSort::Sales
                                                : GoodsSort::Catalogue;
    query.reversed = code == 5 || code == 7;
}
} // namespace

TaobaoSearchQuery TaobaoSearchQuery::read(const QMap<QString, QString>& fields)
{
    TaobaoSearchQuery query;
    query.goods.keyword = fields.value(QStringLiteral("keyword"));
    query.goods.minPrice = number(fields, QStringLiteral("start_price"));
    query.goods.maxPrice = number(fields, QStringLiteral("end_price"));
    const bool tmallOnly = fields.value(QStringLiteral("mall_item")) == QStringLiteral("true");
    // Only mall_item "true" keeps shop "2" alone; any other value allows both shops.
    query.goods.shopIds =
        tmallOnly ? QStringList{QStringLiteral("2")} : QStringList{QStringLiteral("1"), QStringLiteral("2")};
    readSort(query, number(fields, QStringLiteral("sort")));
    query.page = std::max(1, number(fields, QStringLiteral("page_no")));
    const int size = number(fields, QStringLiteral("page_size"));
    // A size of 1 to 100 is kept; 0, a negative size or 150 falls back to kDefaultPageSize.
    query.pageSize = size > 0 && size <= 100 ? size : kDefaultPageSize;
    return query;
}
