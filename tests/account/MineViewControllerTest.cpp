/*
 * Drives the Mine tab end to end against a ScriptedServer. SetUp registers the scene factories,
 * points the base URL and the marketplace at test addresses, stores a login token and scripts
 * default replies for the profile and order-recording requests. show puts the tab in its own
 * navigation stack inside a tab shell and waits for the profile request of its first showing,
 * either answered or held by Reply::never until the test calls answerHeld. settle and TearDown
 * wait until the shared HTTP manager has no QNetworkReply children left, so no reply lands after a
 * test's checks or in the next test. The tests cover the texts, the Alipay warning and its layout,
 * the screen each control pushes, the bar colour on scroll and the orders recorded from the cart.
 */
#include "account/MineViewController.h"

#include "account/AccountScenes.h"
#include "account/FigureLabel.h"
#include "account/LoginSession.h"
#include "account/MineHeaderView.h"
#include "account/ProfileRequest.h"
#include "catalogue/CatalogueScenes.h"
#include "earnings/EarningsScenes.h"
#include "kit/OrderRecorder.h"
#include "kit/UINavigationBarBackground.h"
#include "kit/secondViewController.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/MarketplacePages.h"
#include "platform/sdk/TradeEndings.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/sdk/TradeWebViewController.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarButton.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/Window.h"
#include "promotions/PromotionsScenes.h"
#include "service/LoginToken.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QLabel>
#include <QNetworkReply>

namespace {
using Reply = ScriptedServer::Reply;

// Nothing listens here: the trade pages fail to load at once, and the tests end them by hand.
const QUrl kMarket(QStringLiteral("http://127.0.0.1:9/"));
// The canned profile has zfb_au null, so the account reads as unbound. integral is a number while
// the money fields are strings. Bound cases patch zfb_au by replacing its text.
const QByteArray kProfile = R"({"success":1,"msg":"","data":{
    "nickname":"省钱达人","vip":"白银会员","zfb_au":null,"integral":1669,"returnmoney":"201.74",
    "commission":"43.65","tid":"100001","like_count":3,"head_img":null}})";

UserDefaults& defaults()
{
    return UserDefaults::standardUserDefaults();
}
} // namespace

class MineViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        registerAccountScenes();
        registerCatalogueScenes();
        registerEarningsScenes();
        registerPromotionsScenes();
        // The base URL must point at the scripted server before the tab exists, since the tab asks
        // for its profile as soon as it loads.
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        TradeSdk::shared().setMarketplaceUrl(kMarket);
        LoginToken::store(QStringLiteral("tok-1"));
        // These are default replies. A test that wants the profile held replaces this one with
        // Reply::never before calling show.
        server.setReply(ProfileRequest::requestString(), Reply::json(kProfile));
        server.setReply(OrderRecorder::requestString(), Reply::json(R"({"success":1})"));
    }

    void TearDown() override
    {
        // Waiting for outstanding replies keeps a late answer from reaching a tab or server that
        // is being torn down.
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        // The marketplace URL lives on a shared object, so it is cleared to keep it out of the
        // next test.
        TradeSdk::shared().setMarketplaceUrl({});
        UiTest::TearDown();
    }

    // The tab in its navigation stack in a tab shell, once the profile requests of its first showing
    // are answered (or held, when the service holds them).
    MineViewController* show(bool held = false)
    {
        // The raw pointer stays usable after ownership moves into the navigation controller,
        // because the shell set as root keeps the whole stack alive.
        auto mine = std::make_unique<MineViewController>();
        MineViewController* shown = mine.get();
        auto tabs = std::make_unique<TabBarController>();
        tabs->addChildViewController(std::make_unique<NavigationController>(std::move(mine)));
        shell = setRoot(std::move(tabs));
        processEvents();
        // A held request never finishes, so settle would never see the reply list empty. The held
        // case therefore waits only until the request has been seen.
        if (held)
            waitFor([&] { return profileRequests() == 1; });
        else
            settle();
        return shown;
    }

    // Lets the profile requests out so far be answered.
    void settle()
    {
        // The first wait makes sure a request was sent at all. Otherwise the empty-reply check
        // could pass at once, before the tab had asked anything.
        waitFor([&] { return profileRequests() > 0; });
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        processEvents();
    }

    int profileRequests() const
    {
        // Counts every profile request the server has seen since SetUp, so the count keeps growing
        // across showings within one test.
        return static_cast<int>(
            std::count_if(server.requests().cbegin(), server.requests().cend(), [](const auto& request) {
                return request.requestString == ProfileRequest::requestString();
            }));
    }

    NavigationController* nav(MineViewController* mine) const { return mine->navigationController(); }

    void backToTab(MineViewController* mine)
    {
        // Popping without animation lets the settle that follows pick up the profile request the
        // tab sends when it shows again.
        nav(mine)->popToRootViewController(false);
        processEvents();
        settle();
    }

    QColor overlayColour(MineViewController* mine) const
    {
        // Returns an invalid QColor when the bar has no overlay.
        QWidget* overlay = UINavigationBar::overlay(nav(mine)->navigationBar());
        return overlay ? overlay->palette().color(QPalette::Window) : QColor();
    }

    ScriptedServer server;
    TabBarController* shell = nullptr;
};

TEST_F(MineViewControllerTest, ShowsTheCacheAtOnceThenTheServicesProfileAskedAtLoadAndAtEachShowing)
{
    // Before any profile arrives, an empty cached nickname shows the placeholder and the cached
    // level gets its trailing space.
    defaults().setObject(QStringLiteral(""), QStringLiteral("nickname"));
    defaults().setObject(QStringLiteral("普通会员"), QStringLiteral("vip"));
    // The profile is held so the cached texts can be checked first.
    server.setReply(ProfileRequest::requestString(), Reply::never());
    MineViewController* mine = show(true);
    EXPECT_EQ(profileRequests(), 1) << "the tab's showing waits for the request of its load";
    EXPECT_EQ(findLabelText(QStringLiteral("userName")), QStringLiteral("请设置您的昵称"));
    EXPECT_EQ(findLabelText(QStringLiteral("userLevel")), QStringLiteral("普通会员 "));

    // answerHeld releases the held request with kProfile. After it, every label shows the
    // profile's values, and the commission is written back to the cache as fcommission.
    server.answerHeld(ProfileRequest::requestString(), Reply::json(kProfile));
    settle();
    EXPECT_EQ(findLabelText(QStringLiteral("userName")), QStringLiteral("省钱达人"));
    EXPECT_EQ(findLabelText(QStringLiteral("userLevel")), QStringLiteral("白银会员"));
    EXPECT_EQ(findLabelText(QStringLiteral("userAlipay")), QStringLiteral("未绑定支付宝，无法收到返利"));
    EXPECT_EQ(mine->rebatesCell()->rebates()->text(), QStringLiteral("1669积分"));
    EXPECT_EQ(mine->rebatesCell()->rebates()->figure(), QStringLiteral("1669"));
    EXPECT_EQ(findLabelText(QStringLiteral("rebatesMoney")), QStringLiteral("我的累计返利201.74元"));
    EXPECT_EQ(findLabelText(QStringLiteral("tid")), QStringLiteral("推广ID:100001"));
    EXPECT_EQ(mine->midCell()->Integral()->text(), QStringLiteral("43.65元"));
    EXPECT_EQ(mine->midCell()->Integral()->figure(), QStringLiteral("43.65"));
    EXPECT_EQ(findLabelText(QStringLiteral("mylike")), QStringLiteral("3"));
    ASSERT_TRUE(mine->model().has_value());
    EXPECT_EQ(mine->model()->tid, QStringLiteral("100001"));
    EXPECT_EQ(defaults().stringForKey(QStringLiteral("fcommission")), QStringLiteral("43.65"));
    // Once the profile is handled, the progress HUD must no longer be spinning.
    EXPECT_NE(Hud::progress().kind(), Hud::Kind::Progress);
}

// Each showing of the tab asks for the profile once: on the first, the request of the tab's load is
// still out. Logging out from its settings shows it again with no token, and a request the service
// can only refuse ("请先登录") is not sent.
TEST_F(MineViewControllerTest, EachShowingAsksOnceAndALogoutAsksNothing)
{
    // A second tab lets the test hide and show the Mine tab by tapping back and forth, which is
    // what a showing means here.
    auto tabs = std::make_unique<TabBarController>();
    auto home = std::make_unique<ViewController>();
    home->tabBarItem()->setTitle(QStringLiteral("首页"));
    tabs->addChildViewController(std::make_unique<NavigationController>(std::move(home)));
    auto tab = std::make_unique<MineViewController>();
    MineViewController* mine = tab.get();
    tabs->addChildViewController(std::make_unique<NavigationController>(std::move(tab)));
    shell = setRoot(std::move(tabs));
    processEvents();
    const QList<TabBarButton*> buttons = shell->tabBar()->buttons();
    ASSERT_EQ(buttons.size(), 2);
    // The first tap loads and shows the tab together, yet the count is still one, since that
    // showing reuses the load's request. Each later showing adds exactly one more.
    for (int showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        ASSERT_TRUE(tap(buttons.at(1)));
        settle();
        EXPECT_EQ(profileRequests(), showing);
        ASSERT_TRUE(tap(buttons.at(0)));
        processEvents();
    }

    ASSERT_TRUE(tap(buttons.at(1)));
    settle();
    const int before = profileRequests();
    ASSERT_TRUE(tap(mine->settingBtn()));
    processEvents();
    // Logout runs from the settings screen on top of the tab's stack. The one-second advance lets
    // its timers run and the tab be shown again without a token.
    LoginSession::logout(nav(mine)->topViewController());
    advance(1000);
    waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
    processEvents();
    // No profile request may be sent after the logout.
    EXPECT_EQ(profileRequests(), before);
}

// The warning is decided by the cache as the tab is built, and again by the first profile the tab
// gets: a login starts with the profile cleared, and a bound account must not keep the warning. Later
// profiles change the texts, not the layout.
TEST_F(MineViewControllerTest, TheAlipayWarningIsDecidedAsTheTabIsBuiltAndAgainByItsFirstProfile)
{
    // boundProfile differs from kProfile only in zfb_au.
    QByteArray boundProfile = kProfile;
    boundProfile.replace(R"("zfb_au":null)", R"("zfb_au":"zs@alipay.cn")");
    const QString boundText = QStringLiteral("支付宝: zs@alipay.cn");
    const QString unboundText = QStringLiteral("未绑定支付宝，无法收到返利");
    struct Case
    {
        const char* what;
        bool cached;
        bool bound;
    };
    // The four combinations of a cached account when the tab is built and a bound account in its
    // first profile.
    const Case cases[] = {{"logged in again, bound", false, true},
                          {"unbound since", true, false},
                          {"bound all along", true, true},
                          {"never bound", false, false}};
    // boundLeft is the label's x with no warning in front of it. The first case is bound and sets
    // it, and the later unbound cases expect the label shifted right by 12 + 5 from there, 12
    // being the warning image's width.
    int boundLeft = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.cached)
            defaults().setObject(QStringLiteral("zs@alipay.cn"), QStringLiteral("zfb_au"));
        else
            defaults().removeObjectForKey(QStringLiteral("zfb_au"));
        // Holding the profile lets the state at build time be checked before any profile arrives.
        server.setReply(ProfileRequest::requestString(), Reply::never());
        MineViewController* mine = show(true);
        EXPECT_EQ(mine->headView()->alipayWarning() != nullptr, !c.cached) << "as the tab was built";
        EXPECT_EQ(findLabelText(QStringLiteral("userAlipay")), c.cached ? boundText : unboundText);

        server.answerHeld(ProfileRequest::requestString(), Reply::json(c.bound ? boundProfile : kProfile));
        settle();
        EXPECT_EQ(findLabelText(QStringLiteral("userAlipay")), c.bound ? boundText : unboundText);
        ASSERT_EQ(mine->headView()->alipayWarning() != nullptr, !c.bound) << "as the first profile says";
        if (c.bound)
            boundLeft = mine->userAlipay()->x();
        else
            EXPECT_TRUE(mine->headView()->alipayWarning()->isVisible());
        EXPECT_EQ(mine->userAlipay()->x(), boundLeft + (c.bound ? 0 : 12 + 5));

        // A second profile with the opposite binding follows. The text changes with it, but the
        // warning and the label's x stay as the first profile left them.
        const int left = mine->userAlipay()->x();
        server.setReply(ProfileRequest::requestString(), Reply::json(c.bound ? kProfile : boundProfile));
        // loadDataMethod sends a fresh profile request without showing the tab again.
        mine->loadDataMethod();
        settle();
        EXPECT_EQ(findLabelText(QStringLiteral("userAlipay")), c.bound ? unboundText : boundText);
        EXPECT_EQ(mine->headView()->alipayWarning() != nullptr, !c.bound) << "a later profile keeps it";
        EXPECT_EQ(mine->userAlipay()->x(), left);
    }
}

// A longer account shrinks to show whole, but no further than a text is still read (half size was 7
// pixels, and a 49-character account was cut even so): then it keeps both its ends.
TEST_F(MineViewControllerTest, ALongAlipayAccountShrinksToAReadableSizeThenLosesItsMiddle)
{
    struct Case
    {
        const char* account;
        bool whole;
    };
    // The short account fits by shrinking alone. The long one reaches the smallest readable size
    // and is then cut in the middle, keeping its prefix and its .com end.
    for (const Case& c : {Case{"zhangsan@example.com", true},
                          Case{"zhangsan.a.very.long.alipay.acct@example-mail.com", false}}) {
        SCOPED_TRACE(c.account);
        QByteArray profile = kProfile;
        const QByteArray bound = QByteArray(R"("zfb_au":")") + c.account + '"';
        profile.replace(QByteArray(R"("zfb_au":null)"), bound);
        server.setReply(ProfileRequest::requestString(), Reply::json(profile));
        MineViewController* mine = show();
        auto* line = qobject_cast<OneLineLabel*>(mine->userAlipay());
        ASSERT_NE(line, nullptr) << "a plain label cuts the end off";
        EXPECT_EQ(line->text(), QStringLiteral("支付宝: ") + QString::fromUtf8(c.account));
        EXPECT_LT(line->fittedScale(), 1.0);
        // The scale times the pixel size is the size the text is drawn at, which must not drop
        // below kSmallestReadableSize.
        EXPECT_GE(line->fittedScale() * line->font().pixelSize(), OneLineLabel::kSmallestReadableSize);
        const QString shown = line->shownText();
        EXPECT_EQ(shown == line->text(), c.whole) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("支付宝: zhang"))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral(".com"))) << shown.toStdString();
    }
}

// The narrow screen's half row read "去提" under the commission: the caption shrinks to fit, and
// shows whole inside its half on every screen.
TEST_F(MineViewControllerTest, TheCommissionCaptionShowsWholeOnEveryScreen)
{
    // Each width gets a fresh tab through show, so the layout is built for the screen size set
    // just before.
    for (const QSize size : {QSize(320, 568), QSize(375, 667), QSize(414, 736)}) {
        SCOPED_TRACE(size.width());
        window().setScreenSize(size);
        MineViewController* mine = show();
        auto* caption = qobject_cast<OneLineLabel*>(
            mine->view()->findChild<QLabel*>(QStringLiteral("commissionCaption")));
        ASSERT_NE(caption, nullptr) << "a plain label cuts \"去提现\" short";
        ASSERT_TRUE(caption->isVisible());
        EXPECT_EQ(caption->shownText(), QStringLiteral("佣金余额 · 去提现"));
        EXPECT_GE(caption->fittedScale() * caption->font().pixelSize(), OneLineLabel::kSmallestReadableSize);
        // The caption's right edge must stay within the left half of its parent.
        EXPECT_LE(caption->geometry().right(), caption->parentWidget()->width() / 2);
    }
}

TEST_F(MineViewControllerTest, EveryControlPushesItsScreenWithTheBottomBarHidden)
{
    const QString base = server.baseUrl();
    struct Case
    {
        const char* control;
        const char* screen;
        QString url; // empty: the screen has none
    };
    // Each control is found by its object name among visible widgets. Web screens are
    // secondViewController, whose url carries the token from SetUp. Other screens are checked
    // through a url property, which is expected to be empty.
    const Case cases[] = {
        {"functionButton1", "OrderBaseViewController", {}},
        {"functionButton2", "ContactWeViewController", {}},
        {"functionButton3", "MyFootPrintViewController", {}},
        {"functionButton5", "InviteViewController", {}},
        {"functionButton6", "secondViewController", base + "mod=wap&act=memgrade&ctrl=grade&token=tok-1"},
        {"functionButton7", "secondViewController",
         base + "mod=wap&act=paybalance&ctrl=integral&token=tok-1"},
        {"functionButton8", "ShakeHistoryViewController", {}},
        {"functionButton9", "DisCenterViewController", {}},
        {"leftBtn", "DrawViewController", base + "mod=wap&act=drawals&ctrl=withdrawal&token=tok-1"},
        {"rightBtn", "MyLikeViewController", {}},
        {"settingBtn", "SettingViewController", {}},
        {"megBtn", "MsgCenterViewController", {}},
        {"userBlock", "ProfileViewController", {}},
        {"userLevel", "secondViewController", base + "mod=wap&act=memgrade&ctrl=grade&token=tok-1"},
        {"rebatesCell", "secondViewController", base + "mod=wap&act=paybalance&ctrl=integral&token=tok-1"},
    };
    MineViewController* mine = show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        ASSERT_TRUE(tap(findVisible(QString::fromLatin1(c.control))));
        processEvents();
        ViewController* top = nav(mine)->topViewController();
        ASSERT_NE(top, mine);
        EXPECT_STREQ(top->metaObject()->className(), c.screen);
        EXPECT_TRUE(top->hidesBottomBarWhenPushed());
        EXPECT_TRUE(shell->tabBar()->isHidden());
        if (auto* web = qobject_cast<secondViewController*>(top))
            EXPECT_EQ(web->url(), c.url);
        else
            EXPECT_EQ(top->property("url").toString(), c.url);
        // Going back to the tab before the next case makes its controls visible again for
        // findVisible.
        backToTab(mine);
        EXPECT_FALSE(shell->tabBar()->isHidden()) << "back on the tab, the tab bar shows again";
    }
}

TEST_F(MineViewControllerTest, ATagOutsideTheGridOpensNothingAndKeepsTheTabBar)
{
    MineViewController* mine = show();
    // 0 and 10 lie just outside the grid's tags 1 to 9, and -1 is negative. Both click handlers
    // must ignore all three.
    for (int tag : {0, 10, -1}) {
        SCOPED_TRACE(tag);
        mine->OnClickBtn(tag);
        mine->OnClickMidCellBtn(tag);
        processEvents();
        EXPECT_EQ(nav(mine)->topViewController(), mine);
        EXPECT_FALSE(shell->tabBar()->isHidden()) << "nothing covers the tab's first screen";
    }
}

TEST_F(MineViewControllerTest, TheDistributionCentreGetsItsRedBar)
{
    MineViewController* mine = show();
    ASSERT_TRUE(tap(findVisible(QStringLiteral("functionButton9"))));
    // Opening the distribution centre sets a red bar tint and a light status bar, and removes the
    // tab's overlay from the shared bar.
    EXPECT_EQ(nav(mine)->navigationBar()->barTintColor(), QColor(242, 21, 72));
    EXPECT_EQ(window().statusBarStyle(), StatusBarStyle::LightContent);
    EXPECT_EQ(UINavigationBar::overlay(nav(mine)->navigationBar()), nullptr)
        << "the tab's overlay went with it";
}

TEST_F(MineViewControllerTest, TheBarIsSolidAccentOncePulledUpAndClearAtTheTop)
{
    MineViewController* mine = show();
    EXPECT_EQ(mine->view()->y(), 0) << "the header's accent reaches up under the bar";
    EXPECT_EQ(overlayColour(mine).alpha(), 0) << "clear over the header at first";
    EXPECT_TRUE(mine->navigationItem()->title().isEmpty());
    struct Step
    {
        int y;
        int alpha;
        const char* log;
    };
    // Any positive offset gives an opaque overlay, while zero or a negative offset gives a clear
    // one. Each step also expects a log line with the offset.
    for (const Step& step : {Step{1, 255, "---1.000000"}, Step{0, 0, "---0.000000"},
                             Step{120, 255, "---120.000000"}, Step{-40, 0, "---40.000000"}}) {
        SCOPED_TRACE(step.y);
        mine->xy_TableView()->setContentOffset(QPoint(0, step.y));
        // Advancing by kBarAnimationMs lets the colour animation finish before the alpha is read.
        advance(MineViewController::kBarAnimationMs);
        const QColor colour = overlayColour(mine);
        EXPECT_EQ(colour.rgb(), QColor(244, 62, 121).rgb());
        EXPECT_EQ(colour.alpha(), step.alpha);
        EXPECT_TRUE(logContains(QString::fromLatin1(step.log)));
        if (step.alpha == 255) {
            // Opaque steps also tint the bar black, and clear steps keep the title empty.
            EXPECT_EQ(nav(mine)->navigationBar()->barTintColor(), QColor(Qt::black));
        } else {
            EXPECT_TRUE(mine->navigationItem()->title().isEmpty());
        }
    }
    EXPECT_EQ(mine->tabBarItem()->title(), QStringLiteral("我的"));
}

TEST_F(MineViewControllerTest, TheCartRecordsTheOrdersPaidThere)
{
    struct Case
    {
        const char* what;
        TradeEnding ending;
        QStringList oids;
    };
    // The order ids arrive as one oid field formatted like the listed strings. A failed payment
    // with an order is still recorded, and an ending with no orders records nothing.
    const Case cases[] = {
        {"paid, two orders",
         ending(TradeEnding::Result::Paid, QStringList{QStringLiteral("111"), QStringLiteral("222")}),
         {QStringLiteral("(    111,    222)")}},
        {"paid, nothing reported", ending(TradeEnding::Result::Paid), {}},
        {"failed with its order",
         ending(TradeEnding::Result::Failed, QStringList{QStringLiteral("333")}),
         {QStringLiteral("(    333)")}},
    };
    MineViewController* mine = show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = server.requestCount();
        ASSERT_TRUE(tap(findVisible(QStringLiteral("functionButton4"))));
        auto* cart = qobject_cast<TradeWebViewController*>(nav(mine)->topViewController());
        ASSERT_NE(cart, nullptr) << "pushed on the tab's stack";
        EXPECT_EQ(cart->url(), MarketplacePages::address(kMarket, MarketplacePages::kCart, {}));
        EXPECT_EQ(window().statusBarStyle(), StatusBarStyle::Default);
        EXPECT_TRUE(shell->tabBar()->isHidden());
        // The cart refuses to navigate to the ending's URL, and handling that ending is what sends
        // the recording request.
        EXPECT_FALSE(cart->allowsNavigation(c.ending.toUrl(kMarket)));
        processEvents();
        // A condition that never holds makes waitFor run the event loop for the full 100 ms,
        // giving any recording request time to reach the server.
        waitFor([&] { return false; }, 100);
        QStringList oids;
        // Only requests made after this case began are counted, so earlier cases do not add to the
        // ids.
        for (const ScriptedServer::Request& request : server.requests().mid(before)) {
            if (request.requestString == OrderRecorder::requestString()) {
                oids << request.field(QStringLiteral("oid"));
                EXPECT_EQ(request.field(QStringLiteral("token")), QStringLiteral("tok-1"));
            }
        }
        EXPECT_EQ(oids, c.oids);
        backToTab(mine);
    }
}
