/*
 * Checks how AppDelegate routes remote and local notifications, device tokens and opened URLs. The
 * fixture points the configuration at a scripted server, sets a plain root controller and creates
 * a delegate on the window. receive passes each payload with a completion handler that records the
 * result and the page presented at that moment. Tests set the application state with enterState
 * before delivering, because pages open only when the app is inactive. SDK singletons are checked
 * by counting what they handled before and after each call.
 */
#include "account/AccountScenes.h"
#include "app/AppDelegate.h"
#include "app/LaunchSceneViewController.h"
#include "app/NotificationRoute.h"
#include "app/SimulatorInbox.h"
#include "app/XYTabBarViewController.h"
#include "catalogue/BrandListTBViewController.h"
#include "catalogue/CatalogueScenes.h"
#include "catalogue/HightRebatesViewController.h"
#include "kit/RootSwitcher.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/sdk/PushSdk.h"
#include "platform/sdk/QQApi.h"
#include "platform/sdk/ShareSdk.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/sdk/WeChatApi.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "service/SdkKeys.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

namespace {
// Always becomes active first and then resigns or goes to the background, so each state is reached
// by the same transitions whatever state came before.
void enterState(Application::State state)
{
    Application& app = Application::shared();
    app.becomeActive();
    if (state == Application::State::Inactive)
        app.resignActive();
    if (state == Application::State::Background)
        app.enterBackground();
}
} // namespace

class PushRoutingTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        registerCatalogueScenes();
        Configuration::shared().set(QStringLiteral("baseUrl"), server_.baseUrl());
        root_ = setRoot(std::make_unique<ViewController>());
        delegate_ = std::make_unique<AppDelegate>(&window());
    }

    void TearDown() override
    {
        delegate_.reset();
        // Leaves the shared application inactive after each test, since Application::shared()
        // outlives the fixture.
        enterState(Application::State::Inactive);
        UiTest::TearDown();
    }

    // The first screen of what the root presents, or nullptr.
    ViewController* presentedPage() const
    {
        // Only a navigation controller presented by root_ counts; anything else, or nothing
        // presented, gives nullptr.
        auto* navigation = qobject_cast<NavigationController*>(root_->presentedViewController());
        return navigation ? navigation->topViewController() : nullptr;
    }

    void receive(const QVariantMap& userInfo)
    {
        // Storing the page shown when the handler runs lets a test tell whether the completion
        // came before or after routing.
        delegate_->didReceiveRemoteNotification(userInfo, [this](AppDelegate::FetchResult result) {
            completions_.append(result);
            pageWhenCompleted_ = presentedPage();
        });
    }

    UserDefaults& defaults() { return UserDefaults::standardUserDefaults(); }

    ScriptedServer server_;
    ViewController* root_ = nullptr;
    std::unique_ptr<AppDelegate> delegate_;
    QList<AppDelegate::FetchResult> completions_;
    ViewController* pageWhenCompleted_ = nullptr;
};

TEST_F(PushRoutingTest, AnOpenedNotificationPresentsThePagerOfItsType)
{
    struct Case
    {
        QVariant type;
        int pagerType;
        const char* title;
    };
    // Each type is given both as a number and as a string, so the payload's type is read either
    // way. Type 1 maps to pager type 3 and type 2 to pager type 1.
    for (const Case& c : {Case{1, 3, "超高返"}, Case{QStringLiteral("1"), 3, "超高返"}, Case{2, 1, "9块9"},
                          Case{QStringLiteral("2"), 1, "9块9"}}) {
        SCOPED_TRACE(c.type.toString().toStdString());
        // Each round needs a fresh root, since the previous round's page is still presented on the
        // old one.
        root_ = setRoot(std::make_unique<ViewController>());
        enterState(Application::State::Inactive);
        receive({{QStringLiteral("type"), c.type}, {QStringLiteral("aps"), QVariantMap{}}});

        auto* pager = qobject_cast<HightRebatesViewController*>(presentedPage());
        ASSERT_TRUE(pager);
        EXPECT_EQ(pager->type(), c.pagerType);
        EXPECT_EQ(pager->title(), QString::fromUtf8(c.title));
        // A pager opened from a notification has both fromNoti and fromHome set to 1.
        EXPECT_EQ(pager->fromNoti(), 1);
        EXPECT_EQ(pager->fromHome(), 1);
        EXPECT_TRUE(pager->hidesBottomBarWhenPushed());
    }
}

TEST_F(PushRoutingTest, ANotificationWhileActiveOrInBackgroundOpensNothingButReachesTheSdk)
{
    // In both states the payload still reaches the push SDK, one more handled notification each
    // time, and the completion reports NewData, but no page is presented.
    for (const Application::State state : {Application::State::Active, Application::State::Background}) {
        enterState(state);
        const auto handled = PushSdk::shared().handledNotifications().size();
        receive({{QStringLiteral("type"), 2}});
        EXPECT_EQ(presentedPage(), nullptr);
        EXPECT_EQ(PushSdk::shared().handledNotifications().size(), handled + 1);
        // Matched against the delegate's exact log wording.
        EXPECT_TRUE(logContains(QStringLiteral("acitve or background")));
    }
    EXPECT_EQ(completions_, (QList{AppDelegate::FetchResult::NewData, AppDelegate::FetchResult::NewData}));
}

TEST_F(PushRoutingTest, UnknownOrMissingTypesOpenNothing)
{
    enterState(Application::State::Inactive);
    // An empty payload, 0, 4, a non-numeric string and a list all open nothing. The log line
    // asserted after the loop shows the type read as 0.
    for (const QVariantMap& userInfo :
         {QVariantMap{}, QVariantMap{{QStringLiteral("type"), 0}}, QVariantMap{{QStringLiteral("type"), 4}},
          QVariantMap{{QStringLiteral("type"), QStringLiteral("abc")}},
          QVariantMap{{QStringLiteral("type"), QVariantList{1}}}}) {
        receive(userInfo);
        EXPECT_EQ(presentedPage(), nullptr);
    }
    EXPECT_TRUE(logContains(QStringLiteral("not2ype is 0")));
}

TEST_F(PushRoutingTest, TypeThreeStoresFromNotiThenPresentsTheBrandList)
{
    enterState(Application::State::Inactive);
    receive({{QStringLiteral("type"), 3}});
    auto* brands = qobject_cast<BrandListTBViewController*>(presentedPage());
    ASSERT_TRUE(brands);
    EXPECT_TRUE(brands->hidesBottomBarWhenPushed());
    // Type 3 records the notification origin in user defaults as the string 1 under kFromNoti.
    EXPECT_EQ(defaults().stringForKey(NotificationRoute::kFromNoti), QStringLiteral("1"));
}

TEST_F(PushRoutingTest, TheCompletionHandlerRunsBeforeAnyPageOpens)
{
    enterState(Application::State::Inactive);
    // The completion runs first: when it fires no page is presented yet, but one is presented
    // afterwards.
    receive({{QStringLiteral("type"), 1}});
    EXPECT_EQ(completions_, QList{AppDelegate::FetchResult::NewData});
    EXPECT_EQ(pageWhenCompleted_, nullptr);
    EXPECT_NE(presentedPage(), nullptr);
}

TEST_F(PushRoutingTest, TheOlderEntryAndLocalNotificationsOnlyReachTheSdk)
{
    enterState(Application::State::Inactive);
    const auto handled = PushSdk::shared().handledNotifications().size();
    const auto shown = PushSdk::shared().localNotificationsShown().size();
    // The overload without a completion handler and a local notification are only forwarded to the
    // push SDK; neither opens a page, even while inactive.
    delegate_->didReceiveRemoteNotification(QVariantMap{{QStringLiteral("type"), 1}});
    delegate_->didReceiveLocalNotification({{QStringLiteral("alertBody"), QStringLiteral("hi")}});
    EXPECT_EQ(presentedPage(), nullptr);
    EXPECT_EQ(PushSdk::shared().handledNotifications().size(), handled + 1);
    EXPECT_EQ(PushSdk::shared().localNotificationsShown().size(), shown + 1);
}

TEST_F(PushRoutingTest, TheDeviceTokenReachesTheSdkAndAFailureIsLogged)
{
    // The token bytes reach the SDK unchanged, and a registration failure is only logged, with the
    // error text appended.
    delegate_->didRegisterForRemoteNotificationsWithDeviceToken(QByteArray::fromHex("0a1b2c"));
    EXPECT_EQ(PushSdk::shared().deviceToken(), QByteArray::fromHex("0a1b2c"));
    delegate_->didFailToRegisterForRemoteNotificationsWithError(QStringLiteral("no network"));
    EXPECT_TRUE(
        logContains(QStringLiteral("did Fail To Register For Remote Notifications With Error: no network")));
}

TEST_F(PushRoutingTest, TheLogShowsChineseTextsReadablyAndNothingForAnEmptyDictionary)
{
    // An empty dictionary logs nothing, and Chinese values must appear in the log as readable
    // text.
    EXPECT_TRUE(AppDelegate::logDic({}).isEmpty());
    EXPECT_TRUE(AppDelegate::logDic({{QStringLiteral("alert"), QStringLiteral("超高返")}})
                    .contains(QStringLiteral("超高返")));
}

TEST_F(PushRoutingTest, ALaunchClearsAFromNotiLeftByAKilledApp)
{
    // A 1 left in kFromNoti from an earlier run is reset to 0 at launch.
    defaults().setObject(QStringLiteral("1"), NotificationRoute::kFromNoti);
    delegate_->didFinishLaunchingWithOptions({});
    EXPECT_EQ(defaults().stringForKey(NotificationRoute::kFromNoti), QStringLiteral("0"));
}

TEST_F(PushRoutingTest, EachSchemeReachesItsLibraryByEntry)
{
    // The WeChat URL uses the app id as its scheme, and the QQ URL prefixes its id with tencent;
    // the third URL stands for any other scheme.
    const QUrl weChat(SdkKeys::weChatAppId() + QStringLiteral("://oauth?code=1"));
    const QUrl qq(QStringLiteral("tencent") + SdkKeys::qqAppId() + QStringLiteral("://qzapp/mqzone"));
    const QUrl other(QStringLiteral("tbopen12345://back?result=ok"));
    WeChatApi::shared().registerApp(SdkKeys::weChatAppId());
    const auto count = [](const QList<QUrl>& urls, const QUrl& url) { return urls.count(url); };
    const auto trade = [] { return TradeSdk::shared().handledUrls(); };
    const auto share = [] { return ShareSdk::shared().handledUrls(); };

    // All three entry points route the WeChat URL to WeChatApi and to no other SDK. The QQ URL
    // likewise reaches only QQApi through the two openURL forms.
    const auto wxBefore = WeChatApi::shared().handledUrls().count(weChat);
    EXPECT_TRUE(delegate_->openURL(weChat, QVariantMap{}));
    EXPECT_TRUE(delegate_->openURL(weChat, QString(), QVariant()));
    EXPECT_TRUE(delegate_->handleOpenURL(weChat));
    EXPECT_EQ(WeChatApi::shared().handledUrls().count(weChat), wxBefore + 3);
    EXPECT_EQ(count(trade(), weChat) + count(share(), weChat), 0);

    const auto qqBefore = QQApi::shared().handledUrls().count(qq);
    EXPECT_TRUE(delegate_->openURL(qq, QVariantMap{}));
    EXPECT_TRUE(delegate_->openURL(qq, QString(), QVariant()));
    EXPECT_EQ(QQApi::shared().handledUrls().count(qq), qqBefore + 2);
    EXPECT_EQ(count(trade(), qq), 0);

    const auto tradeBefore = count(trade(), other);
    const auto shareBefore = count(share(), other);
    // Other schemes reach TradeSdk through both openURL forms. ShareSdk gets them only from the
    // form with a source application, and handleOpenURL forwards them to neither.
    EXPECT_TRUE(delegate_->openURL(other, QVariantMap{}));
    EXPECT_EQ(count(trade(), other), tradeBefore + 1);
    EXPECT_EQ(count(share(), other), shareBefore);
    EXPECT_TRUE(delegate_->openURL(other, QStringLiteral("com.apple.mobilesafari"), QVariant()));
    EXPECT_EQ(count(trade(), other), tradeBefore + 2);
    EXPECT_EQ(count(share(), other), shareBefore + 1);
    EXPECT_TRUE(delegate_->handleOpenURL(other));
    EXPECT_EQ(count(trade(), other), tradeBefore + 2);
    EXPECT_EQ(count(share(), other), shareBefore + 1);
}

TEST_F(PushRoutingTest, ThePayloadsBadgeShowsUntilTheAppComesToTheFrontOrLeavesIt)
{
    Application& app = Application::shared();
    // The application needs the delegate set to report becoming active or moving between
    // foreground and background; it is cleared at the end because Application is shared.
    app.setDelegate(delegate_.get());
    SimulatorInbox inbox(delegate_.get());
    struct Case
    {
        const char* event;
        Application::State from;
        std::function<void()> happen;
    };
    for (const Case& c :
         {Case{"becomes active", Application::State::Inactive, [&] { app.becomeActive(); }},
          Case{"comes to the foreground", Application::State::Background, [&] { app.enterForeground(); }},
          Case{"goes to the background", Application::State::Inactive, [&] { app.enterBackground(); }}}) {
        SCOPED_TRACE(c.event);
        enterState(c.from);
        // The simulated payload carries badge 3, which delivery puts on the app icon; each event
        // in the table must then clear it to 0.
        inbox.deliver(R"({"push":{"aps":{"alert":"hi","badge":3},"type":0}})");
        EXPECT_EQ(app.applicationIconBadgeNumber(), 3);
        c.happen();
        EXPECT_EQ(app.applicationIconBadgeNumber(), 0);
    }
    app.setDelegate(nullptr);
}

// Opened from a notification, the app starts on its launch picture; the page opens over the tab shell
// that replaces it, not under it.
TEST_F(PushRoutingTest, ANotificationThatStartsTheAppOpensItsPageOverTheTabShell)
{
    registerAccountScenes();
    // While the launch scene is root, the notification presents nothing on it. After
    // showMainInterface replaces the root with the tab shell, the page is presented over that
    // shell.
    ViewController* scene = setRoot(std::make_unique<LaunchSceneViewController>());
    enterState(Application::State::Inactive);
    receive({{QStringLiteral("type"), 1}});
    EXPECT_FALSE(scene->presentedViewController()) << "nothing opens under the coming tab shell";

    RootSwitcher::showMainInterface();
    processEvents();
    auto* shell = qobject_cast<XYTabBarViewController*>(window().rootViewController());
    ASSERT_TRUE(shell);
    auto* stack = qobject_cast<NavigationController*>(shell->presentedViewController());
    ASSERT_TRUE(stack);
    EXPECT_TRUE(qobject_cast<HightRebatesViewController*>(stack->topViewController()));
}
