/*
 * Lists the base model's three properties under their own names; the derived models start their
 * tables from this one.
 */
#include "catalogue/KLBaseProductModel.h"

const ModelProperties<KLBaseProductModel>& KLBaseProductModel::properties()
{
    using M = KLBaseProductModel;
    static const ModelProperties<M> table{
        {"proImageURL", &M::proImageURL}, {"proTitle", &M::proTitle}, {"price", &M::price}};
    return table;
}
