/*
 * Builds the property table for one coupon goods row: the base model's three properties, then the
 * row's own. Each entry is listed under its field's name, so that ModelMapper can fill a row from
 * a reply.
 */
#include "catalogue/KLBuyProductModel.h"

const ModelProperties<KLBuyProductModel>& KLBuyProductModel::properties()
{
    using M = KLBuyProductModel;
    // ID alone carries a second name, "id", besides its property name.
    static const ModelProperties<M> table(KLBaseProductModel::properties(),
                                          {{"orgPrice", &M::orgPrice},
                                           {"disPrice", &M::disPrice},
                                           {"userCount", &M::userCount},
                                           {"persent", &M::persent},
                                           {"state", &M::state},
                                           {"ID", &M::ID, "id"},
                                           {"kelm_id", &M::kelm_id},
                                           {"goods_title", &M::goods_title},
                                           {"yhq_sum", &M::yhq_sum},
                                           {"zhe", &M::zhe},
                                           {"goods_cost_price", &M::goods_cost_price},
                                           {"start_time", &M::start_time},
                                           {"goods_img", &M::goods_img},
                                           {"yhq_n", &M::yhq_n},
                                           {"fbili", &M::fbili},
                                           {"yhq_span", &M::yhq_span},
                                           {"jindu", &M::jindu},
                                           {"goods_price", &M::goods_price},
                                           {"commission", &M::commission},
                                           {"yhq_url", &M::yhq_url},
                                           {"fcommission", &M::fcommission},
                                           {"yhq_price", &M::yhq_price},
                                           {"goods_sales", &M::goods_sales},
                                           {"type", &M::type},
                                           {"shop", &M::shop},
                                           {"shop_id", &M::shop_id},
                                           {"yhq", &M::yhq}});
    // The table is built once, on first call, and the returned reference stays valid afterwards.
    return table;
}
