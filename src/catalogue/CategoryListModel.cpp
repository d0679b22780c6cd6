/*
 * Maps each JSON key of a sub-category to its field, for ModelMapper. The static table is built on
 * the first call and shared after that.
 */
#include "catalogue/CategoryListModel.h"

const ModelProperties<CategoryListModel>& CategoryListModel::properties()
{
    using M = CategoryListModel;
    static const ModelProperties<M> table{{"success", &M::success}, {"msg", &M::msg},
                                          {"id", &M::id},           {"category_name", &M::category_name},
                                          {"title", &M::title},     {"img1", &M::img1}};
    return table;
}
