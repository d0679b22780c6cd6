#include "account/CityModel.h"

// Maps each key to its member in a table built once, on the first call; the keys are the member
// names as spelled.
const ModelProperties<CityModel>& CityModel::properties()
{
    using M = CityModel;
    static const ModelProperties<M> table{
        {"CityName", &M::CityName}, {"frist", &M::frist}, {"ZipCode", &M::ZipCode},
        {"CityID", &M::CityID},     {"hot", &M::hot},     {"ProvinceID", &M::ProvinceID},
    };
    return table;
}
