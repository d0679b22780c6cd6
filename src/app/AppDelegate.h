#pragma once

#include "platform/ui/ApplicationDelegate.h"

#include <QObject>
#include <QPointer>
#include <memory>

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
    int menuEntryCount_ = 0;
};
