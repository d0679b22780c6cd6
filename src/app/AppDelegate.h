#pragma once

#include "platform/ui/ApplicationDelegate.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class JsonValue;
class Window;

// Takes the process from its entry to the tab shell: the launch order, the launch choice between
// the overlay and the first-launch guide, the start picture, the three-step start-up chain, the
// SDKs' set-up, and the application's life-cycle events.
class AppDelegate : public QObject, public ApplicationDelegate
{
public:
    explicit AppDelegate(Window* window);
    ~AppDelegate() override;

    Window* window() const { return window_; }
    // The quick-menu entries of the last menu reply; only their number counts.
    int menuEntryCount() const { return menuEntryCount_; }

    bool didFinishLaunchingWithOptions(const QVariantMap& launchOptions) override;
    void applicationDidBecomeActive() override;
    void applicationWillEnterForeground() override;
    void applicationDidEnterBackground() override;
    void applicationWillTerminate() override;

    void BA_KeyboardSetting();
    void loadDateMethod();
    void initLaunchMethod();
    void getLaunchImgMethod();
    void loadQuickStartDataMethod();
    void loadCategoryNameMethod();
    void getBaseSettingMethod();
    void initThirdToolMethod(const QVariantMap& launchOptions);
    void initBaiChuanSDKMethod();

    // Push notifications: the device token, and notifications while the app is active, in the
    // background or being opened from one (inactive).
    enum class FetchResult { NewData, NoData, Failed };
    void didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray& deviceToken);
    void didFailToRegisterForRemoteNotificationsWithError(const QString& error);
    void didReceiveRemoteNotification(const QVariantMap& userInfo,
                                      const std::function<void(FetchResult)>& completionHandler);
    // The older entry: the SDK and the log only.
    void didReceiveRemoteNotification(const QVariantMap& userInfo);
    void didReceiveLocalNotification(const QVariantMap& notification);
    void jumpToNotiMethod(int type);
    // A readable text of the dictionary for the log; empty for an empty one.
    static QString logDic(const QVariantMap& dic);

    // Returning addresses, by the three entries systems call; the answer goes back to the system.
    bool openURL(const QUrl& url, const QVariantMap& options) override;
    bool openURL(const QUrl& url, const QString& sourceApplication, const QVariant& annotation);
    bool handleOpenURL(const QUrl& url);

    // "height": 90, or 180 from six entries on; 0 for none.
    static double menuHeight(int entries);
    // "FindGoods": one row of tiles for the first two categories, 120 more per started four.
    static double findGoodsHeight(int categories);

private:
    void showOverlay();
    void showGuide();
    void storeSettings(const JsonValue& data);
    void showMainInterface();
    // The chain stopped: the first screen (the launch scene or the guide) says why and offers to start
    // it again.
    void chainEnded(const QString& message);

    QPointer<Window> window_;
    // A notification opened at launch: its page waits for the tab shell.
    std::optional<int> pendingNotiType_;
    int menuEntryCount_ = 0;
};
