#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// The push-notification SDK: registration and set-up. Notifications themselves are handed to the
// running app by its command line, as a simulator would.
class PushSdk
{
public:
    enum Type { Badge = 1, Sound = 2, Alert = 4 };

    struct Setup
    {
        QVariantMap launchOptions;
        QString appKey;
        QString channel;
        bool isProduction = false;
        QString advertisingIdentifier;
    };

    static PushSdk& shared();

    void registerForRemoteNotificationTypes(int types);
    void setupWithOption(const Setup& setup);

    void registerDeviceToken(const QByteArray& deviceToken);
    void handleRemoteNotification(const QVariantMap& userInfo);
    // Shows a local notification in front of the app, under the given identifier key.
    void showLocalNotificationAtFront(const QVariantMap& notification, const QString& identifierKey);

    int registeredTypes() const { return types_; }
    QByteArray deviceToken() const { return deviceToken_; }
    // What reached the SDK so far, oldest first.
    QList<QVariantMap> handledNotifications() const { return handled_; }
    QList<QVariantMap> localNotificationsShown() const { return shownLocal_; }
    const Setup& setup() const { return setup_; }
    bool isSetUp() const { return !setup_.appKey.isEmpty(); }

private:
    int types_ = 0;
    Setup setup_;
    QByteArray deviceToken_;
    QList<QVariantMap> handled_;
    QList<QVariantMap> shownLocal_;
};
