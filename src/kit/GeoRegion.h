#pragma once

#include "kit/GeoLocation.h"

#include <QString>

// A circle the location manager watches for the device entering or leaving it.
struct GeoRegion
{
    QString identifier;
    GeoLocation center;
    double radius = 0;
};
