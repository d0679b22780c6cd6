#pragma once

#include "kit/ConfiguredLocationSource.h"
#include "kit/GeoLocation.h"
#include "kit/GeoPlacemark.h"
#include "kit/GeoRegion.h"
#include "kit/LocationSourceDelegate.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

// The device's position and the place it lies in, for a caller's block. A start asks for permission
// when none is given yet, then for a position; the position is named (reverse geocoded) and both go
// to the success block. Unless `isRealTime`, updating stops after the first position. With location
// services off the user sees only an alert. Here the position is the place set in the settings (see
// ConfiguredLocationSource): the machine has no positioning hardware.
class XYLocationManager : public QObject, public LocationSourceDelegate
{
public:
    using Success =
        std::function<void(const GeoLocation& location, const std::optional<GeoPlacemark>& place)>;
    using Failure = std::function<void(const GeoRegion& region, const QString& error)>;

    static XYLocationManager& shareLocationManager();
    // A manager of its own; screens share the process's one.
    XYLocationManager() = default;

    bool isAlwaysUse() const { return isAlwaysUse_; }
    void setIsAlwaysUse(bool always) { isAlwaysUse_ = always; }
    bool isRealTime() const { return isRealTime_; }
    void setIsRealTime(bool realTime) { isRealTime_ = realTime; }
    double desiredAccuracy() const { return desiredAccuracy_; }
    void setDesiredAccuracy(double metres) { desiredAccuracy_ = metres; }
    double distanceFilter() const { return distanceFilter_; }
    void setDistanceFilter(double metres) { distanceFilter_ = metres; }
    ConfiguredLocationSource* locationManager();

    // The success block is required: a start without one does nothing.
    void startUpdatingLocationWithSuccess(Success success, Failure failure);

    void didChangeAuthorizationStatus(Authorization status) override;
    void didUpdateLocations(const QList<GeoLocation>& locations) override;
    void monitoringDidFailForRegion(const GeoRegion& region, const QString& error) override;
    void didFailWithError(const QString& error) override;

private:
    bool isAlwaysUse_ = false;
    bool isRealTime_ = false;
    double desiredAccuracy_ = ConfiguredLocationSource::kAccuracyKilometer;
    double distanceFilter_ = 1000;
    std::unique_ptr<ConfiguredLocationSource> locationManager_;
    Success success_;
    Failure failure_;
};
