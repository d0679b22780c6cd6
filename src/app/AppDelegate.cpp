/*
 * Launch runs in a fixed order and ends with the launch choice. If the archived version matches,
 * the overlay shows and the start-up chain begins at once; otherwise the guide shows and its
 * complete button starts the chain. The chain is three posts in sequence (menu icons, categories,
 * base settings). Each stores a derived height or the settings in user defaults and then calls the
 * next. A refusal or transport failure ends the chain in chainEnded, which offers a retry on the
 * first screen. The last step puts the tab shell in place and opens any notification page held
 * back in the meantime.
 */
#include "app/AppDelegate.h"

#include "account/BQLAuthEngine.h"
#include "account/ProfileCache.h"
#include "app/CoreLaunchLite.h"
#include "app/LaunchFailureView.h"
#include "app/LaunchSceneViewController.h"
#include "app/NotificationRoute.h"
#include "app/VersionArchive.h"
#include "app/XQNewFeatureVC.h"
#include "app/XYTabBarViewController.h"
#include "kit/JavaScriptAlert.h"
#include "kit/OrderRecorder.h"
#include "kit/RootSwitcher.h"
#include "kit/SessionPage.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/ImageCache.h"
#include "platform/sdk/PushSdk.h"
#include "platform/sdk/ShareSdk.h"
#include "platform/sdk/TradeLoginService.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/ui/Application.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/KeyboardManager.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/KRKit.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/SdkKeys.h"
#include "service/ServerSettings.h"
#include "service/ServiceConfig.h"
#include "service/SharePlatforms.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <cmath>
#include <utility>

namespace {
const QString kStartFailed = QStringLiteral("启动失败，请检查网络后重试");
// A start picture not on disk yet may still arrive while the overlay holds.
constexpr qint64 kLaunchPictureTimeoutMs = 1500;

UserDefaults& defaults()
{
    return UserDefaults::standardUserDefaults();
}

QString messageOf(const JsonValue& reply)
{
    const QString msg = reply[QStringLiteral("msg")].text();
    // A reply whose "msg" is empty or missing falls back to the fixed start-failure text.
    return kr_isNotEmpty(msg) ? msg : kStartFailed;
}

// A shell built for the stored login shows what a new one would: building it again would only send
// its requests again.
bool showsShellForStoredLogin(const Window* window)
{
    const auto* shell =
        qobject_cast<const XYTabBarViewController*>(window ? window->rootViewController() : nullptr);
    // A shell built with a different token, or with one that has since been cleared, fails this
    // test, and the hook then builds a new shell.
    return shell && shell->builtWithToken() == LoginToken::read();
}

// The shared transport-failure step of the first two chain steps. The third step cancels requests
// without touching the HUD, because it has already dismissed it.
void cancelOnFailure(const QString&)
{
    Hud::progress().dismiss();
    XYNetworkAPI::cancelAllRequest();
}
} // namespace

AppDelegate::AppDelegate(Window* window) : window_(window)
{
    // A reroot is skipped when the shell in place already matches the stored token.
    XYNetworkAPI::setRerootHook([this] {
        if (!showsShellForStoredLogin(window_))
            showMainInterface();
    });
    XYNetworkAPI::setForcedLogoutHook([] {
        TradeLoginService::shared().logout();
        ProfileCache::clear();
    });
    RootSwitcher::setHandler([this] { showMainInterface(); });
}

AppDelegate::~AppDelegate()
{
    // The hooks capture this, so they are cleared here; otherwise a later network event would call
    // into a deleted object.
    XYNetworkAPI::setRerootHook({});
    XYNetworkAPI::setForcedLogoutHook({});
    RootSwitcher::setHandler({});
}

bool AppDelegate::didFinishLaunchingWithOptions(const QVariantMap& launchOptions)
{
    BA_KeyboardSetting();
    JavaScriptAlert::install();
    NotificationRoute::clearStaleFromNoti();
    loadDateMethod();
    BQLAuthEngine::initialAuthEngine();
    // By this point the login session and the keyboard are set up. The chain started here runs
    // asynchronously while the SDK set-up below continues.
    initLaunchMethod();
    initThirdToolMethod(launchOptions);
    initBaiChuanSDKMethod();
    // Orders whose record did not reach the service before.
    OrderRecorder::resendAtLaunch();
    return true;
}

void AppDelegate::BA_KeyboardSetting()
{
    KeyboardManager& manager = KeyboardManager::shared();
    manager.setEnable(true);
    manager.setShouldResignOnTouchOutside(true);
    manager.setShouldToolbarUsesTextFieldTintColor(true);
    manager.setEnableAutoToolbar(false);
}

void AppDelegate::loadDateMethod()
{
    SessionPage::open(LoginToken::read());
}

void AppDelegate::initLaunchMethod()
{
    const std::optional<QString> archived = VersionArchive::read();
    // The start picture is requested on both paths; its address is stored for the overlay of a
    // later launch, not this one.
    getLaunchImgMethod();
    // The overlay path needs an archived version equal to the running one. A first launch or an
    // upgrade shows the guide, which archives the running version so the next launch takes the
    // overlay path.
    if (archived && *archived == ServerSettings::runningVersion()) {
        loadQuickStartDataMethod();
        showOverlay();
    } else {
        showGuide();
    }
}

// The stored picture is read and decoded off the main thread at the screen's size; the launch
// picture holds its place until then, and a late one never holds back the first screen.
void AppDelegate::showOverlay()
{
    auto* launch = new CoreLaunchLite(window_);
    launch->animWithWindow(window_, QPixmap());
    const QString address = defaults().stringForKey(ServerSettings::kLaunchImg);
    // With no stored address, or no overlay view because there was no window, the resource launch
    // image stays.
    if (!kr_isNotEmpty(address) || !launch->imageV())
        return;
    ImageCache::shared().loadImage(
        QUrl(address), launch->imageV()->shownFit(), launch,
        [launch](const QPixmap& image, ImageCache::Source) { launch->showImage(image); },
        kLaunchPictureTimeoutMs);
}

void AppDelegate::showGuide()
{
    auto guide = std::make_unique<XQNewFeatureVC>(
        QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    guide->setPageIndicatorTintColor(Qt::gray);
    guide->setCompleteBtnTitle(QStringLiteral("开启省钱之旅"));
    // Only here does the guide path start the chain; until the button is pressed, no menu,
    // category or setting request is sent.
    guide->setCompleteBlock([this] { loadQuickStartDataMethod(); });
    window_->setRootViewController(std::move(guide));
    window_->makeKeyAndVisible();
    // The version is archived as soon as the guide shows, so the guide appears once per version
    // even if it is never completed.
    VersionArchive::write(ServerSettings::runningVersion());
}

void AppDelegate::getLaunchImgMethod()
{
    XYNetworkAPI::sharedManager().postResultWithParameter(
        std::nullopt, QStringLiteral("act=api&ctrl=getstartpic"),
        [](const JsonValue& reply) {
            Hud::progress().dismiss();
            // A refused reply or an empty "img" list leaves the address stored earlier untouched.
            if (!isNumberOrTextOne(reply[QStringLiteral("success")]))
                return;
            const JsonValue pictures = reply[QStringLiteral("data")][QStringLiteral("img")];
            if (pictures.count() == 0)
                return;
            // Only the first picture counts. It is prefetched so that a later launch's overlay may
            // already find it on disk.
            const QString address = pictures.at(0).text();
            defaults().setObject(address, ServerSettings::kLaunchImg);
            ImageCache::shared().prefetch(QUrl(address));
        },
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); });
}

double AppDelegate::menuHeight(int entries)
{
    if (entries == 0)
        return 0;
    // For example: 0 entries give 0, 5 give 90, and 6 or 12 give 180.
    return entries < 6 ? 90 : 180;
}

double AppDelegate::findGoodsHeight(int categories)
{
    if (categories < 2)
        return 150;
    // For example: 1 or 2 categories give 150; 3 to 6 give 150 + 120 * ceil(1/4 to 4/4) = 270; 7
    // gives 150 + 120 * ceil(5/4) = 390.
    return 150 + 120 * std::ceil((categories - 2) / 4.0);
}

void AppDelegate::loadQuickStartDataMethod()
{
    XYNetworkAPI::sharedManager().postResultWithParameter(
        Times::GetParamDic(), QStringLiteral("act=api&ctrl=getIcon"),
        [this](const JsonValue& reply) {
            // A refusal shows the service's tip, cancels every request and ends the chain with the
            // reply's message.
            if (!isNumberOrTextOne(reply[QStringLiteral("success")])) {
                XYNetworkAPI::queryFinishTip(reply);
                XYNetworkAPI::cancelAllRequest();
                chainEnded(messageOf(reply));
                return;
            }
            const QList<JsonValue> entries = reply[QStringLiteral("data")].list();
            // An empty list ends the chain and nothing is stored, so the menu height of an earlier
            // run remains.
            if (entries.isEmpty()) {
                Hud::progress().dismiss();
                chainEnded(messageOf(reply));
                return;
            }
            // Elements that are no menu entry are skipped; the chain goes on even when none is left.
            menuEntryCount_ = static_cast<int>(std::count_if(
                entries.cbegin(), entries.cend(), [](const JsonValue& e) { return e.isObject(); }));
            defaults().setObject(menuHeight(menuEntryCount_), ServerSettings::kMenuHeight);
            // The next step is sent before the HUD is dismissed; the chain goes on without waiting
            // for it.
            loadCategoryNameMethod();
            Hud::progress().dismiss();
        },
        [this](const QString& error) {
            cancelOnFailure(error);
            chainEnded(error);
        },
        this);
}

void AppDelegate::loadCategoryNameMethod()
{
    const QString time = Times::GetNowTimes();
    // The sign is built from "time" followed by the same timestamp and from "type5", matching the
    // "time" and "type" values sent alongside it.
    const QVariantMap body{{QStringLiteral("sign"),
                            Times::GetSignString({QStringLiteral("time") + time, QStringLiteral("type5")})},
                           {QStringLiteral("type"), 5},
                           {QStringLiteral("time"), time}};
    XYNetworkAPI::sharedManager().postResultWithParameter(
        body, QStringLiteral("act=api&ctrl=getCates"),
        [this](const JsonValue& reply) {
            if (!isNumberOrTextOne(reply[QStringLiteral("success")])) {
                chainEnded(messageOf(reply));
                return;
            }
            // Only the number of "data" elements matters; 7 categories, for instance, store 390.
            const auto categories = static_cast<int>(reply[QStringLiteral("data")].count());
            defaults().setObject(findGoodsHeight(categories), ServerSettings::kFindGoodsHeight);
            getBaseSettingMethod();
        },
        [this](const QString& error) {
            cancelOnFailure(error);
            chainEnded(error);
        },
        this);
}

void AppDelegate::getBaseSettingMethod()
{
    XYNetworkAPI::sharedManager().postResultWithParameter(
        Times::GetParamDic(), QStringLiteral("mod=appapi&act=appset&ctrl=getset"),
        [this](const JsonValue& reply) {
            Hud::progress().dismiss();
            if (!isNumberOrTextOne(reply[QStringLiteral("success")])) {
                chainEnded(messageOf(reply));
                return;
            }
            storeSettings(reply[QStringLiteral("data")]);
            // The shell is put in place only after every settings key has been written or removed.
            showMainInterface();
        },
        [this](const QString& error) {
            XYNetworkAPI::cancelAllRequest();
            chainEnded(error);
        },
        this);
}

void AppDelegate::storeSettings(const JsonValue& data)
{
    for (const QString& key : ServerSettings::keys()) {
        // A missing key or a JSON null removes what an earlier run stored.
        const JsonValue value = data[key];
        defaults().setObject(value.isMissing() || value.isNull() ? QVariant() : value.raw().toVariant(), key);
    }
}

void AppDelegate::showMainInterface()
{
    // window_ is a QPointer, so once the window is gone this does nothing and a pending
    // notification stays pending.
    if (!window_)
        return;
    window_->setRootViewController(XYTabBarViewController::mainViewController());
    Log::write(QStringLiteral("tab shell shown"));
    // std::exchange takes the pending type and clears it in one step, so a later reroot does not
    // open the same page again.
    if (const std::optional<int> type = std::exchange(pendingNotiType_, std::nullopt))
        NotificationRoute::open(*type, window_);
}

void AppDelegate::chainEnded(const QString& message)
{
    if (!window_)
        return;
    // Only a first screen says so: a shell already up (a forced logout's) keeps to itself.
    ViewController* root = window_->rootViewController();
    if (qobject_cast<LaunchSceneViewController*>(root) || qobject_cast<XQNewFeatureVC*>(root))
        LaunchFailureView::of(root->view())->showFailure(message, [this] { loadQuickStartDataMethod(); });
}

void AppDelegate::initThirdToolMethod(const QVariantMap& launchOptions)
{
    registerSharePlatforms();
    ShareSdk::shared().openLog(true);

    PushSdk& push = PushSdk::shared();
    push.registerForRemoteNotificationTypes(PushSdk::Badge | PushSdk::Sound | PushSdk::Alert);
    push.setupWithOption({launchOptions, SdkKeys::pushAppKey(), QStringLiteral("Publish channel"), true, {}});
}

void AppDelegate::initBaiChuanSDKMethod()
{
    TradeSdk& trade = TradeSdk::shared();
    trade.setEnvironment(2);
    trade.asyncInit(
        SdkKeys::tradeAppKey(), [] { Log::write(QStringLiteral("Init success")); },
        [](const QString& error) { Log::write(QStringLiteral("Init failed: %1").arg(error)); });
    trade.setDebugLogOpen(true);
    // This is read at launch, while this run's chain is still pending, so it holds whatever value
    // was stored before this point.
    trade.setTaokeParams({defaults().stringForKey(ServerSettings::kTaoKePid), {}, {}});
    trade.setOpenByH5(true);
    // The local service serves the marketplace's pages on its own origin.
    trade.setMarketplaceUrl(QUrl(kServiceBaseURL())
                                .adjusted(QUrl::RemoveQuery | QUrl::RemovePath)
                                .resolved(QUrl(QStringLiteral("/"))));
}

void AppDelegate::applicationDidBecomeActive()
{
    ShareSdk::shared().applicationDidBecomeActive();
    // The icon badge is zeroed on activation, on return to the foreground and on entering the
    // background.
    Application::shared().setApplicationIconBadgeNumber(0);
}

void AppDelegate::applicationWillEnterForeground()
{
    Application::shared().setApplicationIconBadgeNumber(0);
    Application::shared().cancelAllLocalNotifications();
}

void AppDelegate::applicationDidEnterBackground()
{
    // Entering the background and termination both refresh the start picture's address for the
    // next launch.
    getLaunchImgMethod();
    Application::shared().setApplicationIconBadgeNumber(0);
}

void AppDelegate::applicationWillTerminate()
{
    getLaunchImgMethod();
}
