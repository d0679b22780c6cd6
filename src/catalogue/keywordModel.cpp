/*
 * Maps each key of a hot-keyword reply to keywordModel's member of the same name. The table is a
 * function-local static, built on first use and returned by reference from then on.
 */
#include "catalogue/keywordModel.h"

const ModelProperties<keywordModel>& keywordModel::properties()
{
    using M = keywordModel;
    static const ModelProperties<M> table{{"id", &M::id},
                                          {"name", &M::name},
                                          {"highlight", &M::highlight},
                                          {"success", &M::success},
                                          {"msg", &M::msg}};
    return table;
}
