#pragma once

#include <QDateTime>

// A position of the device, as the location manager reports it.
struct GeoLocation
{
    double latitude = 0;
    double longitude = 0;
    // Metres; negative when the position is not known.
    double horizontalAccuracy = -1;
    QDateTime timestamp;
};
