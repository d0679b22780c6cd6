/*
 * Maps each key of the shake reply's "data" object onto the field of the same name, so ModelMapper
 * can fill a ShakeModel. All thirteen fields appear, each under its own key. The table is built on
 * the first call and shared afterwards.
 */
#include "promotions/ShakeModel.h"

const ModelProperties<ShakeModel>& ShakeModel::properties()
{
    using M = ShakeModel;
    static const ModelProperties<M> table{{"id", &M::id},
                                          {"kelm_id", &M::kelm_id},
                                          {"goods_title", &M::goods_title},
                                          {"goods_img_max", &M::goods_img_max},
                                          {"goods_price", &M::goods_price},
                                          {"goods_cost_price", &M::goods_cost_price},
                                          {"commission", &M::commission},
                                          {"returnfb", &M::returnfb},
                                          {"highcommission_wap_url", &M::highcommission_wap_url},
                                          {"shop_id", &M::shop_id},
                                          {"yhq_price", &M::yhq_price},
                                          {"jd_url", &M::jd_url},
                                          {"qh_money", &M::qh_money}};
    return table;
}
