/*
 * Answers a reverse-geocode request from the settings: the configured place and city come back
 * only when the position matches the configured location. The answer is always posted to the main
 * queue, so the completion never runs inside the call.
 */
#include "kit/ConfiguredGeocoder.h"

#include "kit/ConfiguredLocationSource.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/MainQueue.h"

namespace {
bool isSetPlace(const GeoLocation& location)
{
    // Reads the configured location afresh on each request, so changed latitude or longitude
    // settings take effect on the next one.
    const GeoLocation set = ConfiguredLocationSource::configuredLocation();
    // Both coordinates must match within qFuzzyCompare's relative tolerance; a nearby but
    // different point finds nothing.
    return qFuzzyCompare(location.latitude, set.latitude) && qFuzzyCompare(location.longitude, set.longitude);
}
} // namespace

void ConfiguredGeocoder::reverseGeocodeLocation(const GeoLocation& location, Completion completion)
{
    const Configuration& settings = Configuration::shared();
    GeoPlacemark place{settings.value(kPlaceKey, QStringLiteral("上海市黄浦区人民大道200号")),
                       settings.value(kCityKey, QStringLiteral("上海市"))};
    const bool found = isSetPlace(location) && !place.name.isEmpty();
    // Captures the result and the moved completion by value, so the queued call needs nothing from
    // this call's frame.
    MainQueue::async(this, [found, place, completion = std::move(completion)] {
        if (found)
            completion({place}, {});
        else
            completion({}, QStringLiteral("no place found for the position"));
    });
}
