/*
 * Mimics a location manager from the settings: permission answers and the reported position come
 * from configuration, and every delegate callback is posted to the main queue. setDelegate reports
 * the status, a request settles it once from NotDetermined, and a start posts one location report
 * unless stopped before that report runs.
 */
#include "kit/ConfiguredLocationSource.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/MainQueue.h"

namespace {
double setting(const QString& key, double builtIn)
{
    bool ok = false;
    const double value = Configuration::shared().value(key, QString()).toDouble(&ok);
    return ok ? value : builtIn;
}
} // namespace

bool ConfiguredLocationSource::locationServicesEnabled()
{
    // Anything but exactly "0", a missing key included, leaves services on.
    return Configuration::shared().value(kServicesKey, QStringLiteral("1")) != QStringLiteral("0");
}

GeoLocation ConfiguredLocationSource::configuredLocation()
{
    GeoLocation location;
    location.latitude = setting(kLatitudeKey, 31.2304);
    location.longitude = setting(kLongitudeKey, 121.4737);
    location.horizontalAccuracy = kSetPlaceAccuracy;
    // Each call stamps the current time, so each report carries a fresh timestamp.
    location.timestamp = Clock::current().now();
    return location;
}

void ConfiguredLocationSource::setDelegate(LocationSourceDelegate* delegate)
{
    delegate_ = delegate;
    reportStatus();
}

void ConfiguredLocationSource::requestAlwaysAuthorization()
{
    request(Authorization::AuthorizedAlways);
}

void ConfiguredLocationSource::requestWhenInUseAuthorization()
{
    request(Authorization::AuthorizedWhenInUse);
}

void ConfiguredLocationSource::request(Authorization granted)
{
    // The phone asks only once; later requests change nothing.
    if (status_ != Authorization::NotDetermined)
        return;
    const bool allowed =
        Configuration::shared().value(kPermissionKey, QStringLiteral("allow")) != QStringLiteral("deny");
    status_ = allowed ? granted : Authorization::Denied;
    reportStatus();
}

void ConfiguredLocationSource::reportStatus()
{
    // delegate_ and status_ are read when the queued call runs, not when it is posted, so it
    // reports the latest status and skips a delegate cleared in between.
    MainQueue::async(this, [this] {
        if (delegate_)
            delegate_->didChangeAuthorizationStatus(status_);
    });
}

void ConfiguredLocationSource::startUpdatingLocation()
{
    // A second start while updating posts nothing, which keeps one report per start.
    if (updating_)
        return;
    updating_ = true;
    MainQueue::async(this, [this] {
        // Checking updating_ again lets a stop between start and delivery cancel the report.
        if (updating_ && delegate_)
            delegate_->didUpdateLocations({configuredLocation()});
    });
}

void ConfiguredLocationSource::stopUpdatingLocation()
{
    // Clearing the flag also lets the next start post a new report.
    updating_ = false;
}
