#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// A province of the area picker.
class GetCityModel
{
public:
    QString ProvinceID;
    QString ProvinceName;

    static const ModelProperties<GetCityModel>& properties();
};
