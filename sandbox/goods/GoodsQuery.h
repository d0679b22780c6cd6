#pragma once

#include "sandbox/goods/GoodsSort.h"

#include <QString>
#include <QStringList>

// Which goods a list shows. Empty fields and zero bounds do not filter.
struct GoodsQuery
{
    QString cid;
    // Words separated by blanks; a good matches when each occurs in its title, label, shop or category.
    QString keyword;
    // Whole yuan, on the price before the coupon, as the clients send their filter fields.
    int minPrice = 0;
    int maxPrice = 0;
    QStringList shopIds;
    bool couponOnly = false;
    GoodsSort sort = GoodsSort::Catalogue;
};
