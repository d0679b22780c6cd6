/*
 * Maps the six JSON keys of a banner slide to fields of the same names, in a table built on first
 * use and reused afterwards.
 */
#include "catalogue/BannerModel.h"

const ModelProperties<BannerModel>& BannerModel::properties()
{
    using M = BannerModel;
    static const ModelProperties<M> table{{"success", &M::success}, {"msg", &M::msg},
                                          {"img", &M::img},         {"title", &M::title},
                                          {"url", &M::url},         {"slide_id", &M::slide_id}};
    return table;
}
