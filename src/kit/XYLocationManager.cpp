/*
 * Wraps a ConfiguredLocationSource and acts as its delegate. A start stores the caller's blocks
 * and sets the delegate. Authorization callbacks then either ask for permission or apply accuracy
 * and distance filter and start updates. Each update is reverse geocoded and handed to the success
 * block. All state, the blocks included, lives in the manager, so a later start replaces the
 * blocks of an earlier one.
 */
#include "kit/XYLocationManager.h"

#include "kit/ConfiguredGeocoder.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Alert.h"

XYLocationManager& XYLocationManager::shareLocationManager()
{
    static XYLocationManager manager;
    return manager;
}

// Created on first use and owned by the manager; every other member reaches the source through
// this call.
ConfiguredLocationSource* XYLocationManager::locationManager()
{
    if (!locationManager_)
        locationManager_ = std::make_unique<ConfiguredLocationSource>();
    return locationManager_.get();
}

void XYLocationManager::startUpdatingLocationWithSuccess(Success success, Failure failure)
{
    if (!success) {
        Log::write(QStringLiteral("location not asked for: no success block"));
        return;
    }
    // The blocks are stored even when services turn out to be off, so a later start with services
    // on replaces them.
    success_ = std::move(success);
    failure_ = std::move(failure);
    if (!ConfiguredLocationSource::locationServicesEnabled()) {
        Log::write(QStringLiteral("请打开定位服务"));
        Alert::present(QString(), QStringLiteral("请打开定位服务，才能使用定位功能"),
                       QStringLiteral("知道了"));
        return;
    }
    // Nothing is requested here; updates only begin in didChangeAuthorizationStatus once an
    // authorized status is reported.
    locationManager()->setDelegate(this);
}

void XYLocationManager::didChangeAuthorizationStatus(Authorization status)
{
    ConfiguredLocationSource* manager = locationManager();
    // Any status short of authorized, Denied included, asks again; background updates are turned
    // on only with "always" use.
    switch (status) {
    case Authorization::NotDetermined:
    case Authorization::Restricted:
    case Authorization::Denied:
        if (isAlwaysUse_) {
            manager->requestAlwaysAuthorization();
            manager->setAllowsBackgroundLocationUpdates(true);
        } else {
            manager->requestWhenInUseAuthorization();
        }
        return;
    case Authorization::AuthorizedAlways:
    case Authorization::AuthorizedWhenInUse:
        // Accuracy and filter are applied each time updates start, so setters called before this
        // point take effect here.
        manager->setDesiredAccuracy(desiredAccuracy_);
        manager->setDistanceFilter(distanceFilter_);
        manager->startUpdatingLocation();
        return;
    }
}

void XYLocationManager::didUpdateLocations(const QList<GeoLocation>& locations)
{
    if (locations.isEmpty())
        return;
    // Only the first position of a batch is named and reported; the rest are ignored.
    const GeoLocation location = locations.first();
    // A geocoder per position, gone once it has answered.
    auto* geocoder = new ConfiguredGeocoder(this);
    geocoder->reverseGeocodeLocation(
        location, [this, geocoder, location](const QList<GeoPlacemark>& places, const QString&) {
            // deleteLater, not delete, because this runs inside the geocoder's own callback.
            geocoder->deleteLater();
            if (success_)
                success_(location, places.isEmpty() ? std::nullopt : std::optional(places.first()));
        });
    // Stopping comes right after the geocode request, so the success block may arrive after
    // updates have already stopped.
    if (!isRealTime_)
        locationManager()->stopUpdatingLocation();
}

void XYLocationManager::monitoringDidFailForRegion(const GeoRegion& region, const QString& error)
{
    // Only region-monitoring failures reach the failure block; didFailWithError just logs.
    if (failure_)
        failure_(region, error);
}

void XYLocationManager::didFailWithError(const QString& error)
{
    Log::write(QStringLiteral("location error: %1").arg(error));
}
