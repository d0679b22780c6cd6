/*
 * An interface with four pure virtual callbacks, one for each event a location source reports: an
 * authorisation change, new locations, a region-monitoring failure and a general failure; errors
 * come as text.
 */
#pragma once

#include "kit/GeoLocation.h"
#include "kit/GeoRegion.h"

#include <QList>
#include <QString>

// What a location source reports, always on the main thread.
class LocationSourceDelegate
{
public:
    enum class Authorization { NotDetermined, Restricted, Denied, AuthorizedAlways, AuthorizedWhenInUse };

    // Virtual, so deleting an implementer through this interface runs its own destructor.
    virtual ~LocationSourceDelegate() = default;
    virtual void didChangeAuthorizationStatus(Authorization status) = 0;
    virtual void didUpdateLocations(const QList<GeoLocation>& locations) = 0;
    virtual void monitoringDidFailForRegion(const GeoRegion& region, const QString& error) = 0;
    virtual void didFailWithError(const QString& error) = 0;
};
