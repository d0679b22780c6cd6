/*
 * Keeps in memory what the app hands the push SDK, so that it can be read back: the registered
 * types, the set-up, the device token and each notification received, in order.
 */
#include "platform/sdk/PushSdk.h"

#include "platform/foundation/Log.h"

PushSdk& PushSdk::shared()
{
    static PushSdk sdk;
    return sdk;
}

void PushSdk::registerForRemoteNotificationTypes(int types)
{
    types_ = types;
}

void PushSdk::setupWithOption(const Setup& setup)
{
    setup_ = setup;
    Log::write(QStringLiteral("push set up on channel %1, production %2")
                   .arg(setup.channel, setup.isProduction ? QStringLiteral("on") : QStringLiteral("off")));
}

void PushSdk::registerDeviceToken(const QByteArray& deviceToken)
{
    deviceToken_ = deviceToken;
}

void PushSdk::handleRemoteNotification(const QVariantMap& userInfo)
{
    handled_.append(userInfo);
}

void PushSdk::showLocalNotificationAtFront(const QVariantMap& notification, const QString& identifierKey)
{
    // The identifier key is not used; each notification is kept in the order shown.
    Q_UNUSED(identifierKey)
    shownLocal_.append(notification);
}
