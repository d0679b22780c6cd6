#include "account/MineJumpTable.h"
#include "account/MineViewController.h"
#include "account/SettingRows.h"
#include "app/NotificationRoute.h"
#include "app/XYTabBarViewController.h"
#include "catalogue/HightRebatesViewController.h"
#include "catalogue/HomeViewController.h"
#include "catalogue/KLProductDetailController.h"
#include "catalogue/KLProductDetailHeaderSubview.h"
#include "catalogue/KLProductDetailHeaderView.h"
#include "catalogue/ProductCVViewController.h"
#include "earnings/DisCenterViewController.h"
#include "kit/secondViewController.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageMenu.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "promotions/KLHSecKillScheduleToolView.h"
#include "promotions/KLHomeSecKillViewCell.h"
#include "promotions/KLHomeSecKillViewController.h"
#include "service/LoginToken.h"
#include "service/ServiceConfig.h"
#include "support/EventCounter.h"
#include "support/SandboxUiTest.h"

#include <algorithm>
#include <functional>

namespace {
constexpr int kLoadMs = 20000;

// What a case opens: the stack it pushed on, the view the drag starts on and the height it starts at.
struct Opened
{
    NavigationController* stack = nullptr;
    QWidget* content = nullptr;
    int y = 0;
};

// The middle of the view, as a height in the window.
int middleOf(const QWidget* view)
{
    return view->mapTo(view->window(), view->rect().center()).y();
}
} // namespace

// The app's screens against the sandbox, opened as the user opens them: a drag from x 3 to x 300 over
// a pushed screen goes back, whatever sideways content lies under the finger, and that content hears
// nothing of it (no press, no move, no scroll).
class EdgeSwipeBackTest : public SandboxUiTest
{
protected:
    void SetUp() override
    {
        SandboxUiTest::SetUp();
        registerEveryScene();
        shell = setRoot(XYTabBarViewController::mainViewController());
        processEvents();
    }

    // Waits for what a user waits to see once the sandbox has answered; a failure that names it when
    // it does not come.
    static bool waitToSee(const char* what, const std::function<bool()>& condition)
    {
        const bool seen = waitFor(condition, kLoadMs);
        if (!seen)
            ADD_FAILURE() << "waited " << kLoadMs / 1000 << " s for " << what;
        return seen;
    }

    NavigationController* selectTab(int index)
    {
        shell->setSelectedIndex(index);
        processEvents();
        return qobject_cast<NavigationController*>(shell->selectedViewController());
    }

    // 首页's quick menu entry with that title, tapped.
    NavigationController* openFromHome(const QString& title)
    {
        NavigationController* stack = selectTab(0);
        auto* home = qobject_cast<HomeViewController*>(stack->topViewController());
        waitToSee("首页's quick menu", [&] { return !home->menuModelArray().isEmpty(); });
        const QList<MenuModel>& menus = home->menuModelArray();
        const auto entry = std::find_if(menus.cbegin(), menus.cend(),
                                        [&](const MenuModel& menu) { return menu.name == title; });
        EXPECT_NE(entry, menus.cend()) << title.toStdString();
        if (entry != menus.cend())
            home->OnTapMenuView(static_cast<int>(entry - menus.cbegin()));
        processEvents();
        return stack;
    }

    // The pager's first grid, once its goods show.
    static ProductCVViewController* shownGrid(PageMenu* pager)
    {
        ProductCVViewController* grid = nullptr;
        const bool shown = waitToSee("the pager's first goods", [&] {
            grid = qobject_cast<ProductCVViewController*>(pager ? pager->selectedViewController() : nullptr);
            return grid && !grid->dataArray().isEmpty() && grid->collectionView()->isVisible();
        });
        return shown ? grid : nullptr;
    }

    // The first good of the pager on top of the stack, tapped, and its detail page once it is built.
    KLProductDetailController* openFirstGood(NavigationController* stack)
    {
        ProductCVViewController* grid = shownGrid(qobject_cast<PageMenu*>(stack->topViewController()));
        if (!grid)
            return nullptr;
        if (!tap(grid->collectionView()->cellForItemAtIndexPath(0))) {
            ADD_FAILURE() << "the first good could not be tapped";
            return nullptr;
        }
        KLProductDetailController* detail = nullptr;
        const bool shown = waitToSee("the good's detail page with its tool bar", [&] {
            detail = qobject_cast<KLProductDetailController*>(stack->topViewController());
            return detail && detail->model() && detail->toolView() && detail->toolView()->isVisible();
        });
        return shown ? detail : nullptr;
    }

    Opened goodsDetail(const std::function<QWidget*(KLProductDetailController*)>& part)
    {
        NavigationController* stack = selectTab(1);
        KLProductDetailController* detail = openFirstGood(stack);
        if (!detail)
            return {};
        QWidget* content = part(detail);
        return {stack, content, middleOf(content)};
    }

    // 限时秒杀 once its goods show, and that part of it.
    Opened flashSale(const std::function<QWidget*(KLHomeSecKillViewController*)>& part)
    {
        NavigationController* stack = openFromHome(QStringLiteral("限时秒杀"));
        auto* sale = qobject_cast<KLHomeSecKillViewController*>(stack->topViewController());
        if (!sale) {
            ADD_FAILURE() << "限时秒杀 opened no flash sale";
            return {};
        }
        if (!waitToSee("the flash sale's goods", [&] {
                const KLHomeSecKillViewCell* page = sale->sessionPage(sale->titleIndex());
                return page && !page->products().isEmpty();
            }))
            return {};
        // The sessions scroll to the one under way.
        advance(1000);
        QWidget* content = part(sale);
        return {stack, content, middleOf(content)};
    }

    Opened highRebates(const QString& part, int y)
    {
        NavigationController* stack = openFromHome(QStringLiteral("超高返"));
        auto* pager = qobject_cast<PageMenu*>(stack->topViewController());
        if (!shownGrid(pager))
            return {};
        return {stack, pager->view()->findChild<ScrollView*>(part), y};
    }

    // The in-app browser, as 设置 opens 使用帮助.
    Opened webPage()
    {
        NavigationController* stack = selectTab(0);
        auto page = std::make_unique<secondViewController>();
        page->setUrl(kServiceBaseURL() + SettingRows::kUseHelpPage);
        page->setHidesBottomBarWhenPushed(true);
        secondViewController* browser = page.get();
        stack->pushViewController(std::move(page), true);
        if (!waitToSee("the help page",
                       [&] { return browser->webView() && !browser->webView()->isLoading(); }))
            return {};
        return {stack, browser->webView(), 300};
    }

    // The stack a notification presents: 超高返, and the first good from it.
    Opened fromNotification()
    {
        NotificationRoute::open(1, &window());
        processEvents();
        auto* stack = qobject_cast<NavigationController*>(shell->presentedViewController());
        if (!stack) {
            ADD_FAILURE() << "the notification presented no stack";
            return {};
        }
        KLProductDetailController* detail = openFirstGood(stack);
        if (!detail)
            return {};
        Carousel* carousel = detail->headerView()->cycleView();
        return {stack, carousel, middleOf(carousel)};
    }

    // Every stack back to its first screen, nothing presented.
    void backToTheRoots()
    {
        if (shell->presentedViewController())
            shell->dismissViewController(false);
        for (ViewController* tab : shell->viewControllers()) {
            if (auto* stack = qobject_cast<NavigationController*>(tab))
                stack->popToRootViewController(false);
        }
        processEvents();
    }

    // 我的's grid button with that tag, tapped with a user logged in.
    NavigationController* openFromMine(int tag)
    {
        NavigationController* stack = selectTab(4);
        auto* mine = qobject_cast<MineViewController*>(stack->topViewController());
        if (!mine) {
            ADD_FAILURE() << "我的 shows no logged-in page";
            return stack;
        }
        mine->OnClickBtn(tag);
        processEvents();
        return stack;
    }

    NavigationController* openDistributionOrders()
    {
        NavigationController* stack = openFromMine(MineJumpTable::kDisCenter);
        if (auto* centre = qobject_cast<DisCenterViewController*>(stack->topViewController()))
            centre->OnTapFXMenuView(2);
        processEvents();
        return stack;
    }

    // The pager the screen shows, itself or one of its shown pages.
    static PageMenu* shownPager(ViewController* screen)
    {
        if (auto* menu = qobject_cast<PageMenu*>(screen))
            return menu;
        for (ViewController* child : screen->childViewControllers()) {
            PageMenu* menu =
                child->isViewLoaded() && child->view()->isVisible() ? shownPager(child) : nullptr;
            if (menu)
                return menu;
        }
        return nullptr;
    }

    XYTabBarViewController* shell = nullptr;
};

TEST_F(EdgeSwipeBackTest, AnEdgeDragGoesBackWhateverSidewaysContentLiesUnderIt)
{
    struct Case
    {
        const char* name;
        std::function<Opened()> open;
    };
    const QList<Case> cases{
        {"goods detail, on the picture carousel",
         [this] { return goodsDetail([](auto* detail) { return detail->headerView()->cycleView(); }); }},
        {"goods detail, on the tool bar",
         [this] { return goodsDetail([](auto* detail) { return detail->toolView(); }); }},
        {"flash sale, on the goods of the paged sessions",
         [this] { return flashSale([](auto* sale) { return sale->mainCollectionView(); }); }},
        {"超高返, on the title strip", [this] { return highRebates(PageMenu::kTitleBarName, 80); }},
        {"超高返, on the paged goods", [this] { return highRebates(PageMenu::kPagerName, 400); }},
        {"a web page", [this] { return webPage(); }},
        {"goods detail in the stack a notification opens, on the carousel",
         [this] { return fromNotification(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Opened opened = c.open();
        ASSERT_NE(opened.content, nullptr);
        ASSERT_GE(opened.stack->viewControllers().size(), 2);
        const QPoint from(3, opened.y);
        ASSERT_TRUE(opened.content->isAncestorOf(window().childAt(from)) ||
                    window().childAt(from) == opened.content);
        const qsizetype depth = opened.stack->viewControllers().size();
        const ViewController* presented = shell->presentedViewController();

        EventCounter heard(
            {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease, QEvent::Wheel});
        int scrolls = 0;
        QList<QWidget*> parts = opened.content->findChildren<QWidget*>();
        parts.append(opened.content);
        for (QWidget* part : parts) {
            part->installEventFilter(&heard);
            if (auto* scroller = qobject_cast<ScrollView*>(part))
                QObject::connect(scroller, &ScrollView::didScroll, &heard, [&] { ++scrolls; });
        }
        drag(from, {300, opened.y});
        EXPECT_EQ(heard.count, 0) << "the view under the finger heard of the drag";
        EXPECT_EQ(scrolls, 0);
        EXPECT_EQ(opened.stack->viewControllers().size(), depth - 1);
        EXPECT_EQ(shell->presentedViewController(), presented) << "nothing under the finger was tapped";

        backToTheRoots();
    }
}

// Away from the edge a mostly rightwards drag goes back from whatever cannot move rightwards (the goods
// detail's text, a web page that fits its view, a strip at its start that does not bounce), and content
// that can keeps it.
TEST_F(EdgeSwipeBackTest, ADragAwayFromTheEdgeGoesBackUnlessTheContentUnderItCanMoveRightwards)
{
    struct Case
    {
        const char* name;
        std::function<Opened()> open;
        bool goesBack;
    };
    const QList<Case> cases{
        {"goods detail, across its text",
         [this] {
             Opened opened = goodsDetail([](auto* detail) { return detail->headerView()->headerSubview(); });
             opened.y = 560;
             return opened;
         },
         true},
        {"a web page that fits its view", [this] { return webPage(); }, true},
        {"goods detail, on the picture carousel",
         [this] { return goodsDetail([](auto* detail) { return detail->headerView()->cycleView(); }); },
         false},
        // The slots do not bounce: at their start they cannot move rightwards.
        {"flash sale, on the slots at their start",
         [this] {
             return flashSale([](auto* sale) {
                 sale->scheduleToolView()->setContentOffset(QPoint(0, 0));
                 return sale->scheduleToolView();
             });
         },
         true},
        {"flash sale, on the slots scrolled on",
         [this] {
             return flashSale([](auto* sale) {
                 sale->scheduleToolView()->setContentOffset(sale->scheduleToolView()->maximumContentOffset());
                 return sale->scheduleToolView();
             });
         },
         false},
        {"flash sale, on the goods of a later session",
         [this] {
             return flashSale([](auto* sale) {
                 EXPECT_GT(sale->titleIndex(), 0);
                 return sale->mainCollectionView();
             });
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Opened opened = c.open();
        ASSERT_NE(opened.content, nullptr);
        const QPoint from(120, opened.y);
        QWidget* under = window().childAt(from);
        ASSERT_TRUE(opened.content == under || opened.content->isAncestorOf(under));
        const qsizetype depth = opened.stack->viewControllers().size();
        ASSERT_GE(depth, 2);
        const ViewController* presented = shell->presentedViewController();

        drag(from, {370, opened.y});
        EXPECT_EQ(opened.stack->viewControllers().size(), c.goesBack ? depth - 1 : depth);
        EXPECT_EQ(shell->presentedViewController(), presented) << "nothing under the finger was tapped";
        backToTheRoots();
    }
}

// The navigation bar never scrolls sideways: a rightwards drag along it goes back on every screen with
// one, whatever lies in it (a title, a segmented control). A pager's pages on the first one cannot move
// rightwards either, so a drag from the middle of that page goes back; on a later page the pages keep
// the drag and move back a page.
TEST_F(EdgeSwipeBackTest, APagerGoesBackFromItsBarAndItsFirstPageAndPagesBackFromALaterOne)
{
    enum class From { Bar, FirstPage, LaterPage };
    struct Screen
    {
        const char* name;
        std::function<NavigationController*()> open;
        bool pager;
    };
    const QList<Screen> screens{
        {"超高返", [this] { return openFromHome(QStringLiteral("超高返")); }, true},
        {"领券优惠", [this] { return openFromHome(QStringLiteral("领券优惠")); }, true},
        {"我的订单", [this] { return openFromMine(MineJumpTable::kOrders); }, true},
        {"分销订单", [this] { return openDistributionOrders(); }, true},
        {"分销中心", [this] { return openFromMine(MineJumpTable::kDisCenter); }, false},
    };
    const QList<std::pair<const char*, From>> drags{{"along the bar", From::Bar},
                                                    {"from the middle of the first page", From::FirstPage},
                                                    {"from the middle of the second page", From::LaterPage}};
    LoginToken::store(logIn(QStringLiteral("13800138000"), QStringLiteral("123456")));
    shell = setRoot(XYTabBarViewController::mainViewController());
    processEvents();
    for (const Screen& screen : screens) {
        for (const auto& [how, from] : drags) {
            if (!screen.pager && from != From::Bar)
                continue;
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QString::fromUtf8(screen.name), how).toStdString());
            NavigationController* stack = screen.open();
            const qsizetype depth = stack->viewControllers().size();
            ASSERT_GE(depth, 2);
            PageMenu* pager = nullptr;
            if (screen.pager) {
                ASSERT_TRUE(waitToSee("the pages with their first replies", [&] {
                    pager = shownPager(stack->topViewController());
                    return pager && pager->childViewControllers().size() > 1 &&
                           pager->selectedViewController() &&
                           pager->selectedViewController()->view()->isVisible() &&
                           Hud::progress().kind() != Hud::Kind::Progress;
                }));
            }
            const int y = from == From::Bar
                              ? 42
                              : middleOf(pager->view()->findChild<ScrollView*>(PageMenu::kPagerName));
            if (from == From::LaterPage) {
                pager->setSelectedIndex(1);
                processEvents();
            }

            drag({from == From::Bar ? 60 : 120, y}, {370, y});
            advance(1000);
            EXPECT_EQ(stack->viewControllers().size(), from == From::LaterPage ? depth : depth - 1);
            if (from == From::LaterPage) {
                EXPECT_EQ(pager->selectedIndex(), 0) << "the pages moved back";
            }
            EXPECT_EQ(shell->presentedViewController(), nullptr) << "nothing under the finger was tapped";
            backToTheRoots();
        }
    }
}
