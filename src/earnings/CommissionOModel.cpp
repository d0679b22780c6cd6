/*
 * Maps each reply key of a commission source record onto its CommissionOModel field, so that a
 * mapper can fill the record by name.
 */
#include "earnings/CommissionOModel.h"

const ModelProperties<CommissionOModel>& CommissionOModel::properties()
{
    using M = CommissionOModel;
    // A function-local static, so the table is built once on the first call and shared by every
    // later call.
    static const ModelProperties<M> table{{"orderId", &M::orderId},
                                          {"uid", &M::uid},
                                          {"lv", &M::lv},
                                          {"time", &M::time},
                                          {"return_commission", &M::return_commission},
                                          {"nickname", &M::nickname}};
    return table;
}
