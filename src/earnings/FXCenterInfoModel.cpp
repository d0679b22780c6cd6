/*
 * Maps each reply key of the distribution centre header onto its FXCenterInfoModel field, for a
 * mapper to fill by name.
 */
#include "earnings/FXCenterInfoModel.h"

const ModelProperties<FXCenterInfoModel>& FXCenterInfoModel::properties()
{
    using M = FXCenterInfoModel;
    // head_img is filled here, but the header cell shows the cached avatar instead.
    static const ModelProperties<M> table{{"head_img", &M::head_img},
                                          {"nickname", &M::nickname},
                                          {"commission", &M::commission},
                                          {"lj_commission", &M::lj_commission},
                                          {"time", &M::time}};
    return table;
}
