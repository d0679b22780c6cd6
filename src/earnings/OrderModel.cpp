/*
 * Maps each JSON key the service sends for an order to the OrderModel field of the same name, so
 * ModelMapper can fill an order from a row. The table is a function-local static, built on the
 * first call and shared by every later caller.
 */
#include "earnings/OrderModel.h"

const ModelProperties<OrderModel>& OrderModel::properties()
{
    using M = OrderModel;
    // There are sixteen entries, one for each field of OrderModel. A field added to the model
    // needs its own entry here to be filled from a reply.
    static const ModelProperties<M> table{{"status", &M::status},
                                          {"orderId", &M::orderId},
                                          {"is_daozhang", &M::is_daozhang},
                                          {"goodsId", &M::goodsId},
                                          {"gid", &M::gid},
                                          {"goods_img", &M::goods_img},
                                          {"createDate", &M::createDate},
                                          {"orderType", &M::orderType},
                                          {"returnfb", &M::returnfb},
                                          {"goodsInfo", &M::goodsInfo},
                                          {"ads_name", &M::ads_name},
                                          {"highcommission_wap_url", &M::highcommission_wap_url},
                                          {"yhq_price", &M::yhq_price},
                                          {"shop_id", &M::shop_id},
                                          {"jd_url", &M::jd_url},
                                          {"o_price", &M::o_price}};
    return table;
}
