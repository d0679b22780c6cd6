#pragma once

#include <QString>

// A place that a position lies in: its full name and its city.
struct GeoPlacemark
{
    QString name;
    QString locality;
};
