#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// A city of the area picker; only the name and the id are shown or sent on.
class CityModel
{
public:
    QString CityName;
    QString frist;
    QString ZipCode;
    QString CityID;
    QString hot;
    QString ProvinceID;

    static const ModelProperties<CityModel>& properties();
};
