#pragma once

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

    int registeredTypes() const { return types_; }
    const Setup& setup() const { return setup_; }
    bool isSetUp() const { return !setup_.appKey.isEmpty(); }

private:
    int types_ = 0;
    Setup setup_;
};
