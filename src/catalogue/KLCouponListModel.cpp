/*
 * Maps the page's count, heading and goods list; news_count carries a second name, "new_count",
 * and list holds KLBuyProductModel rows.
 */
#include "catalogue/KLCouponListModel.h"

const ModelProperties<KLCouponListModel>& KLCouponListModel::properties()
{
    using M = KLCouponListModel;
    static const ModelProperties<M> table{
        {"news_count", &M::news_count, "new_count"}, {"h1", &M::h1}, {"list", &M::list}};
    return table;
}
