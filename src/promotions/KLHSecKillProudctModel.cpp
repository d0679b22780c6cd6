/*
 * Gives ModelProperties the table that links field names to the members of KLHSecKillProudctModel,
 * used to fill a model from a keyed record. The table is a function-local static, built on the
 * first call and returned by reference on every later call; C++ makes that first build happen once
 * even under concurrent calls.
 */
#include "promotions/KLHSecKillProudctModel.h"

const ModelProperties<KLHSecKillProudctModel>& KLHSecKillProudctModel::properties()
{
    using M = KLHSecKillProudctModel;
    // Each entry pairs a name with a member pointer. Only the ID entry carries a third argument,
    // "id", next to its member name, and how it is read is up to ModelProperties. str2 is a
    // std::optional member, mapped here like the rest.
    static const ModelProperties<M> table({{"soldPersent", &M::soldPersent},
                                           {"state", &M::state},
                                           {"soldCount", &M::soldCount},
                                           {"isRemind", &M::isRemind},
                                           {"beginDate", &M::beginDate},
                                           {"ID", &M::ID, "id"},
                                           {"goods_sales", &M::goods_sales},
                                           {"goods_title", &M::goods_title},
                                           {"str2", &M::str2},
                                           {"str", &M::str},
                                           {"goods_img", &M::goods_img},
                                           {"yhq_price", &M::yhq_price},
                                           {"goods_cost_price", &M::goods_cost_price},
                                           {"stock", &M::stock},
                                           {"fcommissionshow", &M::fcommissionshow},
                                           {"goods_price", &M::goods_price},
                                           {"jindu", &M::jindu},
                                           {"fcommission", &M::fcommission},
                                           {"goods_type", &M::goods_type},
                                           {"kelm_id", &M::kelm_id},
                                           {"tixing", &M::tixing},
                                           {"end_time", &M::end_time},
                                           {"uid", &M::uid},
                                           {"start_time", &M::start_time},
                                           {"count", &M::count},
                                           {"gid", &M::gid},
                                           {"highcommission_wap_url", &M::highcommission_wap_url},
                                           {"qh_money", &M::qh_money}});
    return table;
}
