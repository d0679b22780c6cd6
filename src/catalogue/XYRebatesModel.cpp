/*
 * Maps each JSON key of a goods row to the XYRebatesModel member that receives it. Every key
 * carries its member's own name, and the 24 entries follow the members' declaration order. The
 * table is a function-local static, built on the first call and returned by reference on every
 * later one, so all readers of goods rows share it. Each field's type comes from its member
 * pointer: is_mylike is a qint64, and the others are QStrings.
 */
#include "catalogue/XYRebatesModel.h"

const ModelProperties<XYRebatesModel>& XYRebatesModel::properties()
{
    using M = XYRebatesModel;
    static const ModelProperties<M> table{{"id", &M::id},
                                          {"goods_sales", &M::goods_sales},
                                          {"shop_id", &M::shop_id},
                                          {"shop_type", &M::shop_type},
                                          {"goods_title", &M::goods_title},
                                          {"returnbili", &M::returnbili},
                                          {"djs_time", &M::djs_time},
                                          {"kelm_id", &M::kelm_id},
                                          {"open_iid", &M::open_iid},
                                          {"yhq_price", &M::yhq_price},
                                          {"goods_cost_price", &M::goods_cost_price},
                                          {"goods_img", &M::goods_img},
                                          {"start_time", &M::start_time},
                                          {"returnfb", &M::returnfb},
                                          {"dp_id", &M::dp_id},
                                          {"goods_price", &M::goods_price},
                                          {"end_time", &M::end_time},
                                          {"commission", &M::commission},
                                          {"goods_type", &M::goods_type},
                                          {"is_mylike", &M::is_mylike},
                                          {"cate_id", &M::cate_id},
                                          {"highcommission_wap_url", &M::highcommission_wap_url},
                                          {"jd_url", &M::jd_url},
                                          {"fcommission", &M::fcommission}};
    // As a local static, the table is built exactly once, even if the first calls come from
    // several threads at the same time.
    return table;
}
