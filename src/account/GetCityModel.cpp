#include "account/GetCityModel.h"

const ModelProperties<GetCityModel>& GetCityModel::properties()
{
    using M = GetCityModel;
    static const ModelProperties<M> table{
        {"ProvinceID", &M::ProvinceID},
        {"ProvinceName", &M::ProvinceName},
    };
    return table;
}
