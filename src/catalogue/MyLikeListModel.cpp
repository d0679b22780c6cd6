/*
 * Tells the mapper which reply keys fill a favourite row. Every key has its field's name and every
 * value is read as a string.
 */
#include "catalogue/MyLikeListModel.h"

const ModelProperties<MyLikeListModel>& MyLikeListModel::properties()
{
    using M = MyLikeListModel;
    // The table is built once on first call and shared by every later mapping.
    static const ModelProperties<M> table{{"uid", &M::uid},
                                          {"id", &M::id},
                                          {"goods_cost_price", &M::goods_cost_price},
                                          {"return_title", &M::return_title},
                                          {"goods_img", &M::goods_img},
                                          {"goods_price", &M::goods_price},
                                          {"goodsid", &M::goodsid},
                                          {"goods_title", &M::goods_title},
                                          {"kelm_id", &M::kelm_id},
                                          {"yhq_price", &M::yhq_price},
                                          {"highcommission_wap_url", &M::highcommission_wap_url},
                                          {"shop_id", &M::shop_id},
                                          {"jd_url", &M::jd_url}};
    return table;
}
