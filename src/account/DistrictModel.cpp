/*
 * Maps the service's JSON keys to DistrictModel's three fields. The table is built once, on first
 * use, and every call shares it.
 */
#include "account/DistrictModel.h"

const ModelProperties<DistrictModel>& DistrictModel::properties()
{
    using M = DistrictModel;
    static const ModelProperties<M> table{
        {"DistrictID", &M::DistrictID},
        {"CityID", &M::CityID},
        {"DistrictName", &M::DistrictName},
    };
    return table;
}
