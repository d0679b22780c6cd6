/*
 * Tests the base screen inside a tab shell whose first tab is a navigation stack rooted at screen
 * "A" and whose second tab is screen "B". push() adds a screen without animation and runs pending
 * events, so appearance callbacks have run before the checks. Three small subclasses each change
 * one hook: one skips the nav setup, one shows the progress HUD in viewDidLoad, and one counts
 * back taps. The tests cover the bar's look, the back button popping or dismissing, the tab bar
 * hiding and showing again, and when the shared progress HUD goes away.
 */
#include "kit/SuperViewController.h"

#include "platform/ui/Hud.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QAbstractButton>
#include <functional>

namespace {
class Screen : public SuperViewController
{
public:
    explicit Screen(const QString& title) { setTitle(title); }
};

// Keeps its own bar items: no back button.
class NoBackScreen : public Screen
{
public:
    using Screen::Screen;

protected:
    // An empty override adds no back button, so the navigation item's left item stays null.
    void initNavView() override {}
};

// Asks for its content as its view loads, with the spinner, as most screens do.
class LoadingScreen : public Screen
{
public:
    using Screen::Screen;

protected:
    void viewDidLoad() override
    {
        // The base viewDidLoad runs first, and the spinner is shown after it.
        Screen::viewDidLoad();
        Hud::progress().show();
    }
};

class OwnBackActionScreen : public Screen
{
public:
    using Screen::Screen;
    int backTaps = 0;

protected:
    // Overriding the back action replaces the pop; the test shows the stack keeps all three
    // screens after a tap.
    void LeftBtnMethod() override { ++backTaps; }
};
} // namespace

class SuperViewControllerTest : public UiTest
{
protected:
    // A tab shell of two tabs whose first tab starts with a base screen "A".
    void SetUp() override
    {
        UiTest::SetUp();
        auto tabs = std::make_unique<TabBarController>();
        auto navigation =
            std::make_unique<NavigationController>(std::make_unique<Screen>(QStringLiteral("A")));
        // The raw pointer is taken before ownership moves into the tab controller.
        nav = navigation.get();
        tabs->addChildViewController(std::move(navigation));
        tabs->addChildViewController(std::make_unique<Screen>(QStringLiteral("B")));
        this->tabs = setRoot(std::move(tabs));
    }

    template <typename S = Screen> S* push(const QString& title)
    {
        auto screen = std::make_unique<S>(title);
        S* pushed = screen.get();
        nav->pushViewController(std::move(screen), false);
        processEvents();
        return pushed;
    }

    // The back button is read as the navigation item's left bar button item, which is null when
    // the screen has none.
    QWidget* backButtonOf(ViewController* screen) const
    {
        return screen->navigationItem()->leftBarButtonItem();
    }

    TabBarController* tabs = nullptr;
    NavigationController* nav = nullptr;
};

TEST_F(SuperViewControllerTest, GivesTheBarItsLookAndABackButtonThatPops)
{
    Screen* second = push(QStringLiteral("C"));
    NavigationBar* bar = nav->navigationBar();
    EXPECT_EQ(bar->barStyle(), BarStyle::Default);
    EXPECT_EQ(bar->tintColor(), QColor(Qt::black));
    EXPECT_EQ(second->view()->palette().color(QPalette::Window), QColor(Qt::white));

    QWidget* back = backButtonOf(second);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->objectName(), SuperViewController::backButtonName());
    EXPECT_EQ(back->size(), QSize(21, 21));
    ASSERT_TRUE(tap(back));
    // Tapping back on C pops it, leaving only A.
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

// A screen opened in a stack of its own (from a notification, say) is left by its back button too.
TEST_F(SuperViewControllerTest, TheBackButtonOfAPresentedStacksFirstScreenDismissesIt)
{
    auto presented = std::make_unique<Screen>(QStringLiteral("P"));
    Screen* screen = presented.get();
    // P is the first and only screen of its stack, so there is nothing to pop. Its back button
    // must dismiss the whole presented stack instead.
    tabs->presentViewController(std::make_unique<NavigationController>(std::move(presented)), false);
    processEvents();
    ASSERT_TRUE(tabs->presentedViewController());

    ASSERT_TRUE(tap(backButtonOf(screen)));
    processEvents();
    EXPECT_FALSE(tabs->presentedViewController());
}

// Every part of the plain bar comes back as the screen appears, not when the screen below tidies as it
// goes: the bar the screen carries through its slide is the bar it shows at rest.
TEST_F(SuperViewControllerTest, AppearingResetsTheBarAStackedScreenMayHaveChanged)
{
    NavigationBar* bar = nav->navigationBar();
    QPixmap line(4, 1);
    line.fill(Qt::red);
    // Every part of the bar and the status bar is changed before the push. After the push, each
    // one is expected back at its plain value.
    bar->setShadowImage(line);
    bar->setShadowHidden(true);
    bar->setTranslucent(true);
    bar->setBarTintColor(QColor(244, 62, 121));
    window().setStatusBarStyle(StatusBarStyle::LightContent);

    push(QStringLiteral("C"));
    const NavigationBar* pushedBar = nav->navigationBar();
    EXPECT_TRUE(pushedBar->shadowImage().isNull());
    EXPECT_FALSE(pushedBar->isShadowHidden());
    EXPECT_FALSE(pushedBar->isTranslucent());
    EXPECT_EQ(pushedBar->barTintColor(), QColor(Qt::white));
    EXPECT_EQ(window().statusBarStyle(), StatusBarStyle::Default);
}

TEST_F(SuperViewControllerTest, APushedScreenHidesTheTabBarUntilTheTabsFirstScreenShowsAgain)
{
    // A and the screens pushed over it share one tab; the bar shows only while A is on top.
    EXPECT_TRUE(tabs->tabBar()->isShowing()) << "a tab's first screen leaves the bar alone";

    push(QStringLiteral("C"));
    EXPECT_FALSE(tabs->tabBar()->isShowing());
    push(QStringLiteral("D"));
    EXPECT_FALSE(tabs->tabBar()->isShowing());

    nav->popToRootViewController(false);
    processEvents();
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_TRUE(tabs->tabBar()->isShowing());
}

TEST_F(SuperViewControllerTest, TheProgressHudGoesWithTheScreenThatShowedIt)
{
    push(QStringLiteral("C"));
    // The HUD shown on C hides when D covers C. Shown again on D, it hides when D is popped.
    Hud::progress().show(QStringLiteral("加载中..."));
    push(QStringLiteral("D"));
    EXPECT_FALSE(Hud::progress().isVisible()) << "covered by the next screen";

    Hud::progress().show(QStringLiteral("加载中..."));
    nav->popViewController(false);
    processEvents();
    EXPECT_FALSE(Hud::progress().isVisible()) << "popped";
}

// A screen's view loads before the one it covers hears that it goes: that one leaves the new
// screen's spinner alone, which goes with the screen that showed it.
TEST_F(SuperViewControllerTest, TheSpinnerOfAScreenComingOverABaseScreenStaysUntilThatScreenGoes)
{
    struct Case
    {
        const char* way;
        std::function<void()> open;
        std::function<void()> close;
    };
    // Each case opens a LoadingScreen over A, which shows the spinner in viewDidLoad. A's
    // disappearing must not hide that spinner, but closing L must. In the tab case the new tab
    // gets index 2, after the stack at 0 and B at 1, and closing selects the stack again.
    const Case cases[] = {
        {"pushed",
         [this] { nav->pushViewController(std::make_unique<LoadingScreen>(QStringLiteral("L")), true); },
         [this] { nav->popViewController(true); }},
        {"presented",
         [this] { tabs->presentViewController(std::make_unique<LoadingScreen>(QStringLiteral("L")), true); },
         [this] { tabs->dismissViewController(true); }},
        {"a tab of its own",
         [this] {
             tabs->addChildViewController(std::make_unique<LoadingScreen>(QStringLiteral("L")));
             tabs->setSelectedIndex(2);
         },
         [this] { tabs->setSelectedIndex(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        c.open();
        processEvents();
        EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Progress);
        c.close();
        processEvents();
        EXPECT_FALSE(Hud::progress().isVisible());
    }
}

TEST_F(SuperViewControllerTest, ScreensMayReplaceTheBackButtonOrItsAction)
{
    NoBackScreen* plain = push<NoBackScreen>(QStringLiteral("C"));
    EXPECT_EQ(backButtonOf(plain), nullptr);
    // With no back button on C, no widget with the back button's name is visible either.
    EXPECT_EQ(findVisible(SuperViewController::backButtonName()), nullptr);

    OwnBackActionScreen* own = push<OwnBackActionScreen>(QStringLiteral("D"));
    ASSERT_TRUE(tap(backButtonOf(own)));
    EXPECT_EQ(own->backTaps, 1);
    // Three screens means A, C and D are all still stacked.
    EXPECT_EQ(nav->viewControllers().size(), 3) << "the screen's own action replaces the pop";
}
