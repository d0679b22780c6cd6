/*
 * Tells the mapper which reply keys fill a foot-print row. Each key has its field's name, and
 * "returnbl" is read into a double rather than a string.
 */
#include "catalogue/MyFootModel.h"

const ModelProperties<MyFootModel>& MyFootModel::properties()
{
    using M = MyFootModel;
    static const ModelProperties<M> table{
        {"starttime", &M::starttime},     {"uid", &M::uid},
        {"returnbl", &M::returnbl},       {"id", &M::id},
        {"kelm_id", &M::kelm_id},         {"yhq_price", &M::yhq_price},
        {"goods_img", &M::goods_img},     {"goods_price", &M::goods_price},
        {"goodsid", &M::goodsid},         {"endtime", &M::endtime},
        {"goods_title", &M::goods_title}, {"goods_shop", &M::goods_shop},
        {"returnfb", &M::returnfb},       {"highcommission_wap_url", &M::highcommission_wap_url},
        {"jd_url", &M::jd_url},           {"shop_id", &M::shop_id}};
    return table;
}
