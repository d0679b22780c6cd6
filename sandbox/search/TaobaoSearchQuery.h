#pragma once

#include "sandbox/goods/GoodsQuery.h"

#include <QMap>
#include <QString>

// Which goods the Taobao search "act=atbapi&ctrl=getgoods" lists for its fields: Taobao and Tmall
// goods (no JD) matching "keyword", "start_price" and "end_price" in whole yuan (0 or empty for no
// bound), only Tmall when "mall_item" is "true", in the order of "sort": 1 the catalogue's, 4 rebate
// high first, 5 rebate low first, 6 sales high first, 7 sales low first.
struct TaobaoSearchQuery
{
    static constexpr int kDefaultPageSize = 20;

    GoodsQuery goods;
    // The order of goods.sort turned round (5 and 7).
    bool reversed = false;
    int page = 1;
    int pageSize = kDefaultPageSize;

    static TaobaoSearchQuery read(const QMap<QString, QString>& fields);
};
