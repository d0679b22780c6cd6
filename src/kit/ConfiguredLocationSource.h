#pragma once

#include "kit/GeoLocation.h"
#include "kit/LocationSourceDelegate.h"

#include <QObject>
#include <QString>

// The device's position where the machine has no positioning hardware: a place set in the settings.
// It behaves as the phone's location manager does: it reports the permission when given a delegate,
// answers a request for permission as the person would ("locationPermission": "allow" by default, or
// "deny"), and once started reports the set position. A place that stays put never moves past the
// distance filter, so there is one report per start.
class ConfiguredLocationSource : public QObject
{
public:
    using Authorization = LocationSourceDelegate::Authorization;

    // "0" switches location services off; on by default.
    static inline const QString kServicesKey = QStringLiteral("locationServices");
    static inline const QString kPermissionKey = QStringLiteral("locationPermission");
    static inline const QString kLatitudeKey = QStringLiteral("locationLatitude");
    static inline const QString kLongitudeKey = QStringLiteral("locationLongitude");

    static constexpr double kBestForNavigation = -2;
    static constexpr double kAccuracyKilometer = 1000;
    static constexpr double kSetPlaceAccuracy = 65;

    static bool locationServicesEnabled();
    // The position the settings give; the middle of Shanghai unless set.
    static GeoLocation configuredLocation();

    Authorization authorizationStatus() const { return status_; }
    // Reports the current permission on the next turn of the event loop, as the phone does.
    void setDelegate(LocationSourceDelegate* delegate);
    void requestAlwaysAuthorization();
    void requestWhenInUseAuthorization();
    bool allowsBackgroundLocationUpdates() const { return backgroundUpdates_; }
    void setAllowsBackgroundLocationUpdates(bool allows) { backgroundUpdates_ = allows; }
    double desiredAccuracy() const { return desiredAccuracy_; }
    void setDesiredAccuracy(double metres) { desiredAccuracy_ = metres; }
    double distanceFilter() const { return distanceFilter_; }
    void setDistanceFilter(double metres) { distanceFilter_ = metres; }
    void startUpdatingLocation();
    void stopUpdatingLocation();
    bool isUpdating() const { return updating_; }

private:
    void request(Authorization granted);
    void reportStatus();

    LocationSourceDelegate* delegate_ = nullptr;
    Authorization status_ = Authorization::NotDetermined;
    bool backgroundUpdates_ = false;
    double desiredAccuracy_ = kAccuracyKilometer;
    double distanceFilter_ = -1;
    bool updating_ = false;
};
