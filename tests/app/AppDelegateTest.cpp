/*
 * Tests AppDelegate's launch chain against a ScriptedServer that answers each request string with
 * a canned reply. The chain asks for the menu, then the categories, then the server settings. It
 * stores the derived heights and settings in UserDefaults and only then makes
 * XYTabBarViewController the root. Each test starts with LaunchSceneViewController as root and
 * with good replies for the start picture, a ten-entry menu, seven categories and the settings,
 * then overrides only the reply it studies. The step the chain reached is told by counting
 * requests with sent(), and failures are read from the LaunchFailureView attached to the launch
 * scene's view.
 */
#include "app/AppDelegate.h"

#include "account/AccountScenes.h"
#include "app/LaunchFailureView.h"
#include "app/LaunchSceneViewController.h"
#include "app/VersionArchive.h"
#include "app/XQNewFeatureVC.h"
#include "app/XYTabBarViewController.h"
#include "catalogue/CatalogueScenes.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/ImageCache.h"
#include "platform/sdk/PushSdk.h"
#include "platform/sdk/ShareSdk.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/sdk/WeChatApi.h"
#include "platform/ui/Application.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/SdkKeys.h"
#include "service/ServerSettings.h"
#include "service/XYNetworkAPI.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QAbstractButton>
#include <QFile>
#include <QJsonObject>

namespace {
// Request strings the scripted server matches exactly; kIsApp is completed with the token it
// carries.
const QString kStartPic = QStringLiteral("act=api&ctrl=getstartpic");
const QString kIcon = QStringLiteral("act=api&ctrl=getIcon");
const QString kCates = QStringLiteral("act=api&ctrl=getCates");
const QString kSettings = QStringLiteral("mod=appapi&act=appset&ctrl=getset");
const QString kIsApp = QStringLiteral("act=api&ctrl=is_app&token=");
const QString kSlides = QStringLiteral("act=api&ctrl=getSlides");
const QString kGoods = QStringLiteral("act=api&ctrl=getgoods");

// Builds a menu reply of identical entries joined by commas. For example, menu(2) gives a data
// array of two objects, and menu(0) gives an empty array.
QByteArray menu(int entries)
{
    QByteArray list;
    for (int i = 0; i < entries; ++i)
        list += (i ? "," : "") + QByteArray(R"({"name":"m","img":"","url":"","UIIdentifier":"1"})");
    return R"({"success":1,"msg":"","data":[)" + list + "]}";
}

// Builds the categories reply the same way. Here success is the string "1", not the number 1.
QByteArray categories(int count)
{
    QByteArray list;
    for (int i = 0; i < count; ++i)
        list += (i ? "," : "") + QByteArray(R"({"id":"1","category_name":"c"})");
    return R"({"success":"1","data":[)" + list + "]}";
}

// CustomUnit is null and CheckVersion is absent: ChainStoresHeightsAndSettingsThenShowsTheShell
// relies on both to clear values stored earlier.
const QByteArray kSettingsReply = R"({"success":1,"data":{
    "TaoKePid":"mm_1_2_3","AppStoreUrl":"http://store/app","AppleAppID":"123","ContactUs":"客服",
    "ContactPhone":"400-800-1234","defaultImg":"","AppDisplayName":"省钱返利","AppLogo":"http://l/logo.png",
    "CompanyName":"返利科技","CustomUnit":null,"extendreg":"1"}})";
} // namespace

class AppDelegateTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        registerCatalogueScenes();
        registerAccountScenes();
        // Points the app at the scripted server before anything is sent.
        Configuration::shared().set(QStringLiteral("baseUrl"), server_.baseUrl());
        // The launch scene is both the root the chain replaces and the view the failure panel
        // attaches to.
        scene_ = setRoot(std::make_unique<LaunchSceneViewController>());
        delegate_ = std::make_unique<AppDelegate>(&window());
        server_.setReply(kStartPic, ScriptedServer::Reply::json(R"({"success":"1","data":{"img":[]}})"));
        server_.setReply(kIcon, ScriptedServer::Reply::json(menu(10)));
        server_.setReply(kCates, ScriptedServer::Reply::json(categories(7)));
        server_.setReply(kSettings, ScriptedServer::Reply::json(kSettingsReply));
    }

    void TearDown() override
    {
        delegate_.reset();
        UiTest::TearDown();
    }

    // True once the chain has finished and put the tab shell in place.
    bool shellIsRoot() const
    {
        return qobject_cast<XYTabBarViewController*>(
            const_cast<AppDelegateTest*>(this)->window().rootViewController());
    }

    // Counts requests whose string matches exactly, so the same path sent with different
    // parameters counts separately.
    int sent(const QString& requestString) const
    {
        return static_cast<int>(
            std::count_if(server_.requests().cbegin(), server_.requests().cend(),
                          [&](const auto& r) { return r.requestString == requestString; }));
    }

    // Runs the chain until the request of the last step it should reach has been answered.
    void runChainUntil(const QString& lastRequest)
    {
        // Counting from the current total lets the helper run again and again in one test, as the
        // retry loops do.
        const int before = sent(lastRequest);
        delegate_->loadQuickStartDataMethod();
        ASSERT_TRUE(waitFor([&] { return sent(lastRequest) == before + 1; }));
        // After the answer, one event-loop turn and a 100 ms wait that never succeeds give the
        // chain time to act on the reply, for example to show a failure.
        processEvents();
        waitFor([] { return false; }, 100);
    }

    UserDefaults& defaults() { return UserDefaults::standardUserDefaults(); }
    LaunchFailureView* failure() { return LaunchFailureView::of(scene_->view()); }

    ScriptedServer server_;
    LaunchSceneViewController* scene_ = nullptr;
    std::unique_ptr<AppDelegate> delegate_;
};

TEST_F(AppDelegateTest, HeightsFollowTheMenuAndCategoryCounts)
{
    // Menu height rises in steps: 0 entries give 0, 5 give 90 and 6 give 180.
    EXPECT_EQ(AppDelegate::menuHeight(0), 0);
    EXPECT_EQ(AppDelegate::menuHeight(5), 90);
    EXPECT_EQ(AppDelegate::menuHeight(6), 180);
    // Find-goods height is 150 for up to 2 categories, then adds 120 per band: 3 to 6 give 270, 7
    // to 10 give 390, and 11 gives 510.
    const QList<std::pair<int, double>> table{{0, 150}, {1, 150}, {2, 150}, {3, 270},  {4, 270},
                                              {5, 270}, {6, 270}, {7, 390}, {10, 390}, {11, 510}};
    for (const auto& [count, height] : table) {
        SCOPED_TRACE(count);
        EXPECT_EQ(AppDelegate::findGoodsHeight(count), height);
    }
}

TEST_F(AppDelegateTest, ChainStoresHeightsAndSettingsThenShowsTheShell)
{
    // Stale values that the settings reply must clear.
    defaults().setObject(QStringLiteral("0.9"), ServerSettings::kCheckVersion);
    defaults().setObject(QStringLiteral("元"), ServerSettings::kCustomUnit);
    server_.setReply(kIcon, ScriptedServer::Reply::json(menu(5)));
    server_.setReply(kCates, ScriptedServer::Reply::json(categories(4)));
    delegate_->loadQuickStartDataMethod();
    ASSERT_TRUE(waitFor([&] { return shellIsRoot(); }));

    // With 5 menu entries and 4 categories, the stored heights are 90 and 270, as in the table
    // above.
    EXPECT_EQ(delegate_->menuEntryCount(), 5);
    EXPECT_EQ(defaults().doubleForKey(ServerSettings::kMenuHeight), 90);
    EXPECT_EQ(defaults().doubleForKey(ServerSettings::kFindGoodsHeight), 270);
    EXPECT_EQ(defaults().stringForKey(ServerSettings::kTaoKePid), QStringLiteral("mm_1_2_3"));
    EXPECT_EQ(defaults().stringForKey(ServerSettings::kAppDisplayName), QStringLiteral("省钱返利"));
    // A null and a missing key both remove what an earlier run stored.
    EXPECT_FALSE(defaults().hasKey(ServerSettings::kCustomUnit));
    EXPECT_FALSE(defaults().hasKey(ServerSettings::kCheckVersion));
    // The categories step signs "type" 5 with the time it sends, and carries no token.
    const auto& cates = server_.requests().at(1);
    EXPECT_EQ(cates.field(QStringLiteral("type")), QStringLiteral("5"));
    EXPECT_FALSE(cates.hasField(QStringLiteral("token")));
    EXPECT_EQ(server_.requests().first().formFields.size(), 2); // time and sign only
}

TEST_F(AppDelegateTest, SixEntriesDoubleTheMenuHeight)
{
    server_.setReply(kIcon, ScriptedServer::Reply::json(menu(6)));
    // Only the menu height matters here, so the chain runs just until the settings request is
    // answered.
    runChainUntil(kSettings);
    EXPECT_EQ(defaults().doubleForKey(ServerSettings::kMenuHeight), 180);
}

TEST_F(AppDelegateTest, AMenuWhoseEntriesGiveNoModelStoresHeightZeroAndGoesOn)
{
    // A prior 90 shows that the chain writes 0 over it rather than leaving it.
    defaults().setObject(90.0, ServerSettings::kMenuHeight);
    // No element is an object, so none yields a menu entry. Unlike the empty array refused in the
    // next test, this reply lets the chain go on.
    server_.setReply(kIcon, ScriptedServer::Reply::json(R"({"success":1,"data":[1,"x",null,[]]})"));
    delegate_->loadQuickStartDataMethod();
    ASSERT_TRUE(waitFor([&] { return shellIsRoot(); }));
    EXPECT_EQ(delegate_->menuEntryCount(), 0);
    EXPECT_TRUE(defaults().hasKey(ServerSettings::kMenuHeight));
    EXPECT_EQ(defaults().doubleForKey(ServerSettings::kMenuHeight), 0);
    // The categories step still ran, exactly once.
    EXPECT_EQ(sent(kCates), 1);
}

TEST_F(AppDelegateTest, EachRefusalEndsTheChainAtItsStepAndOffersARetry)
{
    // The request to refuse, its reply, the last request the chain should send, and the text the
    // failure panel should show.
    struct Case
    {
        QString request;
        QByteArray reply;
        QString lastSent;
        QString shown;
    };
    // A refusal that carries msg shows that msg; one without msg, or with an empty menu, shows the
    // generic launch failure text.
    for (const Case& c :
         {Case{kIcon, R"({"success":0,"msg":"系统维护中"})", kIcon, QStringLiteral("系统维护中")},
          Case{kIcon, R"({"success":1,"data":[]})", kIcon, QStringLiteral("启动失败，请检查网络后重试")},
          Case{kCates, R"({"success":0,"msg":"分类暂不可用"})", kCates, QStringLiteral("分类暂不可用")},
          Case{kSettings, R"({"success":"0"})", kSettings, QStringLiteral("启动失败，请检查网络后重试")}}) {
        SCOPED_TRACE(c.reply.constData());
        // Good replies are restored each round, so only the case's own request is refused.
        server_.setReply(kIcon, ScriptedServer::Reply::json(menu(10)));
        server_.setReply(kCates, ScriptedServer::Reply::json(categories(7)));
        server_.setReply(kSettings, ScriptedServer::Reply::json(kSettingsReply));
        server_.setReply(c.request, ScriptedServer::Reply::json(c.reply));
        const int before = server_.requestCount();
        runChainUntil(c.lastSent);
        EXPECT_FALSE(shellIsRoot());
        EXPECT_EQ(failure()->failureMessage(), c.shown);
        EXPECT_EQ(server_.requests().last().requestString, c.lastSent);
        EXPECT_GT(server_.requestCount(), before);
        // Cleared, so the next case reads its own failure rather than this one.
        failure()->clearFailure();
    }
    // The service's own message also reaches the message HUD when the menu is refused.
    server_.setReply(kIcon, ScriptedServer::Reply::json(R"({"success":0,"msg":"系统维护中"})"));
    runChainUntil(kIcon);
    EXPECT_EQ(Hud::message().text(), QStringLiteral("系统维护中"));
}

TEST_F(AppDelegateTest, TransportFailureShowsTheErrorAndTheRetryButtonRestartsTheChain)
{
    // A 500 status is a transport failure, unlike the refusals in the body above.
    server_.setReply(kCates, ScriptedServer::Reply::json("{}", 500));
    runChainUntil(kCates);
    EXPECT_TRUE(failure()->isShowingFailure());
    // The progress HUD turns into its error kind as well.
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Error);
    // The chain stopped at the categories and never asked for the settings.
    EXPECT_EQ(sent(kSettings), 0);

    server_.setReply(kCates, ScriptedServer::Reply::json(categories(3)));
    // The retry restarts the chain from the menu, so the menu is sent a second time.
    ASSERT_TRUE(tapButton(QStringLiteral("重试")));
    ASSERT_TRUE(waitFor([&] { return shellIsRoot(); }));
    EXPECT_EQ(sent(kIcon), 2);
}

TEST_F(AppDelegateTest, StartPictureIsSentBareAndOnlyAPictureChangesTheStoredAddress)
{
    defaults().setObject(QStringLiteral("http://old/launch.png"), ServerSettings::kLaunchImg);
    // The start picture request goes out with no body and no content-type. Its empty img list
    // leaves the stored address unchanged.
    delegate_->getLaunchImgMethod();
    ASSERT_TRUE(waitFor([&] { return sent(kStartPic) == 1; }));
    EXPECT_TRUE(server_.requests().last().body.isEmpty());
    EXPECT_TRUE(server_.requests().last().header("content-type").isEmpty());
    waitFor([] { return false; }, 100);
    EXPECT_EQ(defaults().stringForKey(ServerSettings::kLaunchImg), QStringLiteral("http://old/launch.png"));

    server_.setReply(kStartPic,
                     ScriptedServer::Reply::json(
                         R"({"success":1,"data":{"img":["http://new/a.png","http://new/b.png"]}})"));
    // Becoming active and then entering the background makes the delegate ask for the start
    // picture again, now answered with two addresses. The first address is stored, and the badge
    // number reads 0.
    Application::shared().setDelegate(delegate_.get());
    Application::shared().becomeActive();
    Application::shared().enterBackground();
    ASSERT_TRUE(
        waitFor([&] { return defaults().stringForKey(ServerSettings::kLaunchImg) == "http://new/a.png"; }));
    EXPECT_EQ(Application::shared().applicationIconBadgeNumber(), 0);
    Application::shared().becomeActive();
    // Unset, so the shared Application keeps no pointer to delegate_, which TearDown destroys.
    Application::shared().setDelegate(nullptr);
}

TEST_F(AppDelegateTest, FirstLaunchShowsTheGuideArchivesTheVersionAndWaitsForItsButton)
{
    // With no archived version, the launch counts as the first.
    QFile::remove(VersionArchive::path());
    delegate_->didFinishLaunchingWithOptions({});
    auto* guide = qobject_cast<XQNewFeatureVC*>(window().rootViewController());
    ASSERT_TRUE(guide);
    EXPECT_EQ(VersionArchive::read(), ServerSettings::runningVersion());
    // The start picture is fetched while the guide shows, but the chain waits for the guide's
    // button, so no menu request is sent yet.
    ASSERT_TRUE(waitFor([&] { return sent(kStartPic) == 1; }));
    waitFor([] { return false; }, 100);
    EXPECT_EQ(sent(kIcon), 0);

    // Two clicks send the menu twice, so every click starts the chain.
    guide->completeBtn()->click();
    guide->completeBtn()->click();
    ASSERT_TRUE(waitFor([&] { return shellIsRoot(); }));
    EXPECT_EQ(sent(kIcon), 2);
}

// The guide covers the whole window, which then never draws a frame of its own.
TEST_F(AppDelegateTest, FirstLaunchSendsTheSessionRequestWithoutStartingTheWebEngine)
{
    QFile::remove(VersionArchive::path());
    // A stored token makes the launch send is_app with that token. The HTML reply must not lead to
    // any web view while the guide covers the window.
    LoginToken::store(QStringLiteral("5f1c0a"));
    server_.setReply(kIsApp + QStringLiteral("5f1c0a"),
                     ScriptedServer::Reply::with("text/html; charset=utf-8", "<html></html>"));
    delegate_->didFinishLaunchingWithOptions({});
    ASSERT_TRUE(qobject_cast<XQNewFeatureVC*>(window().rootViewController()));
    ASSERT_TRUE(waitFor([&] { return sent(kIsApp + QStringLiteral("5f1c0a")) == 1; }));
    EXPECT_FALSE(anyWebView());
}

TEST_F(AppDelegateTest, AChainEndedEarlyOnTheGuideShowsWhyAndItsRetryStartsItAgain)
{
    QFile::remove(VersionArchive::path());
    delegate_->didFinishLaunchingWithOptions({});
    auto* guide = qobject_cast<XQNewFeatureVC*>(window().rootViewController());
    ASSERT_TRUE(guide);
    struct Case
    {
        QString request;
        QByteArray reply;
        QString shown;
    };
    for (const Case& c :
         {Case{kIcon, R"({"success":1,"data":[]})", QStringLiteral("启动失败，请检查网络后重试")},
          Case{kCates, R"({"success":0,"msg":"分类暂不可用"})", QStringLiteral("分类暂不可用")}}) {
        SCOPED_TRACE(c.reply.constData());
        server_.setReply(kIcon, ScriptedServer::Reply::json(menu(10)));
        server_.setReply(c.request, ScriptedServer::Reply::json(c.reply));
        const int before = sent(c.request);
        // Each click on the guide's button starts the chain again. The failure text and a 重试
        // button then appear in the window while the guide is still the root.
        guide->completeBtn()->click();
        ASSERT_TRUE(waitFor([&] { return sent(c.request) == before + 1; }));
        waitFor([] { return false; }, 100);
        EXPECT_EQ(findLabelText(QStringLiteral("launchFailureMessage")), c.shown);
        EXPECT_TRUE(findButton(QStringLiteral("重试")));
    }

    server_.setReply(kCates, ScriptedServer::Reply::json(categories(3)));
    // The retry, with good categories now, reaches the shell.
    ASSERT_TRUE(tapButton(QStringLiteral("重试")));
    ASSERT_TRUE(waitFor([&] { return shellIsRoot(); }));
}

TEST_F(AppDelegateTest, AnUpdatedVersionShowsTheGuideAgain)
{
    // An archived version other than the running one counts as an update, and the archive is
    // rewritten to the running version.
    VersionArchive::write(QStringLiteral("0.1.0"));
    delegate_->didFinishLaunchingWithOptions({});
    EXPECT_TRUE(qobject_cast<XQNewFeatureVC*>(window().rootViewController()));
    EXPECT_EQ(VersionArchive::read(), ServerSettings::runningVersion());
}

TEST_F(AppDelegateTest, ReturningLaunchStartsTheChainUnderTheOverlay)
{
    // Archiving the running version makes this a returning launch: no guide, the launch scene
    // stays the root, and an overlay named launchOverlay covers it.
    VersionArchive::write(ServerSettings::runningVersion());
    delegate_->didFinishLaunchingWithOptions({});
    EXPECT_EQ(window().rootViewController(), scene_);
    EXPECT_TRUE(window().findChild<QObject*>(QStringLiteral("launchOverlay")));
    ASSERT_TRUE(waitFor([&] { return shellIsRoot(); }));
    EXPECT_EQ(sent(kIcon), 1);
    EXPECT_TRUE(findVisible(QStringLiteral("launchOverlay"))) << "the picture holds over the new shell";
}

// The stored picture, large on the server, is decoded at the screen's size and never before the first
// screen: the launch picture stands in until it is ready.
TEST_F(AppDelegateTest, ReturningLaunchShowsTheStoredPictureAtTheScreensSize)
{
    // A 750×1334 red PNG is cached first, so the launch can take it from the cache. Its address is
    // then stored as the launch image.
    server_.setReply(QStringLiteral("launch.png"), ScriptedServer::Reply::png(Qt::red, QSize(750, 1334)));
    const QUrl address(server_.baseUrl() + QStringLiteral("launch.png"));
    QObject context;
    bool cached = false;
    ImageCache::shared().loadImage(address, &context,
                                   [&](const QPixmap&, ImageCache::Source) { cached = true; });
    ASSERT_TRUE(waitFor([&] { return cached; }));
    defaults().setObject(address.toString(), ServerSettings::kLaunchImg);
    VersionArchive::write(ServerSettings::runningVersion());

    delegate_->didFinishLaunchingWithOptions({});
    auto* overlay = window().findChild<ImageView*>(QStringLiteral("launchOverlay"));
    ASSERT_TRUE(overlay);
    const auto showsStoredPicture = [&] {
        return overlay->image().toImage().pixelColor(0, 0) == QColor(Qt::red);
    };
    // Right after launch, the overlay still shows the bundled launch picture, not the red one.
    EXPECT_FALSE(showsStoredPicture()) << "the launch picture holds the place";
    ASSERT_TRUE(waitFor(showsStoredPicture));
    // The decoded image matches the window in device pixels; for example, a 375×667 window at
    // ratio 2 gives 750×1334.
    EXPECT_EQ(overlay->image().size(), window().size() * window().devicePixelRatioF());
}

TEST_F(AppDelegateTest, SdksAreSetUpWithTheKeysAndTheStoredPid)
{
    // The pid stored from an earlier settings reply is the one TradeSdk receives.
    defaults().setObject(QStringLiteral("mm_9_8_7"), ServerSettings::kTaoKePid);
    VersionArchive::write(ServerSettings::runningVersion());
    delegate_->didFinishLaunchingWithOptions({});

    EXPECT_EQ(WeChatApi::shared().registeredAppId(), SdkKeys::weChatAppId());
    EXPECT_EQ(ShareSdk::shared().weChat().appId, SdkKeys::weChatAppId());
    // With no nickname or tid stored, the QQ share address ends with the literal text (null) for
    // both.
    EXPECT_TRUE(ShareSdk::shared().qq().url.endsWith(QStringLiteral("name=(null)&tid=(null)")));
    EXPECT_TRUE(ShareSdk::shared().supportsQQWebView());
    EXPECT_EQ(PushSdk::shared().registeredTypes(), 7);
    EXPECT_EQ(PushSdk::shared().setup().channel, QStringLiteral("Publish channel"));
    EXPECT_TRUE(PushSdk::shared().setup().isProduction);
    EXPECT_EQ(TradeSdk::shared().environment(), 2);
    EXPECT_EQ(TradeSdk::shared().taokeParams().pid, QStringLiteral("mm_9_8_7"));
    EXPECT_TRUE(TradeSdk::shared().opensByH5());
    // The marketplace address is the base URL without its trailing ?.
    EXPECT_EQ(TradeSdk::shared().marketplaceUrl().toString() + QStringLiteral("?"), server_.baseUrl());
    processEvents();
    EXPECT_TRUE(logContains(QStringLiteral("Init success")));
}

TEST_F(AppDelegateTest, ForcedLogoutReRootsToANewShell)
{
    // Logged in with a cached profile, so the forced logout has something to clear.
    LoginToken::store(QStringLiteral("abc"));
    defaults().setObject(QStringLiteral("小明"), QStringLiteral("nickname"));
    defaults().setObject(QStringLiteral("1024"), QStringLiteral("tid"));
    delegate_->loadQuickStartDataMethod();
    ASSERT_TRUE(waitFor([&] { return shellIsRoot(); }));
    ViewController* first = window().rootViewController();
    // The message is handed to queryFinishTip as if a reply had carried it.
    XYNetworkAPI::queryFinishTip(JsonValue(
        QJsonObject{{QStringLiteral("msg"), QStringLiteral("您的账号在其他终端登陆，请重新登陆！")}}));
    // 2000 ms of fake time lets the scheduled re-root run.
    advance(2000);
    EXPECT_NE(window().rootViewController(), first);
    EXPECT_TRUE(shellIsRoot());
    EXPECT_FALSE(defaults().hasKey(QStringLiteral("nickname")))
        << "the next user never sees this one's profile";
    EXPECT_FALSE(defaults().hasKey(QStringLiteral("tid")));
}

TEST_F(AppDelegateTest, LoginFirstRepliesWhileLoggedOutKeepTheShellBuiltForThatLogin)
{
    // Logged out, so the home screen's first two requests are refused with 请先登录.
    LoginToken::remove();
    const auto loginFirst = ScriptedServer::Reply::json(R"({"success":0,"msg":"请先登录"})");
    server_.setReply(kSlides, loginFirst);
    server_.setReply(kGoods, loginFirst);
    delegate_->loadQuickStartDataMethod();
    ASSERT_TRUE(waitFor([&] { return shellIsRoot(); }));
    ASSERT_TRUE(waitFor([] { return Hud::message().text() == QStringLiteral("请先登录"); }));
    ViewController* shell = window().rootViewController();

    // 25 s of fake time in one-second steps. Over that span the shell must stay the root, be shown
    // exactly once and never send the slides request again.
    for (int second = 0; second < 25; ++second) {
        // Lets the replies of a shell built in the last second arrive before time moves on.
        waitFor([] { return false; }, 40);
        advance(1000);
    }
    EXPECT_EQ(window().rootViewController(), shell);
    EXPECT_EQ(std::count(logLines().cbegin(), logLines().cend(), QStringLiteral("tab shell shown")), 1);
    EXPECT_EQ(sent(kSlides), 1);
}
