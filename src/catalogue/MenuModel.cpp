#include "catalogue/MenuModel.h"

const ModelProperties<MenuModel>& MenuModel::properties()
{
    using M = MenuModel;
    static const ModelProperties<M> table{{"success", &M::success}, {"msg", &M::msg},
                                          {"img", &M::img},         {"name", &M::name},
                                          {"url", &M::url},         {"UIIdentifier", &M::UIIdentifier}};
    return table;
}
