#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// A district of the area picker; only the name is shown.
class DistrictModel
{
public:
    QString DistrictID;
    QString CityID;
    QString DistrictName;

    static const ModelProperties<DistrictModel>& properties();
};
