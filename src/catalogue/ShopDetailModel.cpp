/*
 * Supplies the key table that pairs each reply field with the ShopDetailModel member of the same
 * name, so a generic mapper can fill one record per goods object.
 */
#include "catalogue/ShopDetailModel.h"

const ModelProperties<ShopDetailModel>& ShopDetailModel::properties()
{
    using M = ShopDetailModel;
    // The table is built on the first call and every later call returns the same instance by
    // reference. Each key is spelled exactly as its member, and every member is a QString, so
    // prices, times and ratios all arrive as text.
    static const ModelProperties<M> table{{"id", &M::id},
                                          {"goods_sales", &M::goods_sales},
                                          {"shop_id", &M::shop_id},
                                          {"goods_title", &M::goods_title},
                                          {"returnbili", &M::returnbili},
                                          {"kelm_id", &M::kelm_id},
                                          {"goods_cost_price", &M::goods_cost_price},
                                          {"goods_img", &M::goods_img},
                                          {"start_time", &M::start_time},
                                          {"returnfb", &M::returnfb},
                                          {"dp_id", &M::dp_id},
                                          {"goods_price", &M::goods_price},
                                          {"end_time", &M::end_time},
                                          {"commission", &M::commission},
                                          {"goods_type", &M::goods_type},
                                          {"cate_id", &M::cate_id}};
    return table;
}
