#pragma once

#include "sandbox/goods/GoodsQuery.h"

#include <QMap>
#include <QString>

// Which goods "act=api&ctrl=getgoods" lists for its fields: the category "cid" (the featured entry
// and a missing one list every category), the goods kind "type", the order "sort", and the filter's
// "keyword", "price1" and "price2".
namespace GoodsListQuery {

// Goods kinds, as the category pagers send them.
inline constexpr int kHighRebate = 1;
inline constexpr int kTmall = 2;
inline constexpr int kBargain = 7;
// The highest price, in whole yuan, of a bargain.
inline constexpr int kBargainMaxPrice = 100;

// Sort codes of the filter.
inline constexpr int kNewest = 1;
inline constexpr int kHottest = 2;

GoodsQuery read(const QMap<QString, QString>& fields);

} // namespace GoodsListQuery
