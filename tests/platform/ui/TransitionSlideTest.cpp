#include "HostingController.h"
#include "RecordingController.h"
#include "SlidingUiTest.h"
#include "platform/ui/Hud.h"
#include "platform/ui/HudView.h"
#include "platform/ui/ImagePickerController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageMenu.h"
#include "platform/ui/SlideTransition.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"
#include "support/EventCounter.h"

#include <QPushButton>
#include <QTest>

namespace {
constexpr int kWidth = 375;
constexpr int kHeight = 667;
constexpr qint64 kFrameMs = 16;
void paint(QWidget* view, const QColor& colour)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
}

// Within a point each way: a box of even size has its centre between two pixels.
bool isNear(QPoint a, QPoint b)
{
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

// Where the screen below lies while the one above covers it that far (0 to the width).
constexpr double driftUnder(int coveredWidth)
{
    return -SlideTransition::kDrift * coveredWidth;
}
} // namespace

// Push, pop, present and dismiss as they slide, with animations on and the manual clock.
class TransitionSlideTest : public SlidingUiTest
{
protected:
    // A navigation controller with screen "A" at its root, as the window's root.
    NavigationController* showNavigation()
    {
        auto root = recording(QStringLiteral("A"), journal);
        a = root.get();
        nav = setRoot(std::make_unique<NavigationController>(std::move(root)));
        return nav;
    }

    RecordingController* push(const QString& name, bool animated = true)
    {
        auto screen = recording(name, journal);
        RecordingController* pushed = screen.get();
        nav->pushViewController(std::move(screen), animated);
        return pushed;
    }

    // Red "A" at the root and blue "B" pushed over it, so that a frame shows which lies where.
    RecordingController* pushBlueOverRed(bool animated)
    {
        showNavigation();
        paint(a->view(), Qt::red);
        auto pushed = recording(QStringLiteral("B"), journal);
        paint(pushed->view(), Qt::blue);
        RecordingController* b = pushed.get();
        nav->pushViewController(std::move(pushed), animated);
        return b;
    }

    void slideToTheEnd() { advance(SlideTransition::kDurationMs); }

    QPoint placeOf(ViewController* screen) { return screen->view()->mapTo(&window(), QPoint()); }
    int xOf(ViewController* screen) { return placeOf(screen).x(); }

    // Clicks at that point of the window as a finger would, whatever lies there.
    void clickAt(QPoint point)
    {
        QWidget* hit = window().childAt(point);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window(), point));
        processEvents();
    }

    // A button over the whole width of the view, from that height on, that counts its taps.
    static QPushButton* countingButton(QWidget* view, int y, int& taps)
    {
        auto* button = new QPushButton(QStringLiteral("button"), view);
        button->setGeometry(0, y, kWidth, 200);
        button->show();
        QObject::connect(button, &QPushButton::clicked, [&taps] { ++taps; });
        return button;
    }

    // The colour the window shows there now.
    QColor shownAt(QPoint point) { return window().grabScreenshot().pixelColor(point); }

    Journal journal = newJournal();
    NavigationController* nav = nullptr;
    RecordingController* a = nullptr;
};

TEST_F(TransitionSlideTest, APushSlidesTheScreensAsTheyAreAndTellsThemAtTheStartAndTheEnd)
{
    showNavigation();
    journal->clear();
    const int pendingAtRest = clock().pendingCount();
    RecordingController* b = push(QStringLiteral("B"));

    EXPECT_EQ(*journal, (QStringList{"B:didLoad", "A:willDisappear", "B:willAppear"}));
    EXPECT_EQ(nav->topViewController(), b);
    EXPECT_EQ(xOf(b), kWidth) << "starts just beyond the right edge";
    EXPECT_EQ(xOf(a), 0);
    EventCounter layouts({QEvent::Resize, QEvent::LayoutRequest});
    a->view()->installEventFilter(&layouts);
    b->view()->installEventFilter(&layouts);

    int lastX = kWidth;
    for (qint64 ms = kFrameMs; ms < SlideTransition::kDurationMs; ms += kFrameMs) {
        SCOPED_TRACE(ms);
        advance(kFrameMs);
        EXPECT_TRUE(a->view()->isVisible());
        EXPECT_TRUE(b->view()->isVisible());
        EXPECT_LT(xOf(b), lastX);
        EXPECT_NEAR(xOf(a), driftUnder(kWidth - xOf(b)), 1.0) << "the screen below drifts left under it";
        EXPECT_EQ(placeOf(b).y(), 64);
        lastX = xOf(b);
        if (ms == 176) {
            EXPECT_LT(xOf(b), kWidth * (1.0 - 176.0 / 350)) << "it eases out: fast first, slow last";
        }
        EXPECT_EQ(journal->size(), 3);
    }
    slideToTheEnd();

    EXPECT_EQ(*journal,
              (QStringList{"B:didLoad", "A:willDisappear", "B:willAppear", "A:didDisappear", "B:didAppear"}));
    EXPECT_EQ(b->view()->geometry(), QRect(0, 64, kWidth, kHeight - 64));
    EXPECT_FALSE(a->view()->isVisible());
    EXPECT_EQ(a->view()->pos(), QPoint(0, 64)) << "back at rest for its return";
    EXPECT_EQ(layouts.count, 0) << "no screen is laid out again while it slides";
    EXPECT_EQ(clock().pendingCount(), pendingAtRest) << "nothing runs at rest";
}

// The frame as the user sees it: both screens at their places, the shadow at the edge between.
TEST_F(TransitionSlideTest, MidPushTheWindowShowsBothScreensSideBySide)
{
    RecordingController* b = pushBlueOverRed(true);
    advance(176);

    const QImage frame = window().grabScreenshot();
    const int edge = xOf(b);
    ASSERT_GT(edge, 40);
    ASSERT_LT(edge, kWidth - 40);
    EXPECT_EQ(frame.pixelColor(edge + 20, 300), QColor(Qt::blue));
    EXPECT_EQ(frame.pixelColor(edge / 2, 300), QColor(Qt::red)) << "the screen below shows";
    const QColor shadowed = frame.pixelColor(edge - 2, 300);
    EXPECT_LT(shadowed.red(), 255) << "a light shadow on the pushed screen's edge";
    EXPECT_GT(shadowed.red(), 200);
}

TEST_F(TransitionSlideTest, APopIsThePushBackwardsAndThePoppedScreenGoesAtItsEnd)
{
    showNavigation();
    RecordingController* b = push(QStringLiteral("B"), false);
    journal->clear();
    QPointer<ViewController> popped = b;
    nav->popViewController(true);

    EXPECT_EQ(*journal, (QStringList{"B:willDisappear", "A:willAppear"}));
    EXPECT_EQ(nav->viewControllers(), QList<ViewController*>{a});
    EXPECT_EQ(xOf(b), 0);
    EXPECT_NEAR(xOf(a), driftUnder(kWidth), 1.0);
    EXPECT_TRUE(a->view()->isVisible());

    advance(176);
    EXPECT_GT(xOf(b), kWidth * 176.0 / 350);
    EXPECT_NEAR(xOf(a), driftUnder(kWidth - xOf(b)), 1.0);
    processEvents();
    ASSERT_FALSE(popped.isNull()) << "still on screen";
    EXPECT_TRUE(b->view()->isVisible());

    slideToTheEnd();
    EXPECT_EQ(*journal, (QStringList{"B:willDisappear", "A:willAppear", "B:didDisappear", "A:didAppear"}));
    EXPECT_EQ(xOf(a), 0);
    processEvents();
    EXPECT_TRUE(popped.isNull());
}

TEST_F(TransitionSlideTest, WithoutAnimationTheChangeIsWholeBeforeTheCallReturns)
{
    struct Case
    {
        const char* name;
        bool animated;
        bool animationsEnabled;
    };
    for (const Case& c : {Case{"not animated", false, true}, Case{"animations off", true, false}}) {
        SCOPED_TRACE(c.name);
        ViewController::setAnimationsEnabled(c.animationsEnabled);
        showNavigation();
        journal->clear();
        const int pendingAtRest = clock().pendingCount();
        RecordingController* b = push(QStringLiteral("B"), c.animated);
        EXPECT_EQ(*journal, (QStringList{"B:didLoad", "A:willDisappear", "B:willAppear", "A:didDisappear",
                                         "B:didAppear"}));
        EXPECT_EQ(xOf(b), 0);
        EXPECT_FALSE(a->view()->isVisible());
        EXPECT_EQ(clock().pendingCount(), pendingAtRest);
    }
}

TEST_F(TransitionSlideTest, APushOrPopDuringASlideFinishesItFirst)
{
    showNavigation();
    journal->clear();
    RecordingController* b = push(QStringLiteral("B"));
    advance(96);
    RecordingController* c = push(QStringLiteral("C"));

    EXPECT_EQ(*journal, (QStringList{"B:didLoad", "A:willDisappear", "B:willAppear", "A:didDisappear",
                                     "B:didAppear", "C:didLoad", "B:willDisappear", "C:willAppear"}));
    EXPECT_FALSE(a->view()->isVisible());
    EXPECT_EQ(a->view()->pos().x(), 0);
    EXPECT_EQ(xOf(b), 0);
    EXPECT_EQ(xOf(c), kWidth);
    slideToTheEnd();
    EXPECT_EQ(journal->mid(8), (QStringList{"B:didDisappear", "C:didAppear"}));

    journal->clear();
    QPointer<ViewController> third = c;
    nav->popViewController(true);
    advance(96);
    nav->popViewController(true);
    EXPECT_EQ(*journal, (QStringList{"C:willDisappear", "B:willAppear", "C:didDisappear", "B:didAppear",
                                     "B:willDisappear", "A:willAppear"}));
    slideToTheEnd();
    EXPECT_EQ(journal->mid(6), (QStringList{"B:didDisappear", "A:didAppear"}));
    EXPECT_EQ(nav->viewControllers(), QList<ViewController*>{a});
    EXPECT_EQ(xOf(a), 0);
    processEvents();
    EXPECT_TRUE(third.isNull());
}

TEST_F(TransitionSlideTest, APresentedScreenRisesFromTheBottomAndFallsBackWhenDismissed)
{
    auto root = recording(QStringLiteral("A"), journal);
    a = setRoot(std::move(root));
    journal->clear();
    auto presented = recording(QStringLiteral("P"), journal);
    RecordingController* p = presented.get();
    bool presentedDone = false;
    a->presentViewController(std::move(presented), true, [&] { presentedDone = true; });

    EXPECT_EQ(*journal, (QStringList{"P:didLoad", "A:willDisappear", "P:willAppear"}));
    EXPECT_EQ(placeOf(p), QPoint(0, kHeight));
    advance(176);
    EXPECT_GT(placeOf(p).y(), 0);
    EXPECT_LT(placeOf(p).y(), kHeight * (1.0 - 176.0 / 350));
    EXPECT_EQ(placeOf(p).x(), 0);
    EXPECT_EQ(placeOf(a), QPoint(0, 0)) << "the screen beneath stays still";
    EXPECT_TRUE(a->view()->isVisible());
    EXPECT_FALSE(presentedDone);
    slideToTheEnd();
    EXPECT_EQ(journal->mid(3), (QStringList{"A:didDisappear", "P:didAppear"}));
    EXPECT_EQ(placeOf(p), QPoint(0, 0));
    EXPECT_FALSE(a->view()->isVisible());
    EXPECT_TRUE(presentedDone);

    journal->clear();
    QPointer<ViewController> dismissed = p;
    bool dismissedDone = false;
    a->dismissViewController(true, [&] { dismissedDone = true; });
    EXPECT_EQ(*journal, (QStringList{"P:willDisappear", "A:willAppear"}));
    EXPECT_TRUE(a->view()->isVisible());
    advance(176);
    EXPECT_GT(placeOf(p).y(), kHeight * 176.0 / 350);
    processEvents();
    ASSERT_FALSE(dismissed.isNull());
    EXPECT_TRUE(p->view()->isVisible());
    EXPECT_FALSE(dismissedDone);
    slideToTheEnd();
    EXPECT_EQ(journal->mid(2), (QStringList{"P:didDisappear", "A:didAppear"}));
    EXPECT_TRUE(dismissedDone);
    processEvents();
    EXPECT_TRUE(dismissed.isNull());
}

// Two quick taps where a button of each screen lies: the second must not reach the screen beneath.
TEST_F(TransitionSlideTest, NoTapReachesEitherScreenWhileTheySlide)
{
    showNavigation();
    auto* below = new QPushButton(QStringLiteral("below"), a->view());
    below->setGeometry(0, 100, kWidth, 200);
    below->show();
    auto pushed = recording(QStringLiteral("B"), journal);
    auto* above = new QPushButton(QStringLiteral("above"), pushed->view());
    above->setGeometry(0, 100, kWidth, 200);
    int belowTaps = 0;
    int aboveTaps = 0;
    QObject::connect(below, &QPushButton::clicked, [&] { ++belowTaps; });
    QObject::connect(above, &QPushButton::clicked, [&] {
        ++aboveTaps;
        nav->popViewController(true);
    });
    nav->pushViewController(std::move(pushed), true);
    const QPoint onBoth(40, 64 + 150);

    for (qint64 ms = 0; ms < SlideTransition::kDurationMs; ms += 5 * kFrameMs) {
        clickAt(onBoth);
        advance(5 * kFrameMs);
    }
    EXPECT_EQ(aboveTaps + belowTaps, 0);

    // A press during the slide is dropped with its release, even when the slide has ended meanwhile.
    slideToTheEnd();
    clickAt(onBoth);
    ASSERT_EQ(aboveTaps, 1) << "taken once the screen is in place";
    QTest::mousePress(&window(), Qt::LeftButton, {}, onBoth);
    slideToTheEnd();
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, onBoth);
    processEvents();
    EXPECT_EQ(belowTaps, 0);
    clickAt(onBoth);
    EXPECT_EQ(belowTaps, 1);
}

TEST_F(TransitionSlideTest, TheSwipeBackFollowsTheFingerAndCompletesOrSettlesBack)
{
    struct Case
    {
        const char* name;
        qreal distance;
        qreal velocity;
        bool pops;
    };
    showNavigation();
    for (const Case& c :
         {Case{"let go past half the width", 200, 0, true}, Case{"let go short of half", 150, 0, false},
          Case{"a quick flick", 60, 800, true}, Case{"flicked back from past half", 250, -800, false}}) {
        SCOPED_TRACE(c.name);
        RecordingController* b = push(QStringLiteral("B"), false);
        journal->clear();

        nav->beginInteractivePop();
        EXPECT_TRUE(a->view()->isVisible()) << "the screen below shows beside";
        EXPECT_EQ(placeOf(a).y(), 64);
        nav->updateInteractivePop(100);
        EXPECT_EQ(xOf(b), 100);
        EXPECT_NEAR(xOf(a), driftUnder(kWidth - 100), 1.0);
        nav->updateInteractivePop(c.distance);
        EXPECT_EQ(xOf(b), qRound(c.distance));
        EXPECT_TRUE(journal->isEmpty()) << "nobody hears of a swipe that may be given up";

        nav->endInteractivePop(c.distance, c.velocity);
        if (c.pops) {
            EXPECT_EQ(*journal, (QStringList{"B:willDisappear", "A:willAppear"}));
            EXPECT_EQ(nav->viewControllers(), QList<ViewController*>{a});
        }
        advance(kFrameMs);
        EXPECT_EQ(xOf(b) > qRound(c.distance), c.pops) << "slides on from where it was let go";
        slideToTheEnd();

        if (c.pops) {
            EXPECT_EQ(journal->mid(2), (QStringList{"B:didDisappear", "A:didAppear"}));
            EXPECT_EQ(a->appearance(), ViewController::Appearance::Appeared);
        } else {
            EXPECT_TRUE(journal->isEmpty());
            EXPECT_EQ(nav->viewControllers(), (QList<ViewController*>{a, b}));
            EXPECT_EQ(xOf(b), 0);
            EXPECT_FALSE(a->view()->isVisible());
            EXPECT_EQ(a->view()->pos(), QPoint(0, 64));
            EXPECT_EQ(a->appearance(), ViewController::Appearance::Disappeared);
            EXPECT_EQ(b->appearance(), ViewController::Appearance::Appeared);
            nav->popViewController(false);
        }
        EXPECT_EQ(xOf(a), 0);
        processEvents();
    }
}

// Let go past half, the screen that goes slides on over the one below, as it was under the finger.
TEST_F(TransitionSlideTest, ASwipeLetGoSlidesTheTopScreenAwayOverTheOneBelow)
{
    RecordingController* b = pushBlueOverRed(false);
    nav->beginInteractivePop();
    nav->updateInteractivePop(200);
    nav->endInteractivePop(200, 0);
    advance(kFrameMs);

    const QImage frame = window().grabScreenshot();
    const int edge = xOf(b);
    ASSERT_LT(edge, kWidth - 40);
    EXPECT_EQ(frame.pixelColor(edge / 2, 300), QColor(Qt::red));
    EXPECT_EQ(frame.pixelColor(edge + 20, 300), QColor(Qt::blue));
}

// Tests that switch the slides off still swipe back: the finger moves the screens, the end comes at once.
TEST_F(TransitionSlideTest, WithAnimationsOffTheSwipeBackEndsAtOnce)
{
    ViewController::setAnimationsEnabled(false);
    showNavigation();
    for (const bool pops : {false, true}) {
        SCOPED_TRACE(pops ? "past half" : "short");
        RecordingController* b = push(QStringLiteral("B"));
        journal->clear();
        nav->beginInteractivePop();
        nav->updateInteractivePop(pops ? 250 : 100);
        EXPECT_EQ(xOf(b), pops ? 250 : 100);
        nav->endInteractivePop(pops ? 250 : 100, 0);

        EXPECT_EQ(nav->topViewController(), pops ? static_cast<ViewController*>(a) : b);
        EXPECT_EQ(journal->size(), pops ? 4 : 0);
        EXPECT_EQ(xOf(a), 0);
        EXPECT_EQ(a->view()->isVisible(), pops);
        if (!pops) {
            EXPECT_EQ(xOf(b), 0);
            nav->popViewController(false);
        }
        processEvents();
    }
}

TEST_F(TransitionSlideTest, AnotherTransitionWhileTheFingerHoldsGivesTheSwipeUp)
{
    showNavigation();
    RecordingController* b = push(QStringLiteral("B"), false);
    nav->beginInteractivePop();
    nav->updateInteractivePop(150);
    journal->clear();

    RecordingController* c = push(QStringLiteral("C"), false);
    EXPECT_EQ(*journal,
              (QStringList{"C:didLoad", "B:willDisappear", "C:willAppear", "B:didDisappear", "C:didAppear"}));
    EXPECT_FALSE(a->view()->isVisible());
    EXPECT_EQ(a->view()->pos(), QPoint(0, 64));
    EXPECT_EQ(b->view()->pos(), QPoint(0, 64));

    nav->endInteractivePop(300, 0);
    slideToTheEnd();
    EXPECT_EQ(nav->topViewController(), c);
    EXPECT_EQ(nav->viewControllers().size(), 3);
}

// As on the phone the tab bar belongs to the screen below while the screens slide: it rides with that
// screen, under the one that covers it, and the real bar is back where it shows only once they rest.
TEST_F(TransitionSlideTest, TheTabBarRidesWithTheScreenBelowWhileTheySlide)
{
    auto tabs = std::make_unique<TabBarController>();
    auto root = recording(QStringLiteral("A"), journal);
    a = root.get();
    paint(a->view(), Qt::red);
    auto navigation = std::make_unique<NavigationController>(std::move(root));
    nav = navigation.get();
    tabs->addChildViewController(std::move(navigation));
    TabBar* bar = setRoot(std::move(tabs))->tabBar();
    bar->setBarTintColor(Qt::green);
    ASSERT_TRUE(bar->isVisible());
    const int barY = kHeight - 4;
    // Left of the covering screen's edge the bar's colour, right of it the covering screen's.
    const auto expectBarBesideTheEdgeOf = [&](ViewController* front) {
        const QImage frame = window().grabScreenshot();
        const int edge = xOf(front);
        ASSERT_GT(edge, 40);
        EXPECT_EQ(frame.pixelColor(edge / 2, barY), QColor(Qt::green));
        EXPECT_EQ(frame.pixelColor(edge + 20, barY), QColor(Qt::blue));
    };

    auto detail = recording(QStringLiteral("B"), journal);
    detail->setHidesBottomBarWhenPushed(true);
    paint(detail->view(), Qt::blue);
    RecordingController* b = detail.get();
    nav->pushViewController(std::move(detail), true);
    EXPECT_FALSE(bar->isVisible());
    advance(96);
    expectBarBesideTheEdgeOf(b);
    slideToTheEnd();
    EXPECT_EQ(window().grabScreenshot().pixelColor(10, barY), QColor(Qt::blue)) << "at rest, no bar";

    nav->beginInteractivePop();
    nav->updateInteractivePop(200);
    expectBarBesideTheEdgeOf(b);
    nav->endInteractivePop(100, 0);
    slideToTheEnd();
    EXPECT_EQ(window().grabScreenshot().pixelColor(10, barY), QColor(Qt::blue)) << "settled back, no bar";
    EXPECT_FALSE(bar->isVisible());

    nav->popViewController(true);
    advance(176);
    EXPECT_FALSE(bar->isVisible()) << "the screen going away keeps the whole height";
    expectBarBesideTheEdgeOf(b);
    slideToTheEnd();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(a->view()->height(), kHeight - 49 - 64);
    EXPECT_EQ(window().grabScreenshot().pixelColor(10, barY), QColor(Qt::green));
}

// A screen that hides the navigation bar, swiped back over one that shows it: the screen below comes
// with its bar as it left it, and the one that goes has none across its width.
TEST_F(TransitionSlideTest, TheScreenBelowComesBackWithItsBarWhenTheTopOneHasNone)
{
    showNavigation();
    paint(a->view(), Qt::red);
    nav->navigationBar()->setTranslucent(false);
    nav->navigationBar()->setBarTintColor(Qt::green);
    auto bare = recording(QStringLiteral("B"), journal);
    bare->setPrefersNavigationBarHidden(true);
    paint(bare->view(), Qt::blue);
    nav->pushViewController(std::move(bare), true);
    slideToTheEnd();
    ASSERT_TRUE(nav->navigationBar()->isHidden());

    nav->beginInteractivePop();
    nav->updateInteractivePop(200);
    const QImage frame = window().grabScreenshot();
    EXPECT_EQ(frame.pixelColor(100, 40), QColor(Qt::green)) << "the bar rides with the screen below";
    EXPECT_EQ(frame.pixelColor(100, 300), QColor(Qt::red));
    EXPECT_EQ(frame.pixelColor(260, 40), QColor(Qt::blue)) << "no bar over the screen that goes";
    nav->endInteractivePop(300, 0);
    slideToTheEnd();
    EXPECT_EQ(nav->topViewController(), a);
    EXPECT_FALSE(nav->navigationBar()->isHidden());
    EXPECT_EQ(window().grabScreenshot().pixelColor(300, 40), QColor(Qt::green));
}

// A refused reply that comes while its screen slides in: its message sits in the middle of the window
// and stays its whole time, however the screens move beneath it.
TEST_F(TransitionSlideTest, AMessageShownDuringASlideIsCentredAndKeepsItsTime)
{
    showNavigation();
    push(QStringLiteral("B"));
    advance(3 * kFrameMs);
    const QString message = QStringLiteral("服务说不");
    Hud::message().showError(message);

    const HudView* shown = Hud::message().view();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(isNear(shown->mapTo(&window(), shown->boxRect().center()), window().rect().center()));
    slideToTheEnd();
    EXPECT_TRUE(Hud::message().isVisible());
    EXPECT_TRUE(isNear(shown->mapTo(&window(), shown->boxRect().center()), window().rect().center()));
    advance(Hud::displayDurationMs(message) - SlideTransition::kDurationMs - 1);
    EXPECT_EQ(Hud::message().text(), message);
    advance(1);
    EXPECT_FALSE(Hud::message().isVisible());
}

// The picker's dialog hides itself once answered: the picker falls away still showing it.
TEST_F(TransitionSlideTest, AnAnsweredPickerFallsAwayShowingItsDialog)
{
    a = setRoot(recording(QStringLiteral("A"), journal));
    auto picker = std::make_unique<ImagePickerController>();
    ImagePickerController* shown = picker.get();
    shown->setCancelHandler([this] { a->dismissViewController(true); });
    a->presentViewController(std::move(picker), true);
    slideToTheEnd();

    QMetaObject::invokeMethod(shown->dialog(), "reject");
    advance(176);
    ASSERT_GT(placeOf(shown).y(), 0) << "falling";
    EXPECT_TRUE(shown->dialog()->isVisible());
}

// A screen holding pages that it sets up as it comes (its reply's categories arrive mid-slide): the
// pager's own change of page leaves the slide alone, so it slides its whole time, and no tap reaches
// either screen until it ends.
TEST_F(TransitionSlideTest, AContainerSettingUpItsPagesMidSlideSlidesItsWholeTime)
{
    for (const bool presented : {false, true}) {
        SCOPED_TRACE(presented ? "presented in a stack of its own" : "pushed");
        showNavigation();
        int belowTaps = 0;
        int pageTaps = 0;
        countingButton(a->view(), 250, belowTaps);
        auto menu = std::make_unique<PageMenu>();
        PageMenu* pager = menu.get();
        // How far the pager still is from its place: sideways for a push, upwards for a presentation.
        const auto away = [&] { return presented ? placeOf(pager).y() - 64 : xOf(pager); };
        if (presented)
            a->presentViewController(std::make_unique<NavigationController>(std::move(menu)), true);
        else
            nav->pushViewController(std::move(menu), true);
        advance(3 * kFrameMs);
        const int before = away();
        ASSERT_GT(before, 0);

        auto first = recording(QStringLiteral("P1"), journal);
        countingButton(first->view(), 250, pageTaps);
        RecordingController* page = first.get();
        pager->addChildViewController(std::move(first));
        pager->addChildViewController(recording(QStringLiteral("P2"), journal));
        pager->refreshDisplay();
        EXPECT_EQ(away(), before) << "the pages' set-up leaves the slide where it was";
        EXPECT_EQ(page->appearance(), ViewController::Appearance::Appearing);

        int last = before;
        for (qint64 ms = 3 * kFrameMs; ms + kFrameMs < SlideTransition::kDurationMs; ms += kFrameMs) {
            SCOPED_TRACE(ms);
            clickAt(QPoint(kWidth / 2, 64 + 300));
            advance(kFrameMs);
            EXPECT_LT(away(), last);
            EXPECT_GT(away(), 0);
            last = away();
        }
        EXPECT_EQ(belowTaps + pageTaps, 0) << "no tap while it slides";
        slideToTheEnd();
        EXPECT_EQ(away(), 0);
        EXPECT_EQ(page->appearance(), ViewController::Appearance::Appeared);
        clickAt(QPoint(kWidth / 2, 64 + 300));
        EXPECT_EQ(pageTaps, 1) << "taken once the pager is in place";
        EXPECT_EQ(belowTaps, 0);
        if (presented)
            a->dismissViewController(false);
        processEvents();
    }
}

// A screen that only hosts another one pushed over it as its view loads (the trade page), pushed with
// or without a slide: its own empty view is never seen. The user sees the screen they came from beside
// the hosted screen as it slides in, as it slides out by its back button or the held swipe, and, once
// the host has gone back below it, alone.
TEST_F(TransitionSlideTest, AScreenThatOnlyHostsTheOneAboveItIsNeverSeenBesideItsSlides)
{
    const QColor from = Qt::red;
    const QColor host = Qt::green;
    const QColor hosted = Qt::blue;
    const int y = 300;
    // Beside the hosted screen's left edge lies the screen the user came from, and nowhere the host.
    const auto expectCameFromBeside = [&](ViewController* front) {
        const QImage frame = window().grabScreenshot();
        const int edge = xOf(front);
        ASSERT_GT(edge, 30);
        ASSERT_LT(edge, kWidth - 30);
        EXPECT_EQ(frame.pixelColor(edge / 2, y), from);
        EXPECT_EQ(frame.pixelColor(edge + 20, y), hosted);
    };
    // Every frame of a slide, where the edge is well inside the window.
    const auto watchSlide = [&](const QPointer<ViewController>& front) {
        int watched = 0;
        for (qint64 ms = 0; ms < SlideTransition::kDurationMs; ms += kFrameMs) {
            SCOPED_TRACE(ms);
            advance(kFrameMs);
            // Gone once it has slid away.
            if (front && xOf(front) > 30 && xOf(front) < kWidth - 30) {
                expectCameFromBeside(front);
                ++watched;
            }
        }
        EXPECT_GT(watched, 5) << "it slides";
    };
    // "A" at the root and the host pushed over it, which pushes the hosted screen over itself as it loads.
    const auto pushHost = [&](bool hostSlides, bool hostedSlides) {
        showNavigation();
        paint(a->view(), from);
        RecordingController* trade = nullptr;
        auto made = std::make_unique<HostingController>(QStringLiteral("H"), journal);
        made->showHosted = [&](HostingController* h) {
            paint(h->view(), host);
            auto screen = recording(QStringLiteral("T"), journal);
            paint(screen->view(), hosted);
            trade = screen.get();
            h->navigationController()->pushViewController(std::move(screen), hostedSlides);
        };
        nav->pushViewController(std::move(made), hostSlides);
        return trade;
    };
    for (const bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "the host pushed sliding" : "the host pushed at once");
        RecordingController* trade = pushHost(animated, true);
        ASSERT_NE(trade, nullptr);
        EXPECT_EQ(shownAt({100, y}), from) << "at the start";
        watchSlide(trade);
        EXPECT_EQ(shownAt({100, y}), hosted);

        Unwind::closeScreen(trade, true);
        watchSlide(trade);
        EXPECT_EQ(nav->viewControllers(), QList<ViewController*>{a}) << "the host went back below";
        EXPECT_EQ(a->appearance(), ViewController::Appearance::Appeared);
        EXPECT_EQ(shownAt({100, y}), from);
        processEvents();
    }

    for (const bool pops : {true, false}) {
        SCOPED_TRACE(pops ? "a swipe let go past half" : "a swipe given up");
        RecordingController* trade = pushHost(false, false);
        ASSERT_NE(trade, nullptr);
        nav->beginInteractivePop();
        nav->updateInteractivePop(200);
        expectCameFromBeside(trade);
        nav->endInteractivePop(pops ? 250 : 100, 0);
        advance(kFrameMs);
        expectCameFromBeside(trade);
        slideToTheEnd();
        EXPECT_EQ(nav->viewControllers().size(), pops ? 1 : 3);
        EXPECT_EQ(shownAt({100, y}), pops ? from : hosted);
        processEvents();
    }
}

// A stack that only hosts another screen, presented over the screen the user came from: the hosted
// screen rises over that screen and falls back onto it, whether the host pushes it over itself as it
// loads (the goods detail's service page) or presents it once shown (its buy button).
TEST_F(TransitionSlideTest, AStackThatOnlyHostsAnotherScreenRisesAndFallsOverThePresentingOne)
{
    const QColor from = Qt::red;
    const QColor hosted = Qt::blue;
    const int x = 100;
    // Above the hosted screen's top edge lies the screen the user came from.
    const auto expectCameFromAbove = [&](ViewController* front) {
        const QImage frame = window().grabScreenshot();
        const int edge = placeOf(front).y();
        ASSERT_GT(edge, 100);
        ASSERT_LT(edge, kHeight - 30);
        EXPECT_EQ(frame.pixelColor(x, edge / 2), from);
        EXPECT_EQ(frame.pixelColor(x, edge + 20), hosted);
    };
    for (const bool pushesOver : {true, false}) {
        SCOPED_TRACE(pushesOver ? "pushed over the host" : "presented over the host");
        a = setRoot(recording(QStringLiteral("A"), journal));
        paint(a->view(), from);
        RecordingController* trade = nullptr;
        auto made = std::make_unique<HostingController>(QStringLiteral("H"), journal);
        HostingController* hostScreen = made.get();
        made->showsOnLoad = pushesOver;
        made->showHosted = [&](HostingController* h) {
            auto screen = recording(QStringLiteral("T"), journal);
            paint(screen->view(), hosted);
            trade = screen.get();
            if (pushesOver)
                h->navigationController()->pushViewController(std::move(screen), true);
            else
                h->presentViewController(std::make_unique<NavigationController>(std::move(screen)), true);
        };
        a->presentViewController(std::make_unique<NavigationController>(std::move(made)), pushesOver);
        if (!pushesOver)
            hostScreen->host();
        ASSERT_NE(trade, nullptr);
        advance(176);
        expectCameFromAbove(trade);
        slideToTheEnd();
        EXPECT_EQ(shownAt({x, 300}), hosted);

        Unwind::closeScreen(trade, true);
        advance(176);
        expectCameFromAbove(trade);
        slideToTheEnd();
        EXPECT_EQ(a->presentedViewController(), nullptr) << "the host went with it";
        EXPECT_EQ(a->appearance(), ViewController::Appearance::Appeared);
        EXPECT_EQ(shownAt({x, 300}), from);
        processEvents();
    }
}
