/*
 * Maps the twelve JSON keys of a brand-sale entry to BrandListModel fields of the same names, in a
 * static table built on first use. BrandCell reads name, returnbili, zhe, banner and logo from the
 * result. Each key is spelt exactly like its field, so renaming a field means keeping the key
 * string as it is.
 */
#include "catalogue/BrandListModel.h"

const ModelProperties<BrandListModel>& BrandListModel::properties()
{
    using M = BrandListModel;
    static const ModelProperties<M> table{{"returnbili", &M::returnbili},
                                          {"zhe", &M::zhe},
                                          {"hot", &M::hot},
                                          {"type", &M::type},
                                          {"cid", &M::cid},
                                          {"logo", &M::logo},
                                          {"abc", &M::abc},
                                          {"banner", &M::banner},
                                          {"dp_id", &M::dp_id},
                                          {"shop_type", &M::shop_type},
                                          {"info", &M::info},
                                          {"name", &M::name}};
    return table;
}
