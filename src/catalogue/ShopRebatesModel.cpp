#include "catalogue/ShopRebatesModel.h"

const ModelProperties<ShopRebatesModel>& ShopRebatesModel::properties()
{
    using M = ShopRebatesModel;
    static const ModelProperties<M> table{{"success", &M::success},
                                          {"msg", &M::msg},
                                          {"scdg_fenlei", &M::scdg_fenlei},
                                          {"scdg_fenlei_id", &M::scdg_fenlei_id}};
    return table;
}
