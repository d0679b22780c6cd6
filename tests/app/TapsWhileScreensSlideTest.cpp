#include "SlidingSandboxTest.h"
#include "account/MineJumpTable.h"
#include "account/MineViewController.h"
#include "app/NotificationRoute.h"
#include "app/XYTabBarViewController.h"
#include "catalogue/HomeViewController.h"
#include "catalogue/KLProductDetailController.h"
#include "catalogue/MenuModel.h"
#include "earnings/OrderBaseViewController.h"
#include "kit/MyWebViewController.h"
#include "kit/SuperViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/sdk/TradeWebViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PageMenu.h"
#include "platform/ui/SlideTransition.h"
#include "platform/ui/Window.h"
#include "promotions/KLHomeSecKillViewController.h"
#include "service/LoginToken.h"
#include "service/ServerSettings.h"

#include <QTest>
#include <algorithm>

// The app's tab shell against the sandbox with its screens sliding, as a user taps through it.
class TapsWhileScreensSlideTest : public SlidingSandboxTest
{
protected:
    void TearDown() override
    {
        TradeSdk::shared().setMarketplaceUrl({});
        SlidingSandboxTest::TearDown();
    }

    // The sandbox serves the marketplace's pages on its own origin, as the app's start sets it.
    void useSandboxMarketplace() { TradeSdk::shared().setMarketplaceUrl(QUrl(sandbox_.origin() + u'/')); }

    QPoint placeOf(const ViewController* screen)
    {
        return screen->viewIfLoaded()->mapTo(&window(), QPoint());
    }

    // Whether the user sees that screen at that point of the window.
    bool seesAt(const ViewController* screen, QPoint point)
    {
        const QWidget* hit = window().childAt(point);
        return hit && screen->viewIfLoaded()->isAncestorOf(hit);
    }

    // The trade SDK's screen on top of the stack, or on top of what it presents, or of what that presents.
    static TradeWebViewController* tradeScreenOver(ViewController* screen)
    {
        auto* stack = qobject_cast<NavigationController*>(screen);
        if (!stack)
            return nullptr;
        if (auto* top = qobject_cast<TradeWebViewController*>(stack->topViewController()))
            return top;
        return tradeScreenOver(stack->presentedViewController());
    }

    void clickAt(QPoint point)
    {
        QWidget* hit = window().childAt(point);
        ASSERT_NE(hit, nullptr);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window(), point));
        processEvents();
    }

    QPoint centreOf(const QWidget* widget) { return widget->mapTo(&window(), widget->rect().center()); }

    static NavigationController* selectedStack(const XYTabBarViewController* shell)
    {
        return qobject_cast<NavigationController*>(shell->selectedViewController());
    }

    // 首页, once its quick menu is in.
    HomeViewController* home(XYTabBarViewController* shell)
    {
        auto* shown = qobject_cast<HomeViewController*>(selectedStack(shell)->topViewController());
        EXPECT_TRUE(shown && waitFor([shown] { return !shown->menuModelArray().isEmpty(); }));
        return shown;
    }

    // The index of the quick menu's entry of that name.
    static int entry(const HomeViewController* home, const QString& name)
    {
        const QList<MenuModel>& menu = home->menuModelArray();
        return static_cast<int>(
            std::find_if(menu.cbegin(), menu.cend(), [&name](const MenuModel& m) { return m.name == name; }) -
            menu.cbegin());
    }

    // The pages inside a screen: itself, or the pager it holds.
    static PageMenu* pagerIn(ViewController* screen)
    {
        auto* pager = qobject_cast<PageMenu*>(screen);
        return pager ? pager : screen->findChild<PageMenu*>();
    }

    static bool hasItsPages(ViewController* screen)
    {
        const PageMenu* pager = pagerIn(screen);
        return pager && pager->selectedViewController() && pager->selectedViewController()->isViewLoaded();
    }
};

// Two quick taps on the flash sale's back button: the first goes back, the second lands on 首页's
// scanner button, which lies under it, while 首页 still slides in, and must open nothing.
TEST_F(TapsWhileScreensSlideTest, ASecondTapOnTheFlashSalesBackButtonDoesNotOpenTheScanner)
{
    auto* shell = setRoot(XYTabBarViewController::mainViewController());
    auto* stack = qobject_cast<NavigationController*>(shell->selectedViewController());
    ASSERT_NE(stack, nullptr);
    auto* home = qobject_cast<HomeViewController*>(stack->topViewController());
    ASSERT_NE(home, nullptr);
    // The menu's entry, as its tile's tap opens it (a new install's header shows only its first row).
    const auto entry = [home] {
        const QList<MenuModel>& menu = home->menuModelArray();
        return std::find_if(menu.cbegin(), menu.cend(),
                            [](const MenuModel& m) { return m.name == QStringLiteral("限时秒杀"); }) -
               menu.cbegin();
    };
    ASSERT_TRUE(waitFor([&] { return entry() < home->menuModelArray().size(); }));
    const QWidget* scannerButton = home->navigationItem()->leftBarButtonItem();
    const QRect scanner(scannerButton->mapTo(&window(), QPoint()), scannerButton->size());
    home->OnTapMenuView(static_cast<int>(entry()));
    advance(SlideTransition::kDurationMs);
    ASSERT_NE(qobject_cast<KLHomeSecKillViewController*>(stack->topViewController()), nullptr);
    QWidget* back = findVisible(SuperViewController::backButtonName());
    ASSERT_NE(back, nullptr);
    const QPoint onBack = centreOf(back);
    ASSERT_TRUE(scanner.contains(onBack)) << "the scanner lies under ‹";

    clickAt(onBack);
    advance(20);
    clickAt(onBack);
    advance(SlideTransition::kDurationMs);

    EXPECT_EQ(stack->viewControllers(), QList<ViewController*>{home});
    EXPECT_EQ(home->appearance(), ViewController::Appearance::Appeared);
}

// A screen holding pages slides its whole time, however soon its replies set its pages up, and no tap
// reaches it or the screen below until it rests: 首页's pagers, a find-goods tile, 我的订单 (a quick
// tap on its 找回订单 opens nothing) and the pager a notification presents, which rises.
TEST_F(TapsWhileScreensSlideTest, ScreensHoldingPagesSlideTheirWholeTimeWhileTheirPagesCome)
{
    const QString token = logIn(QStringLiteral("13800138000"), QStringLiteral("123456"));
    ASSERT_FALSE(token.isEmpty());
    LoginToken::store(token);
    struct Case
    {
        QString name;
        // Opens the screen from the shell; the stack it goes on, or nullptr for a presentation.
        std::function<NavigationController*(XYTabBarViewController*)> open;
    };
    const auto fromMenu = [this](const QString& name) {
        return [this, name](XYTabBarViewController* shell) {
            HomeViewController* shown = home(shell);
            shown->OnTapMenuView(entry(shown, name));
            return selectedStack(shell);
        };
    };
    const QList<Case> cases{
        {QStringLiteral("超高返"), fromMenu(QStringLiteral("超高返"))},
        {QStringLiteral("领券优惠"), fromMenu(QStringLiteral("领券优惠"))},
        {QStringLiteral("天猫精选"), fromMenu(QStringLiteral("天猫精选"))},
        {QStringLiteral("百元好物"), fromMenu(QStringLiteral("百元好物"))},
        {QStringLiteral("商城返利"), fromMenu(QStringLiteral("商城返利"))},
        {QStringLiteral("a find-goods tile"),
         [this](XYTabBarViewController* shell) {
             home(shell)->OnTapGoodsView(1);
             return selectedStack(shell);
         }},
        {QStringLiteral("我的订单"),
         [](XYTabBarViewController* shell) {
             shell->setSelectedIndex(static_cast<int>(shell->viewControllers().size()) - 1);
             NavigationController* stack = selectedStack(shell);
             auto* mine = qobject_cast<MineViewController*>(stack->topViewController());
             EXPECT_NE(mine, nullptr);
             if (mine)
                 mine->OnClickBtn(MineJumpTable::kOrders);
             return stack;
         }},
        {QStringLiteral("a notification of type 1"),
         [this](XYTabBarViewController*) -> NavigationController* {
             NotificationRoute::open(1, &window());
             return nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        auto* shell = setRoot(XYTabBarViewController::mainViewController());
        NavigationController* stack = c.open(shell);
        ViewController* opened = stack
                                     ? stack->topViewController()
                                     : qobject_cast<NavigationController*>(shell->presentedViewController());
        ASSERT_NE(opened, nullptr);
        const bool rises = !stack;
        // How far the screen still is from its place: sideways for a push, upwards for a presentation.
        const auto away = [&] {
            const QPoint place = opened->view()->mapTo(&window(), QPoint());
            return rises ? place.y() : place.x();
        };
        advance(3 * 16);
        const int before = away();
        ASSERT_GT(before, 0) << "it slides";

        ViewController* pages =
            stack ? opened : qobject_cast<NavigationController*>(opened)->topViewController();
        ASSERT_TRUE(waitFor([&] { return hasItsPages(pages); }));
        EXPECT_EQ(away(), before) << "its pages came and it slides on from where it was";
        // A tap where the screen's bar button will rest, which rides with it still on its way.
        const QWidget* findOrder = findVisible(OrderBaseViewController::kFindOrderButtonName);
        const QPoint onTheWay = rises ? QPoint(0, before) : QPoint(before, 0);
        clickAt(findOrder ? centreOf(findOrder) - onTheWay : QPoint(187, 400));
        advance(SlideTransition::kDurationMs / 2);
        EXPECT_GT(away(), 0);
        EXPECT_LT(away(), before);

        advance(SlideTransition::kDurationMs);
        EXPECT_EQ(away(), 0);
        EXPECT_EQ(stack ? stack->topViewController() : shell->presentedViewController(), opened)
            << "the tap during the slide opened nothing";
    }
}

// 新手教程 on 首页's grid hands its page to the trade SDK, whose screen goes over a page of its own
// that only hosts it: 首页 shows beside the trade's screen as it slides in, as it slides out by its
// back button and under a held swipe, and the empty page is never seen.
TEST_F(TapsWhileScreensSlideTest, TheTutorialSlidesInAndOutBesideTheHomeScreen)
{
    useSandboxMarketplace();
    auto* shell = setRoot(XYTabBarViewController::mainViewController());
    NavigationController* stack = selectedStack(shell);
    HomeViewController* homeScreen = home(shell);
    const int tutorial = entry(homeScreen, QStringLiteral("新手教程"));
    ASSERT_LT(tutorial, homeScreen->menuModelArray().size());
    const auto open = [&] {
        homeScreen->OnTapMenuView(tutorial);
        return tradeScreenOver(stack);
    };
    const int width = window().width();
    const auto expectHomeBeside = [&](TradeWebViewController* trade) {
        // The trade's screen is off the stack once its pop has begun.
        ASSERT_GE(stack->viewControllers().size(), 2);
        const ViewController* host = stack->viewControllers().at(1);
        ASSERT_NE(qobject_cast<const MyWebViewController*>(host), nullptr);
        const int edge = placeOf(trade).x();
        ASSERT_GT(edge, 20);
        ASSERT_LT(edge, width - 20);
        EXPECT_TRUE(seesAt(homeScreen, QPoint(edge / 2, 300))) << "首页 beside the trade's screen";
        EXPECT_TRUE(seesAt(trade, QPoint(edge + 10, 300)));
        EXPECT_FALSE(host->viewIfLoaded()->isVisible()) << "the empty page is never seen";
        EXPECT_NEAR(placeOf(homeScreen).x(), -SlideTransition::kDrift * (width - edge), 1.0);
    };

    TradeWebViewController* trade = open();
    ASSERT_NE(trade, nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        advance(3 * 16);
        expectHomeBeside(trade);
    }
    advance(SlideTransition::kDurationMs);
    EXPECT_FALSE(homeScreen->view()->isVisible());
    ASSERT_TRUE(tapButton(TradeWebViewController::backButtonName()));
    advance(3 * 16);
    expectHomeBeside(trade);
    advance(SlideTransition::kDurationMs);
    EXPECT_EQ(stack->viewControllers(), QList<ViewController*>{homeScreen});
    EXPECT_EQ(homeScreen->appearance(), ViewController::Appearance::Appeared);
    processEvents();

    trade = open();
    ASSERT_NE(trade, nullptr);
    advance(SlideTransition::kDurationMs);
    stack->beginInteractivePop();
    stack->updateInteractivePop(150);
    expectHomeBeside(trade);
    stack->endInteractivePop(250, 0);
    advance(16);
    expectHomeBeside(trade);
    advance(SlideTransition::kDurationMs);
    EXPECT_EQ(stack->viewControllers(), QList<ViewController*>{homeScreen});
    EXPECT_EQ(homeScreen->appearance(), ViewController::Appearance::Appeared);
}

// The goods detail opens its service page, its coupon page and its buy page over itself in a stack of
// their own, each a page that only hosts the trade SDK's screen: that screen rises over the detail
// and falls back onto it, and the empty page under it is never seen.
TEST_F(TapsWhileScreensSlideTest, TheDetailsTradePagesRiseAndFallOverTheDetail)
{
    useSandboxMarketplace();
    // As the start-up's settings give it.
    UserDefaults::standardUserDefaults().setObject(
        QString(sandbox_.baseAddress() + QStringLiteral("mod=wap&act=other&ctrl=kefu")),
        ServerSettings::kContactUs);
    auto* shell = setRoot(XYTabBarViewController::mainViewController());
    NavigationController* stack = selectedStack(shell);
    auto made = std::make_unique<KLProductDetailController>();
    made->setGid(QStringLiteral("10003"));
    made->setHidesBottomBarWhenPushed(true);
    KLProductDetailController* detail = made.get();
    stack->pushViewController(std::move(made), false);
    ASSERT_TRUE(
        waitFor([&] { return detail->model() && detail->toolView() && detail->toolView()->isVisible(); }));
    const int height = window().height();
    const auto expectDetailAbove = [&](TradeWebViewController* trade) {
        const int edge = placeOf(trade).y();
        ASSERT_GT(edge, 200);
        ASSERT_LT(edge, height - 20);
        EXPECT_TRUE(seesAt(detail, QPoint(100, edge / 2 + 50))) << "the detail above the trade's screen";
        for (ViewController* c = shell->presentedViewController(); c; c = c->presentedViewController()) {
            for (const ViewController* page : c->childViewControllers()) {
                const QWidget* shown = page != trade ? page->viewIfLoaded() : nullptr;
                EXPECT_FALSE(shown && shown->isVisible()) << "the empty page is never seen";
            }
        }
    };

    for (const QString& button :
         {QStringLiteral("客服"), QStringLiteral("couponButton"), QStringLiteral("立即抢购")}) {
        SCOPED_TRACE(button.toStdString());
        ASSERT_TRUE(tap(findVisible(button)));
        processEvents();
        TradeWebViewController* trade = tradeScreenOver(shell->presentedViewController());
        ASSERT_NE(trade, nullptr);
        advance(3 * 16);
        expectDetailAbove(trade);
        advance(SlideTransition::kDurationMs);
        EXPECT_FALSE(detail->view()->isVisible()) << "covered";

        ASSERT_TRUE(tapButton(TradeWebViewController::backButtonName()));
        advance(3 * 16);
        expectDetailAbove(trade);
        advance(SlideTransition::kDurationMs);
        processEvents();
        EXPECT_EQ(shell->presentedViewController(), nullptr);
        EXPECT_EQ(stack->topViewController(), detail);
        EXPECT_TRUE(detail->view()->isVisible());
    }
}
