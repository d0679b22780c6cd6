/*
 * Drives NavigationController through pushes, pops, stack replacement, bar items, bar visibility,
 * tab-bar hiding, swipe-back gestures and bar styling. Each test checks the screens' lifecycle
 * events in a shared journal, along with visibility and geometry. Screens are RecordingControllers
 * that append "name:event" entries to the journal; their onEvent hook lets tests act in the middle
 * of a transition. showNavigation installs a controller with screen A as the window root and keeps
 * A in the a field. Tests clear the journal after setup so they compare only the events of the
 * step under test.
 */
#include "platform/ui/NavigationController.h"

#include "RecordingController.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class NavigationControllerTest : public UiTest
{
protected:
    // A navigation controller with screen "A" at its root, as the window's root.
    NavigationController* showNavigation()
    {
        // The raw pointer is taken before ownership moves into the controller. It stays usable
        // while the stack keeps A.
        auto root = recording(QStringLiteral("A"), journal);
        a = root.get();
        return setRoot(std::make_unique<NavigationController>(std::move(root)));
    }

    // One journal is shared by every screen a test makes, so their events interleave in the order
    // they happen.
    Journal journal = newJournal();
    RecordingController* a = nullptr;
};

TEST_F(NavigationControllerTest, PushAndPopTellTheScreensInUIKitOrder)
{
    NavigationController* navigation = showNavigation();
    // Drops A's load and appear events from showNavigation so only the push and pop are compared.
    journal->clear();

    auto pushed = recording(QStringLiteral("B"), journal);
    RecordingController* b = pushed.get();
    qsizetype stackSeenByB = 0;
    // Reading the stack size inside willAppear shows whether B is already on the stack when it
    // hears that event: it is expected to be, with a size of 2.
    b->onEvent = [&](const QString& event) {
        if (event == QLatin1String("willAppear"))
            stackSeenByB = b->navigationController()->viewControllers().size();
    };
    navigation->pushViewController(std::move(pushed), true);

    // The incoming screen loads first, then each will-event comes before its matching did-event,
    // alternating between the leaving and arriving screens.
    EXPECT_EQ(*journal,
              (QStringList{"B:didLoad", "A:willDisappear", "B:willAppear", "A:didDisappear", "B:didAppear"}));
    EXPECT_EQ(stackSeenByB, 2);
    EXPECT_EQ(navigation->topViewController(), b);
    EXPECT_TRUE(b->view()->isVisible());
    EXPECT_FALSE(a->view()->isVisible());

    journal->clear();
    // A guarded pointer, checked only after processEvents, so the popped screen may be deleted on
    // a later turn of the event loop.
    QPointer<ViewController> popped = b;
    navigation->popViewController(true);

    EXPECT_EQ(*journal, (QStringList{"B:willDisappear", "A:willAppear", "B:didDisappear", "A:didAppear"}));
    EXPECT_EQ(navigation->viewControllers(), QList<ViewController*>{a});
    EXPECT_TRUE(a->view()->isVisible());
    processEvents();
    EXPECT_TRUE(popped.isNull());
}

TEST_F(NavigationControllerTest, PopsManyAtOnceTellingOnlyTheLeavingAndTheNewTop)
{
    NavigationController* navigation = showNavigation();
    navigation->pushViewController(recording(QStringLiteral("B"), journal), false);
    navigation->pushViewController(recording(QStringLiteral("C"), journal), false);
    // Index 1 is B. Both B and C are watched to show that popping to the root deletes every screen
    // above it.
    QPointer<ViewController> b = navigation->viewControllers().at(1);
    QPointer<ViewController> c = navigation->topViewController();

    journal->clear();
    navigation->popToRootViewController(false);
    // B, buried in the middle, hears nothing; only the leaving top C and the new top A get events.
    EXPECT_EQ(*journal, (QStringList{"C:willDisappear", "A:willAppear", "C:didDisappear", "A:didAppear"}));
    processEvents();
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(c.isNull());

    // X goes to the bottom of the new stack and Y to the top.
    std::vector<std::unique_ptr<ViewController>> stack;
    stack.push_back(recording(QStringLiteral("X"), journal));
    stack.push_back(recording(QStringLiteral("Y"), journal));
    QPointer<ViewController> oldRoot = a;
    journal->clear();
    navigation->setViewControllers(std::move(stack));
    // Only the new top loads its view; X waits until it is shown.
    EXPECT_EQ(*journal,
              (QStringList{"Y:didLoad", "A:willDisappear", "Y:willAppear", "A:didDisappear", "Y:didAppear"}));
    processEvents();
    EXPECT_TRUE(oldRoot.isNull());

    journal->clear();
    // Popping to X, which has not loaded yet, makes it load now; that load is the first journal
    // entry.
    navigation->popToViewController(navigation->viewControllers().first(), false);
    EXPECT_EQ(journal->first(), QStringLiteral("X:didLoad"));
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

namespace {
// A navigation controller that sets its bar up in viewDidLoad, as the app's own does.
class StyledNavigation : public NavigationController
{
public:
    // The controller shares the screens' journal, so its own load can be ordered against theirs.
    StyledNavigation(std::unique_ptr<ViewController> root, Journal journal)
        : NavigationController(std::move(root)), journal_(std::move(journal))
    {
    }

protected:
    // Records "nav:didLoad" so the test can check it comes before the root screen's events.
    void viewDidLoad() override { journal_->append(QStringLiteral("nav:didLoad")); }

private:
    Journal journal_;
};
} // namespace

TEST_F(NavigationControllerTest, StackBuiltOutOfTheWindowHearsNothingUntilShown)
{
    // The controller is not in a window yet; the unanimated push and pop below must leave the
    // journal empty.
    auto navigation = std::make_unique<StyledNavigation>(recording(QStringLiteral("A"), journal), journal);
    navigation->pushViewController(recording(QStringLiteral("B"), journal), false);
    navigation->popViewController(false);
    EXPECT_TRUE(journal->isEmpty());

    // Only now does anything load or appear: the container first, then A.
    setRoot(std::move(navigation));
    // The container's own set-up comes before its screen's.
    EXPECT_EQ(*journal, (QStringList{"nav:didLoad", "A:didLoad", "A:willAppear", "A:didAppear"}));
}

// A root screen may push another while its view loads, as the trade page does: whether the stack
// comes up as the window's root or presented, the pushed screen is the one on show.
TEST_F(NavigationControllerTest, AScreenPushedWhileTheRootLoadsIsTheOneShown)
{
    // The same check runs for a stack set as the window root and for one presented over a plain
    // root.
    for (const bool presented : {false, true}) {
        SCOPED_TRACE(presented ? "presented" : "window root");
        auto root = recording(QStringLiteral("A"), journal);
        RecordingController* rootScreen = root.get();
        RecordingController* pushed = nullptr;
        // On A's didLoad, B is pushed with animation while A's view is still being loaded.
        rootScreen->onEvent = [&](const QString& event) {
            if (event != QLatin1String("didLoad"))
                return;
            auto b = recording(QStringLiteral("B"), journal);
            pushed = b.get();
            // This relies on navigationController() being already set during the root's didLoad.
            rootScreen->navigationController()->pushViewController(std::move(b), true);
        };
        auto navigation = std::make_unique<NavigationController>(std::move(root));
        if (presented)
            setRoot(std::make_unique<ViewController>())->presentViewController(std::move(navigation), true);
        else
            setRoot(std::move(navigation));

        // ASSERT stops the case before the lines below dereference a null pushed.
        ASSERT_NE(pushed, nullptr);
        EXPECT_TRUE(pushed->view()->isVisible());
        EXPECT_FALSE(rootScreen->view()->isVisible());
        EXPECT_EQ(pushed->appearance(), ViewController::Appearance::Appeared);
    }
}

// A web page that opens its trade page as it loads: what lies below both is covered, and does no work.
TEST_F(NavigationControllerTest, AScreenPushedWhileThePushedOneLoadsCoversTheScreenBelowToo)
{
    NavigationController* navigation = showNavigation();
    auto page = recording(QStringLiteral("B"), journal);
    RecordingController* pageScreen = page.get();
    // C is pushed from within B's didLoad, so the stack ends as A, B, C and both A and B must be
    // covered.
    pageScreen->onEvent = [&](const QString& event) {
        if (event == QLatin1String("didLoad"))
            navigation->pushViewController(recording(QStringLiteral("C"), journal), false);
    };
    navigation->pushViewController(std::move(page), false);

    ASSERT_EQ(navigation->viewControllers().size(), 3);
    EXPECT_TRUE(navigation->topViewController()->view()->isVisible());
    EXPECT_FALSE(a->view()->isVisible());
    EXPECT_FALSE(pageScreen->view()->isVisible());
    // A, two levels down, must have fully disappeared, not just been hidden.
    EXPECT_EQ(a->appearance(), ViewController::Appearance::Disappeared);
}

TEST_F(NavigationControllerTest, BarShowsTheTopTitleAndABackButtonThatPops)
{
    NavigationController* navigation = showNavigation();
    // Setting the title after A is shown must update the bar's title label.
    a->setTitle(QStringLiteral("首页"));
    EXPECT_EQ(findLabelText(QStringLiteral("navigationTitle")), QStringLiteral("首页"));
    // The root has nothing to go back to, so it has no back button.
    EXPECT_EQ(findButton(QStringLiteral("navigationBackButton")), nullptr);

    auto detail = recording(QStringLiteral("B"), journal);
    detail->setTitle(QStringLiteral("详情"));
    navigation->pushViewController(std::move(detail), true);
    EXPECT_EQ(findLabelText(QStringLiteral("navigationTitle")), QStringLiteral("详情"));
    // tapButton reports false if no such button was found, which stops the test.
    ASSERT_TRUE(tapButton(QStringLiteral("navigationBackButton")));
    processEvents();
    EXPECT_EQ(navigation->topViewController(), a);
    EXPECT_EQ(findLabelText(QStringLiteral("navigationTitle")), QStringLiteral("首页"));
}

TEST_F(NavigationControllerTest, ALeftItemOrHidesBackButtonReplacesTheBackButton)
{
    NavigationController* navigation = showNavigation();
    auto withLeft = recording(QStringLiteral("B"), journal);
    auto* custom = new QPushButton(QStringLiteral("关闭"));
    // A left item set on B's navigation item takes the place of the back button when B is on top.
    withLeft->navigationItem()->setLeftBarButtonItem(custom);
    navigation->pushViewController(std::move(withLeft), false);
    EXPECT_EQ(findButton(QStringLiteral("navigationBackButton")), nullptr);
    EXPECT_EQ(findButton(QStringLiteral("关闭")), custom);

    auto hiding = recording(QStringLiteral("C"), journal);
    hiding->navigationItem()->setHidesBackButton(true);
    navigation->pushViewController(std::move(hiding), false);
    EXPECT_EQ(findButton(QStringLiteral("navigationBackButton")), nullptr);
    // C hides the back button; B's custom left item belongs to a screen that is now covered, so it
    // must be gone as well.
    EXPECT_EQ(findButton(QStringLiteral("关闭")), nullptr) << "the item below is off screen";
}

TEST_F(NavigationControllerTest, BarItemsKeepTheirOwnVisibilityAndReplacedOnesAreDeleted)
{
    NavigationController* navigation = showNavigation();
    // Hidden before it is handed to the item; the bar must keep it hidden when showing and
    // re-showing the items.
    auto* share = new QPushButton(QStringLiteral("分享"));
    share->hide();
    auto* search = new QPushButton(QStringLiteral("搜索"));
    a->navigationItem()->setRightBarButtonItems({search, share});
    EXPECT_TRUE(search->isVisible());
    EXPECT_FALSE(share->isVisible());

    navigation->pushViewController(recording(QStringLiteral("B"), journal), false);
    // Pushing B takes A's items off screen.
    EXPECT_FALSE(search->isVisible());
    navigation->popViewController(false);
    EXPECT_TRUE(search->isVisible());
    EXPECT_FALSE(share->isVisible()) << "a widget the screen hid stays hidden";

    QPointer<QPushButton> replaced = search;
    // Replacing the right items deletes the old ones; the guarded pointer is checked after
    // processEvents.
    a->navigationItem()->setRightBarButtonItem(new QPushButton(QStringLiteral("筛选")));
    processEvents();
    EXPECT_TRUE(replaced.isNull());
    EXPECT_TRUE(shows(QStringLiteral("筛选")));
    // The right item sits at the right edge of the 44-point strip below the status bar.
    const QRect frame = findButton(QStringLiteral("筛选"))->geometry();
    const QPoint inWindow = findButton(QStringLiteral("筛选"))->mapTo(&window(), QPoint());
    // The right item ends 16 points in from the window's right edge, and lies between y 20 and y
    // 64.
    EXPECT_EQ(inWindow.x() + frame.width(), window().width() - 16);
    EXPECT_GE(inWindow.y(), 20);
    EXPECT_LE(inWindow.y() + frame.height(), 64);
}

TEST_F(NavigationControllerTest, ContentSitsBelowTheBarOrFillsTheViewWhenTheBarIsHidden)
{
    NavigationController* navigation = showNavigation();
    // In a 375 by 667 window the bar takes the top 64 points and the screen gets the remaining
    // 603.
    EXPECT_EQ(a->view()->geometry(), QRect(0, 64, 375, 667 - 64));
    EXPECT_EQ(navigation->navigationBar()->geometry(), QRect(0, 0, 375, 64));
    navigation->setNavigationBarHidden(true, false);
    // With the bar hidden, the screen's view grows to fill the whole window.
    EXPECT_EQ(a->view()->geometry(), QRect(0, 0, 375, 667));
    EXPECT_FALSE(navigation->navigationBar()->isVisible());
}

TEST_F(NavigationControllerTest, TabBarHidesUnderAScreenThatAsksAndReturnsAfterThePop)
{
    // The navigation stack is the first of two tabs; nav keeps a raw pointer before ownership
    // moves.
    auto tabs = std::make_unique<TabBarController>();
    auto root = recording(QStringLiteral("A"), journal);
    auto navigation = std::make_unique<NavigationController>(std::move(root));
    NavigationController* nav = navigation.get();
    tabs->addChildViewController(std::move(navigation));
    tabs->addChildViewController(std::make_unique<ViewController>());
    TabBarController* shell = setRoot(std::move(tabs));
    TabBar* bar = shell->tabBar();
    ASSERT_TRUE(bar->isVisible());
    // The tab bar takes 49 points at the bottom, leaving 618 for the stack.
    EXPECT_EQ(nav->view()->height(), 667 - 49);

    auto detail = recording(QStringLiteral("B"), journal);
    // The flag is set before the push so the tab bar hides as B arrives, and the stack grows to
    // the full 667.
    detail->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(std::move(detail), true);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(nav->view()->height(), 667);

    // A screen without the flag pushed above it keeps the bar hidden.
    nav->pushViewController(recording(QStringLiteral("C"), journal), true);
    EXPECT_FALSE(bar->isVisible());

    // Back at the root with no flagged screen left above, the bar and the 618 height return.
    nav->popToRootViewController(true);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(nav->view()->height(), 667 - 49);

    // Whatever a screen above did to the bar, the tab's first screen has it back and it takes taps.
    nav->pushViewController(recording(QStringLiteral("D"), journal), true);
    // The test hides the tab bar itself while D is on top; popping back to the tab's root must
    // show it again anyway.
    bar->setHidden(true);
    nav->popViewController(true);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(nav->view()->height(), 667 - 49);
}

// A rightwards swipe over the screen pops it, from the edge, the middle or the bar, which never scrolls
// sideways.
TEST_F(NavigationControllerTest, SwipeRightOverTheScreenPops)
{
    NavigationController* navigation = showNavigation();
    // One swipe per case: where it starts and ends in window coordinates, and whether it should
    // pop B.
    struct Case
    {
        const char* name;
        QPoint from;
        QPoint to;
        bool pops;
    };
    // Edge far moves 195 right and pops, while edge short moves only 95 and does not. The middle
    // case moves 220 and pops. y 40 lies inside the 64-point bar.
    for (const Case& c :
         {Case{"from the edge, far", {5, 300}, {200, 310}, true},
          Case{"from the edge, short", {5, 300}, {100, 300}, false},
          Case{"from the middle", {150, 300}, {370, 300}, true}, Case{"in the bar", {5, 40}, {300, 40}, true},
          Case{"along the bar", {60, 40}, {370, 40}, true}}) {
        SCOPED_TRACE(c.name);
        navigation->pushViewController(recording(QStringLiteral("B"), journal), false);
        drag(c.from, c.to);
        EXPECT_EQ(navigation->viewControllers().size(), c.pops ? 1 : 2);
        // Each case starts again from A alone, so the size check at 408 compares 1 with 2.
        navigation->popToRootViewController(false);
    }

    auto locked = recording(QStringLiteral("C"), journal);
    // With interactive pop disabled, neither an edge swipe nor a mid-screen swipe removes C.
    locked->setInteractivePopDisabled(true);
    navigation->pushViewController(std::move(locked), false);
    drag({5, 300}, {300, 300});
    EXPECT_EQ(navigation->viewControllers().size(), 2);
    drag({150, 300}, {370, 300});
    EXPECT_EQ(navigation->viewControllers().size(), 2);
}

// A finger that swipes back over a row takes the screen away, not the row's tap; a tap there still taps.
TEST_F(NavigationControllerTest, ASwipeBackThatStartsOnAButtonDoesNotPressIt)
{
    NavigationController* navigation = showNavigation();
    auto pushed = recording(QStringLiteral("B"), journal);
    RecordingController* b = pushed.get();
    navigation->pushViewController(std::move(pushed), false);
    // The popped screen's view goes on a later turn of the event loop, the row with it.
    const QPointer<QPushButton> row = new QPushButton(QStringLiteral("row"), b->view());
    row->setGeometry(0, 200, b->view()->width(), 120);
    row->show();
    int taps = 0;
    QObject::connect(row, &QPushButton::clicked, [&] { ++taps; });
    // The same point on the row, in window coordinates, for drag below.
    const QPoint onRow = row->mapTo(&window(), QPoint(5, 60));

    // A plain click in row coordinates counts one tap, which shows the row works before the swipe.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(5, 60));
    processEvents();
    EXPECT_EQ(taps, 1);

    // A drag of 200 right and 10 down that starts on the row pops B without adding a tap.
    drag(onRow, onRow + QPoint(200, 10));
    EXPECT_EQ(navigation->viewControllers().size(), 1);
    EXPECT_EQ(taps, 1);
    // The row may already be deleted; if it still exists, it must not be left pressed.
    EXPECT_TRUE(!row || !row->isDown());
}

// The edge is the swipe back's only for a drag that goes right: a list under it still scrolls up and
// down from there, and its rows still take taps.
TEST_F(NavigationControllerTest, AnUpAndDownDragFromTheEdgeScrollsTheListUnderIt)
{
    NavigationController* navigation = showNavigation();
    auto pushed = recording(QStringLiteral("B"), journal);
    RecordingController* b = pushed.get();
    navigation->pushViewController(std::move(pushed), false);
    auto* list = new ScrollView(b->view());
    // Zero settle time makes the offset final as soon as a drag ends, so the checks need no
    // waiting.
    list->setSettleDurationMs(0);
    list->setGeometry(b->view()->rect());
    // Content 2000 tall holds the twenty 100-point rows below.
    list->setContentSize(QSize(b->view()->width(), 2000));
    int taps = 0;
    for (int i = 0; i < 20; ++i) {
        auto* row = new QPushButton(QStringLiteral("row %1").arg(i), list->contentView());
        row->setGeometry(0, i * 100, b->view()->width(), 98);
        QObject::connect(row, &QPushButton::clicked, [&] { ++taps; });
    }
    list->show();
    processEvents();

    // Starts 3 points from the left edge and moves 300 up with 2 points of drift. The list scrolls
    // from 0 to 300 instead of the screen popping.
    drag({3, 500}, {5, 200});
    EXPECT_EQ(list->contentOffset(), QPoint(0, 300));
    // 100 down from the edge brings the offset back to 200; neither drag taps a row.
    drag({3, 200}, {3, 300});
    EXPECT_EQ(list->contentOffset(), QPoint(0, 200));
    EXPECT_EQ(taps, 0);
    // A 1-point move counts as a tap on the row under it and does not pop.
    drag({3, 300}, {4, 301});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(navigation->viewControllers().size(), 2);
}

// Screens that change the bar as they come and undo it as they go, as the app's screens do: each time
// through the stack's bar, which is the top screen's.
TEST_F(NavigationControllerTest, AScreenComingBackOnTopGetsTheBarAsItLeftIt)
{
    NavigationController* navigation = showNavigation();
    const auto bar = [navigation] { return navigation->navigationBar(); };
    bar()->setBarTintColor(Qt::red);
    bar()->setTintColor(Qt::white);
    bar()->setBarStyle(BarStyle::Black);
    window().setStatusBarStyle(StatusBarStyle::LightContent);

    auto pushed = recording(QStringLiteral("B"), journal);
    // B recolours the bar on willAppear and puts back a plain look only in didDisappear.
    pushed->onEvent = [&](const QString& event) {
        if (event == QLatin1String("willAppear")) {
            bar()->setBarTintColor(Qt::blue);
            window().setStatusBarStyle(StatusBarStyle::Default);
        }
        // A screen that puts back a plain bar only once it has gone.
        if (event == QLatin1String("didDisappear")) {
            bar()->setBarTintColor(Qt::white);
            bar()->setTintColor(Qt::black);
            bar()->setBarStyle(BarStyle::Default);
            window().setStatusBarStyle(StatusBarStyle::Default);
        }
    };
    navigation->pushViewController(std::move(pushed), true);
    EXPECT_EQ(bar()->barTintColor(), QColor(Qt::blue));
    // B changed only the bar tint, so the tint colour and style carry over from A unchanged.
    EXPECT_EQ(bar()->tintColor(), QColor(Qt::white)) << "a new screen starts from the bar as it is";
    EXPECT_EQ(bar()->barStyle(), BarStyle::Black);

    navigation->popViewController(true);
    // After the pop, A gets the red Black bar and the light status bar back, although B's
    // didDisappear reset them to plain.
    EXPECT_EQ(bar()->barTintColor(), QColor(Qt::red));
    EXPECT_EQ(bar()->tintColor(), QColor(Qt::white));
    EXPECT_EQ(bar()->barStyle(), BarStyle::Black);
    EXPECT_EQ(window().statusBarStyle(), StatusBarStyle::LightContent);
}

TEST_F(NavigationControllerTest, TheLeavingScreenCannotUndoTheLookOfTheOneThatTakesItsPlace)
{
    NavigationController* navigation = showNavigation();
    // A's didDisappear fires after B's willAppear (see the order at 151), but B's red must survive
    // it.
    a->onEvent = [&](const QString& event) {
        if (event == QLatin1String("didDisappear"))
            navigation->navigationBar()->setBarTintColor(Qt::white);
    };
    auto pushed = recording(QStringLiteral("B"), journal);
    pushed->onEvent = [&](const QString& event) {
        if (event == QLatin1String("willAppear"))
            navigation->navigationBar()->setBarTintColor(Qt::red);
    };
    navigation->pushViewController(std::move(pushed), true);

    EXPECT_EQ(navigation->navigationBar()->barTintColor(), QColor(Qt::red));
}

TEST_F(NavigationControllerTest, TheBarShowsOrHidesAsTheScreenOnTopPrefers)
{
    NavigationController* navigation = showNavigation();
    // A prefers a hidden bar, but B, which states no preference, shows it.
    a->setPrefersNavigationBarHidden(true);
    navigation->pushViewController(recording(QStringLiteral("B"), journal), false);
    EXPECT_FALSE(navigation->isNavigationBarHidden());

    auto pushed = recording(QStringLiteral("C"), journal);
    pushed->setPrefersNavigationBarHidden(true);
    // A screen that shows the bar again as it goes, for the one it leaves to.
    pushed->onEvent = [&](const QString& event) {
        if (event == QLatin1String("didDisappear"))
            navigation->setNavigationBarHidden(false);
    };
    navigation->pushViewController(std::move(pushed), false);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_FALSE(navigation->navigationBar()->isVisible());

    navigation->popViewController(false);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    navigation->popViewController(false);
    // Popping to A applies A's preference again and hides the bar.
    EXPECT_TRUE(navigation->isNavigationBarHidden()) << "the root hides the bar again";
    // With the bar hidden, A's view starts at the window's top.
    EXPECT_EQ(a->view()->geometry().top(), 0);
}
