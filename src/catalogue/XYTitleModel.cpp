/*
 * Maps the category reply's keys to XYTitleModel's members of the same names. The table is built
 * on the first call and shared by reference afterwards.
 */
#include "catalogue/XYTitleModel.h"

const ModelProperties<XYTitleModel>& XYTitleModel::properties()
{
    using M = XYTitleModel;
    static const ModelProperties<M> table{
        {"success", &M::success}, {"msg", &M::msg},   {"id", &M::id},    {"category_name", &M::category_name},
        {"title", &M::title},     {"img1", &M::img1}, {"img2", &M::img2}};
    return table;
}
