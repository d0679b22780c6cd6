/*
 * Maps each reply key of the four commission amounts onto its CommissionsModel field, so that a
 * mapper can fill the model by name.
 */
#include "earnings/CommissionsModel.h"

const ModelProperties<CommissionsModel>& CommissionsModel::properties()
{
    using M = CommissionsModel;
    // A function-local static, so the table is built once on the first call and then shared.
    static const ModelProperties<M> table{{"ky_commission", &M::ky_commission},
                                          {"ddz_commission", &M::ddz_commission},
                                          {"success_commission", &M::success_commission},
                                          {"wjs_commission", &M::wjs_commission}};
    return table;
}
