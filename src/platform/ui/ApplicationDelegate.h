#pragma once

#include <QUrl>
#include <QVariantMap>

// What the application tells its delegate about its life: launch, activity, background and end.
class ApplicationDelegate
{
public:
    virtual ~ApplicationDelegate() = default;

    virtual bool didFinishLaunchingWithOptions(const QVariantMap& launchOptions) = 0;
    virtual void applicationDidBecomeActive() {}
    virtual void applicationWillResignActive() {}
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void applicationWillTerminate() {}
    // Another app returns to this one with an address of its scheme.
    virtual bool openURL(const QUrl& url, const QVariantMap& options)
    {
        Q_UNUSED(url)
        Q_UNUSED(options)
        return false;
    }
};
