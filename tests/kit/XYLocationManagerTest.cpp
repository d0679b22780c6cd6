/*
 * Tests for the location manager, run through a fixture whose start() registers two callbacks and
 * then pumps the event loop. The success callback records each reported location and its optional
 * place in parallel lists, and the failure callback records region failures as text. Each test
 * first sets shared Configuration keys and manager options, which choose the position, the place,
 * whether services are on and whether permission is granted. It then calls start() and checks the
 * recorded lists, the source's settings, the visible alerts and the log.
 */
#include "kit/XYLocationManager.h"

#include "platform/foundation/Configuration.h"
#include "platform/ui/Alert.h"
#include "support/UiTest.h"

class XYLocationManagerTest : public UiTest
{
protected:
    void start()
    {
        // Each success call appends to both lists, so locations[i] and places[i] belong to the
        // same report.
        manager.startUpdatingLocationWithSuccess(
            [this](const GeoLocation& location, const std::optional<GeoPlacemark>& place) {
                locations.append(location);
                places.append(place);
            },
            [this](const GeoRegion& region, const QString& error) {
                // The region's identifier is joined directly to the error text with no separator,
                // so the error text carries its own ": ", as the region-failure test shows.
                failures.append(region.identifier + error);
            });
        // Permission, position and place each answer on a later turn of the event loop.
        for (int turn = 0; turn < 5; ++turn)
            processEvents();
    }

    // Each test gets its own manager, separate from the process-wide instance returned by
    // shareLocationManager().
    XYLocationManager manager;
    QList<GeoLocation> locations;
    QList<std::optional<GeoPlacemark>> places;
    QStringList failures;
};

TEST_F(XYLocationManagerTest, AsksWhileInUseThenReportsTheSetPlaceOnceAndStops)
{
    // Coordinates are stored as text, and the manager is expected to report them as the doubles
    // 39.9087 and 116.3975.
    Configuration::shared().set(QStringLiteral("locationLatitude"), QStringLiteral("39.9087"));
    Configuration::shared().set(QStringLiteral("locationLongitude"), QStringLiteral("116.3975"));
    Configuration::shared().set(QStringLiteral("locationPlace"), QStringLiteral("北京市东城区东长安街"));
    Configuration::shared().set(QStringLiteral("locationCity"), QStringLiteral("北京市"));
    start();
    // Exactly one report is expected: with the default options the manager stops after the first
    // fix.
    ASSERT_EQ(locations.size(), 1);
    EXPECT_DOUBLE_EQ(locations.first().latitude, 39.9087);
    EXPECT_DOUBLE_EQ(locations.first().longitude, 116.3975);
    // The fix is expected to carry the fixture clock's current time.
    EXPECT_EQ(locations.first().timestamp, clock().now());
    ASSERT_TRUE(places.first().has_value());
    EXPECT_EQ(places.first()->name, QStringLiteral("北京市东城区东长安街"));
    EXPECT_EQ(places.first()->locality, QStringLiteral("北京市"));

    ConfiguredLocationSource* source = manager.locationManager();
    // These are the default options: when-in-use permission, no background updates, kilometre
    // accuracy, a 1000 distance filter and no updating once the first fix arrives.
    EXPECT_EQ(source->authorizationStatus(), LocationSourceDelegate::Authorization::AuthorizedWhenInUse);
    EXPECT_FALSE(source->allowsBackgroundLocationUpdates());
    EXPECT_EQ(source->desiredAccuracy(), ConfiguredLocationSource::kAccuracyKilometer);
    EXPECT_EQ(source->distanceFilter(), 1000);
    EXPECT_FALSE(source->isUpdating());
    EXPECT_TRUE(failures.isEmpty());
    // The normal path shows no alert.
    EXPECT_TRUE(Alert::visibleAlerts().isEmpty());
}

TEST_F(XYLocationManagerTest, AlwaysAndRealTimeAskForMoreAndKeepUpdating)
{
    // These options must be set before start(), because the tests expect start() to turn them into
    // the source's settings.
    manager.setIsAlwaysUse(true);
    manager.setIsRealTime(true);
    manager.setDesiredAccuracy(ConfiguredLocationSource::kBestForNavigation);
    manager.setDistanceFilter(10);
    start();
    ASSERT_EQ(locations.size(), 1);
    ConfiguredLocationSource* source = manager.locationManager();
    EXPECT_EQ(source->authorizationStatus(), LocationSourceDelegate::Authorization::AuthorizedAlways);
    EXPECT_TRUE(source->allowsBackgroundLocationUpdates());
    EXPECT_EQ(source->desiredAccuracy(), ConfiguredLocationSource::kBestForNavigation);
    EXPECT_EQ(source->distanceFilter(), 10);
    // With real-time on, the source keeps updating after the first report.
    EXPECT_TRUE(source->isUpdating());
}

TEST_F(XYLocationManagerTest, ServicesOffShowOnlyTheAlert)
{
    // With "0" the manager never asks for a position; it shows one alert and writes a log line,
    // and neither callback runs.
    Configuration::shared().set(QStringLiteral("locationServices"), QStringLiteral("0"));
    start();
    EXPECT_TRUE(locations.isEmpty());
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_TRUE(logContains(QStringLiteral("请打开定位服务")));
    const QList<Alert*> alerts = Alert::visibleAlerts();
    ASSERT_EQ(alerts.size(), 1);
    // The alert has an empty title and a single dismiss button.
    EXPECT_EQ(alerts.first()->title(), QString());
    EXPECT_EQ(alerts.first()->message(), QStringLiteral("请打开定位服务，才能使用定位功能"));
    EXPECT_EQ(alerts.first()->buttonTitles(), QStringList{QStringLiteral("知道了")});
}

TEST_F(XYLocationManagerTest, APositionWithoutAPlaceStillReachesTheCaller)
{
    // An empty place text gives no placemark, but the position is still delivered.
    Configuration::shared().set(QStringLiteral("locationPlace"), QString());
    start();
    ASSERT_EQ(locations.size(), 1);
    EXPECT_FALSE(places.first().has_value());
}

TEST_F(XYLocationManagerTest, ARefusedPermissionReportsNothingAndAsksNoMore)
{
    // With "deny" the status becomes Denied and updating stays off, so no further request follows.
    Configuration::shared().set(QStringLiteral("locationPermission"), QStringLiteral("deny"));
    start();
    EXPECT_TRUE(locations.isEmpty());
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_EQ(manager.locationManager()->authorizationStatus(),
              LocationSourceDelegate::Authorization::Denied);
    EXPECT_FALSE(manager.locationManager()->isUpdating());
}

TEST_F(XYLocationManagerTest, OnlyRegionFailuresReachTheFailureBlock)
{
    start();
    // A general location error is not passed to the failure callback.
    manager.didFailWithError(QStringLiteral("kCLErrorLocationUnknown"));
    EXPECT_TRUE(failures.isEmpty());
    // Only the identifier and the error text of this region appear in the recorded failure.
    manager.monitoringDidFailForRegion(GeoRegion{QStringLiteral("store"), {}, 100},
                                       QStringLiteral(": refused"));
    EXPECT_EQ(failures, QStringList{QStringLiteral("store: refused")});
}

TEST_F(XYLocationManagerTest, AStartWithoutASuccessBlockDoesNothing)
{
    // Empty callbacks stop the manager before it asks for permission, so the status stays
    // NotDetermined and a log line is written.
    manager.startUpdatingLocationWithSuccess({}, {});
    for (int turn = 0; turn < 5; ++turn)
        processEvents();
    EXPECT_EQ(manager.locationManager()->authorizationStatus(),
              LocationSourceDelegate::Authorization::NotDetermined);
    EXPECT_TRUE(logContains(QStringLiteral("no success block")));
}

TEST(XYLocationManager, OneManagerForTheProcess)
{
    // Both calls return the same address, so the process holds a single shared manager.
    EXPECT_EQ(&XYLocationManager::shareLocationManager(), &XYLocationManager::shareLocationManager());
}
