// AppDelegate's push-notification and returning-address entries.
#include "app/AppDelegate.h"
#include "app/LaunchSceneViewController.h"
#include "app/NotificationRoute.h"
#include "app/OpenUrlRoute.h"
#include "app/XQNewFeatureVC.h"
#include "platform/foundation/Log.h"
#include "platform/sdk/PushSdk.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

#include <QJsonDocument>
#include <QJsonObject>

void AppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray& deviceToken)
{
    // The push SDK receives the system's device token unchanged.
    PushSdk::shared().registerDeviceToken(deviceToken);
}

void AppDelegate::didFailToRegisterForRemoteNotificationsWithError(const QString& error)
{
    Log::write(QStringLiteral("did Fail To Register For Remote Notifications With Error: %1").arg(error));
}

void AppDelegate::didReceiveRemoteNotification(const QVariantMap& userInfo,
                                               const std::function<void(FetchResult)>& completionHandler)
{
    PushSdk::shared().handleRemoteNotification(userInfo);
    Log::write(QStringLiteral("收到通知:%1").arg(logDic(userInfo)));
    // The system's completion is told there is new data before the page is routed, whatever the
    // state or type.
    if (completionHandler)
        completionHandler(FetchResult::NewData);
    // The type is read out of userInfo and logged; only the inactive state leads to a page.
    const int type = NotificationRoute::typeOf(userInfo);
    Log::write(QStringLiteral("not2ype is %1").arg(type));
    // Inactive: the user opened the notification, which brought the app to the front.
    if (Application::shared().applicationState() == Application::State::Inactive)
        jumpToNotiMethod(type);
    else
        Log::write(QStringLiteral("acitve or background"));
}

void AppDelegate::didReceiveRemoteNotification(const QVariantMap& userInfo)
{
    // This older entry has no completion and never opens a page; it only passes the notification
    // on and logs it.
    PushSdk::shared().handleRemoteNotification(userInfo);
    Log::write(QStringLiteral("收到通知:%1").arg(logDic(userInfo)));
}

void AppDelegate::didReceiveLocalNotification(const QVariantMap& notification)
{
    // A local notification is passed to the push SDK to be shown in front, with an empty second
    // argument.
    PushSdk::shared().showLocalNotificationAtFront(notification, QString());
}

// A notification that starts the app arrives over the launch picture or the guide, which the tab
// shell replaces: its page opens once the shell is there.
void AppDelegate::jumpToNotiMethod(int type)
{
    ViewController* root = window_ ? window_->rootViewController() : nullptr;
    // While the launch scene or the guide is the root, the type is kept for showMainInterface. A
    // second notification in that state replaces the first.
    if (qobject_cast<LaunchSceneViewController*>(root) || qobject_cast<XQNewFeatureVC*>(root)) {
        pendingNotiType_ = type;
        return;
    }
    NotificationRoute::open(type, window_);
}

QString AppDelegate::logDic(const QVariantMap& dic)
{
    // An empty map gives empty text rather than "{}", so the log shows nothing after the prefix.
    if (dic.isEmpty())
        return {};
    // The JSON is in QJsonDocument's default indented form, so it spans several lines in the log.
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(dic)).toJson());
}

bool AppDelegate::openURL(const QUrl& url, const QVariantMap&)
{
    // Each system entry tags its call with its own Entry value, and the route's answer goes
    // straight back to the system.
    return OpenUrlRoute::route(url, OpenUrlRoute::Entry::Options);
}

bool AppDelegate::openURL(const QUrl& url, const QString&, const QVariant&)
{
    return OpenUrlRoute::route(url, OpenUrlRoute::Entry::SourceApplication);
}

bool AppDelegate::handleOpenURL(const QUrl& url)
{
    return OpenUrlRoute::route(url, OpenUrlRoute::Entry::HandleOpenUrl);
}
