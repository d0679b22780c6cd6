/*
 * Supplies the key table that pairs each reply field of a mall with the ShopListModel member of
 * the same name.
 */
#include "catalogue/ShopListModel.h"

const ModelProperties<ShopListModel>& ShopListModel::properties()
{
    using M = ShopListModel;
    // Built once and shared; "success" is the only member that is numeric rather than text.
    static const ModelProperties<M> table{{"success", &M::success},
                                          {"msg", &M::msg},
                                          {"id", &M::id},
                                          {"shop_name", &M::shop_name},
                                          {"scdg_logo", &M::scdg_logo},
                                          {"scdg_dizhi", &M::scdg_dizhi},
                                          {"scdg_bili", &M::scdg_bili},
                                          {"returnbili", &M::returnbili}};
    return table;
}
