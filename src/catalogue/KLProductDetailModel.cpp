/*
 * Keeps the coupon goods detail as the service sends it and tells the mapper which reply keys fill
 * which fields. The base product's keys come first in the table, then this model's own. The image
 * list is read lazily, so a reply with no "images" key still yields a list built from `goods_img`.
 */
#include "catalogue/KLProductDetailModel.h"

// `images_` stays unset until the reply's "images" key or setImages fills it, so an empty list
// that was sent is told apart from no list at all.
QStringList KLProductDetailModel::images() const
{
    // With no list, a non-empty `goods_img` becomes the list: "a.jpg" gives ["a.jpg"], which is
    // stored. With `goods_img` blank nothing is stored, so a `goods_img` set later is still picked
    // up.
    if (!images_ && !goods_img.isEmpty())
        images_ = QStringList{goods_img};
    return images_.value_or(QStringList());
}

const ModelProperties<KLProductDetailModel>& KLProductDetailModel::properties()
{
    using M = KLProductDetailModel;
    // The base table is passed first, so its keys are read as well as these. The "ID" entry's
    // third value makes the reply's "id" key fill `ID` too, alongside the "id" entry for `id`.
    // "images" maps straight onto the optional, so any list in the reply sets it.
    static const ModelProperties<M> table(KLBaseProductModel::properties(),
                                          {{"payPrice", &M::payPrice},
                                           {"orgPrice", &M::orgPrice},
                                           {"rebate", &M::rebate},
                                           {"solds", &M::solds},
                                           {"area", &M::area},
                                           {"images", &M::images_},
                                           {"coupons", &M::coupons},
                                           {"ID", &M::ID, "id"},
                                           {"id", &M::id},
                                           {"goods_sales", &M::goods_sales},
                                           {"goods_title", &M::goods_title},
                                           {"yhq_sum", &M::yhq_sum},
                                           {"goods_img", &M::goods_img},
                                           {"goods_cost_price", &M::goods_cost_price},
                                           {"yhq_n", &M::yhq_n},
                                           {"yhq_span", &M::yhq_span},
                                           {"goods_price", &M::goods_price},
                                           {"yhq", &M::yhq},
                                           {"fcommission", &M::fcommission},
                                           {"yhq_price", &M::yhq_price},
                                           {"kelm_id", &M::kelm_id},
                                           {"yhq_url", &M::yhq_url}});
    return table;
}
