/*
 * Exercises ScrollView through real mouse events and the manual clock. The fixture places a
 * full-window scroll view three pages wide, with a button on the first page, and turns the view's
 * signals into an ordered list of strings plus a count of scrolls. Drags come either from the base
 * class's drag, whose steps take no clock time, or from timedDrag, which spreads its moves over a
 * set time. Settling then moves forward only when advance is called. Each test checks the recorded
 * events, offsets or pixels after such steps, clearing events_ between phases.
 */
#include "platform/ui/ScrollView.h"

#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/PaintRecorder.h"
#include "support/UiTest.h"

#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

namespace {
// The window's size; one page of the pager is exactly this big.
constexpr int kWidth = 375;
constexpr int kHeight = 667;

// A solid red widget, so that pixel checks and paint counts can pick out the tile.
class RedSquare : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::red); }
};

// A solid blue widget, used as the bar that floats over the content.
class BlueBar : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::blue); }
};
} // namespace

// A full-window pager of three pages, the first with a button, recording what it reports.
class ScrollViewTest : public UiTest
{
protected:
    // Content is 3 x 375 = 1125 px wide. The pages are named page0..page2 and sit at x 0, 375 and
    // 750.
    void SetUp() override
    {
        // The base class must set up first, because setRoot and window below depend on it.
        UiTest::SetUp();
        root_ = setRoot(std::make_unique<ViewController>());
        scroll_ = new ScrollView(root_->view());
        scroll_->setGeometry(0, 0, kWidth, kHeight);
        scroll_->setContentSize(QSize(3 * kWidth, kHeight));
        for (int page = 0; page < 3; ++page) {
            auto* view = new QWidget(scroll_->contentView());
            view->setObjectName(QStringLiteral("page%1").arg(page));
            view->setGeometry(page * kWidth, 0, kWidth, kHeight);
        }
        button_ = new QPushButton(QStringLiteral("按钮"), scroll_->contentView());
        // The button covers x 100..274 and y 300..359 of page 0, so a press at y 330 with x
        // between 100 and 274 lands on it.
        button_->setGeometry(100, 300, 175, 60);
        QObject::connect(button_, &QPushButton::clicked,
                         [this] { events_.append(QStringLiteral("clicked")); });
        // Signals are connected once for the whole fixture, so tests clear events_ and scrolls_
        // themselves before each phase they check.
        record(scroll_);
        scroll_->show();
        processEvents();
    }

    // didEndDragging's flag chooses between "end+decelerate" and plain "end". didScroll fires on
    // every movement, so it only bumps a counter instead of being logged.
    void record(ScrollView* view)
    {
        QObject::connect(view, &ScrollView::willBeginDragging,
                         [this] { events_.append(QStringLiteral("begin")); });
        QObject::connect(view, &ScrollView::didEndDragging, [this](bool decelerate) {
            events_.append(decelerate ? QStringLiteral("end+decelerate") : QStringLiteral("end"));
        });
        QObject::connect(view, &ScrollView::didEndDecelerating,
                         [this] { events_.append(QStringLiteral("decelerated")); });
        QObject::connect(view, &ScrollView::didEndScrollingAnimation,
                         [this] { events_.append(QStringLiteral("animated")); });
        QObject::connect(view, &ScrollView::didScroll, [this] { ++scrolls_; });
    }

    // Presses, moves in steps with time passing on the clock, and lifts.
    void timedDrag(QPoint from, QPoint to, qint64 msPerStep)
    {
        // Events go to the deepest widget under the window point, as a real press would, with each
        // point mapped into that widget's coordinates.
        QWidget* target = window().childAt(from);
        const auto local = [&](QPoint point) { return target->mapFrom(&window(), point); };
        QTest::mousePress(target, Qt::LeftButton, {}, local(from));
        // Four moves at quarter steps, with msPerStep passing before each. For example, 250→190 at
        // 5 ms covers 60 px in 20 ms (3 px/ms), while 200 ms per step covers the same distance in
        // 800 ms.
        for (int step = 1; step <= 4; ++step) {
            clock().advance(msPerStep);
            QTest::mouseMove(target, local(from + (to - from) * step / 4));
        }
        QTest::mouseRelease(target, Qt::LeftButton, {}, local(to));
        processEvents();
    }

    // Non-owning pointers into the widget tree that setRoot hands to the window.
    ViewController* root_ = nullptr;
    ScrollView* scroll_ = nullptr;
    QPushButton* button_ = nullptr;
    QStringList events_;
    int scrolls_ = 0;
};

TEST_F(ScrollViewTest, APagingDragSettlesOnTheNearestPageOnTheClock)
{
    scroll_->setPagingEnabled(true);
    struct Case
    {
        int startPage;
        int travel;
        int expectedPage;
    };
    // The finger moves from 190 + travel/2 to 190 − travel/2, so a positive travel drags the
    // content towards later pages. Without clock time there is no speed, so the page is chosen by
    // distance against half a page (187.5 px). 150 stays on page 0, 200 reaches page 1, −200 from
    // page 1 returns to page 0, 300 on the last page stays on it, and 360 from page 1 reaches page
    // 2.
    for (const Case& c :
         {Case{0, 150, 0}, Case{0, 200, 1}, Case{1, -200, 0}, Case{2, 300, 2}, Case{1, 360, 2}}) {
        SCOPED_TRACE(testing::Message() << c.startPage << " by " << c.travel);
        // Resetting the offset puts each case on its own start page regardless of the previous
        // case.
        scroll_->setContentOffset(QPoint(c.startPage * kWidth, 0));
        events_.clear();
        drag(QPoint(190 + c.travel / 2, 500), QPoint(190 - c.travel / 2, 500));
        EXPECT_EQ(events_, QStringList({"begin", "end+decelerate"}));
        EXPECT_TRUE(scroll_->isDecelerating());
        // Settling lasts exactly kDefaultSettleMs: it is still running 1 ms before that and over
        // once the last millisecond passes.
        advance(ScrollView::kDefaultSettleMs - 1);
        EXPECT_TRUE(scroll_->isDecelerating());
        advance(1);
        EXPECT_EQ(scroll_->contentOffset(), QPoint(c.expectedPage * kWidth, 0));
        EXPECT_EQ(events_.last(), "decelerated");
        EXPECT_FALSE(scroll_->isDecelerating());
    }
}

TEST_F(ScrollViewTest, AZeroSettleDurationSettlesBeforeTheReleaseReturns)
{
    scroll_->setPagingEnabled(true);
    // With a zero duration, settling completes inside the release itself, so "decelerated" is
    // already recorded with no call to advance.
    scroll_->setSettleDurationMs(0);
    drag(QPoint(300, 500), QPoint(100, 500));
    EXPECT_EQ(scroll_->contentOffset(), QPoint(kWidth, 0));
    EXPECT_EQ(events_, QStringList({"begin", "end+decelerate", "decelerated"}));
}

TEST_F(ScrollViewTest, AQuickFlickTurnsThePageEvenWhenShort)
{
    scroll_->setPagingEnabled(true);
    // 60 px is well short of half a page, but covered in 20 ms it is fast enough to turn to page
    // 1.
    timedDrag(QPoint(250, 500), QPoint(190, 500), 5);
    advance(ScrollView::kDefaultSettleMs);
    EXPECT_EQ(scroll_->contentOffset(), QPoint(kWidth, 0));

    // The same distance at a finger's slow pace falls back.
    timedDrag(QPoint(250, 500), QPoint(190, 500), 200);
    advance(ScrollView::kDefaultSettleMs);
    EXPECT_EQ(scroll_->contentOffset(), QPoint(kWidth, 0));
}

TEST_F(ScrollViewTest, ADragStartingOnAButtonScrollsWithoutClickingIt)
{
    scroll_->setPagingEnabled(true);
    // The press starts on the button, but the 210 px horizontal move makes the scroll view take
    // it, so the button is neither clicked nor left pressed.
    drag(QPoint(250, 330), QPoint(40, 330));
    EXPECT_FALSE(events_.contains("clicked"));
    EXPECT_FALSE(button_->isDown());
    advance(ScrollView::kDefaultSettleMs);
    EXPECT_EQ(scroll_->contentOffset(), QPoint(kWidth, 0));

    scroll_->setContentOffset(QPoint());
    events_.clear();
    // With no scrolling in between, the same button still clicks on a plain tap.
    ASSERT_TRUE(tap(button_));
    EXPECT_EQ(events_, QStringList({"clicked"}));
}

TEST_F(ScrollViewTest, BounceLetsTheContentPastTheEdgeAndBringsItBack)
{
    int furthest = 0;
    QObject::connect(scroll_, &ScrollView::didScroll,
                     [&] { furthest = std::min(furthest, scroll_->contentOffset().x()); });
    // A 100 px rightwards drag at offset 0 pulls past the edge, so the content moves only 50 px,
    // to −50.
    drag(QPoint(100, 500), QPoint(200, 500));
    EXPECT_EQ(furthest, -50) << "past the edge the content moves half the finger's way";
    advance(ScrollView::kDefaultSettleMs);
    EXPECT_EQ(scroll_->contentOffset(), QPoint(0, 0));
    EXPECT_EQ(events_, QStringList({"begin", "end+decelerate", "decelerated"}));

    scroll_->setBounces(false);
    // 750 is the last page's offset (content 1125 − view 375). Dragging further left with bouncing
    // off cannot move the content, so didScroll never fires and the drag ends without
    // decelerating.
    scroll_->setContentOffset(QPoint(2 * kWidth, 0));
    events_.clear();
    scrolls_ = 0;
    drag(QPoint(200, 500), QPoint(50, 500));
    EXPECT_EQ(scroll_->contentOffset(), QPoint(2 * kWidth, 0));
    EXPECT_EQ(scrolls_, 0);
    EXPECT_EQ(events_, QStringList({"begin", "end"}));
}

TEST_F(ScrollViewTest, OnlyDragsAlongAnAxisItScrollsStartIt)
{
    // This drag goes 10 px left and 300 px down. Content as tall as the view cannot scroll
    // vertically, so nothing begins.
    drag(QPoint(200, 200), QPoint(190, 500));
    EXPECT_TRUE(events_.isEmpty());
    EXPECT_EQ(scroll_->contentOffset(), QPoint());
    // A (5, 4) move stays below the drag threshold.
    drag(QPoint(200, 200), QPoint(205, 204));
    EXPECT_TRUE(events_.isEmpty()) << "a tremble below the threshold is no drag";
}

TEST_F(ScrollViewTest, NestedScrollViewsEachTakeTheirOwnAxis)
{
    // A tall list (this fixture's pager turned vertical) holding a sideways banner at its top.
    scroll_->setContentSize(QSize(kWidth, 3 * kHeight));
    auto* banner = new ScrollView(scroll_->contentView());
    banner->setGeometry(0, 0, kWidth, 180);
    banner->setContentSize(QSize(3 * kWidth, 180));
    banner->setPagingEnabled(true);
    // A zero settle duration makes the banner land on its page as the finger lifts.
    banner->setSettleDurationMs(0);
    banner->show();
    int bannerBegins = 0;
    QObject::connect(banner, &ScrollView::willBeginDragging, [&] { ++bannerBegins; });

    // A horizontal drag inside the banner (y 90 < 180) goes to the banner, so the outer view never
    // begins.
    drag(QPoint(300, 90), QPoint(60, 90));
    EXPECT_EQ(banner->contentOffset(), QPoint(kWidth, 0));
    EXPECT_EQ(scroll_->contentOffset(), QPoint());
    EXPECT_FALSE(events_.contains("begin"));

    // A vertical drag starting inside the banner is taken by the outer view. bannerBegins stays at
    // 1 from the first drag, and the outer view moves by the full 100 px.
    drag(QPoint(200, 150), QPoint(200, 50));
    EXPECT_EQ(bannerBegins, 1);
    EXPECT_TRUE(events_.contains("begin"));
    EXPECT_EQ(scroll_->contentOffset(), QPoint(0, 100));
}

TEST_F(ScrollViewTest, AReleaseWithoutPagingGlidesOnWithinTheContent)
{
    scroll_->setContentOffset(QPoint(400, 0));
    // Because the drag takes no clock time its speed is zero. The offset moves by exactly the 200
    // px dragged (400 → 600) and the content does not glide.
    drag(QPoint(300, 500), QPoint(100, 500));
    EXPECT_EQ(events_, QStringList({"begin", "end"})) << "no speed under the manual clock: it stays";
    EXPECT_EQ(scroll_->contentOffset(), QPoint(600, 0));

    events_.clear();
    // The same 200 px over 40 ms has speed, so the content glides on and is clamped at
    // maximumContentOffset instead of running past the content.
    timedDrag(QPoint(300, 500), QPoint(100, 500), 10);
    EXPECT_EQ(events_, QStringList({"begin", "end+decelerate"}));
    advance(ScrollView::kDefaultSettleMs);
    EXPECT_EQ(scroll_->contentOffset(), scroll_->maximumContentOffset());
}

TEST_F(ScrollViewTest, ScrollRectToVisibleMovesTheLeastAndStaysInTheContent)
{
    scroll_->setContentSize(QSize(kWidth, 3 * kHeight));
    struct Case
    {
        int offset;
        QRect rect;
        int expected;
    };
    // Content is 2001 tall and the view 667. Each case works like this. A rect at 100..139 is
    // already visible, so nothing moves. A rect at 700..739 is brought up until its bottom meets
    // the view's bottom (740 − 667 = 73). A rect above the view at offset 900 is brought to the
    // top (800). A rect past the content's end is clamped at 2001 − 667 = 1334. A rect at −50 is
    // clamped at 0.
    for (const Case& c : {Case{0, QRect(0, 100, 10, 40), 0}, Case{0, QRect(0, 700, 10, 40), 740 - kHeight},
                          Case{900, QRect(0, 800, 10, 40), 800}, Case{0, QRect(0, 1990, 10, 40), 2 * kHeight},
                          Case{300, QRect(0, -50, 10, 40), 0}}) {
        SCOPED_TRACE(c.rect.y());
        scroll_->setContentOffset(QPoint(0, c.offset));
        scroll_->scrollRectToVisible(c.rect);
        EXPECT_EQ(scroll_->contentOffset(), QPoint(0, c.expected));
    }
}

TEST_F(ScrollViewTest, ProgrammaticOffsetsReportScrollsAndAnimationsTheirEnd)
{
    // A direct offset emits didScroll once but none of the drag or animation signals, and the
    // content view sits at the negated offset.
    scroll_->setContentOffset(QPoint(100, 0));
    EXPECT_EQ(scrolls_, 1);
    EXPECT_TRUE(events_.isEmpty());
    EXPECT_EQ(scroll_->contentView()->pos(), QPoint(-100, 0));

    scroll_->setContentOffset(QPoint(kWidth, 0), true);
    // Halfway through, the animated offset lies strictly between its start and end.
    advance(ScrollView::kDefaultSettleMs / 2);
    EXPECT_GT(scroll_->contentOffset().x(), 100);
    EXPECT_LT(scroll_->contentOffset().x(), kWidth);
    EXPECT_TRUE(events_.isEmpty());
    // It lands exactly on the target, and only the animation's end is reported, not "decelerated".
    advance(ScrollView::kDefaultSettleMs / 2);
    EXPECT_EQ(scroll_->contentOffset(), QPoint(kWidth, 0));
    EXPECT_EQ(events_, QStringList({"animated"}));
}

TEST_F(ScrollViewTest, IndicatorsShowOnlyWhileTheContentMoves)
{
    scroll_->setPagingEnabled(true);
    bool shownWhileDragging = false;
    QObject::connect(scroll_, &ScrollView::didScroll, [&] {
        // Latches true if any scroll during the drag saw the indicators shown.
        shownWhileDragging = shownWhileDragging || scroll_->isShowingScrollIndicators();
    });
    drag(QPoint(300, 500), QPoint(100, 500));
    EXPECT_TRUE(shownWhileDragging);
    advance(ScrollView::kDefaultSettleMs);
    EXPECT_FALSE(scroll_->isShowingScrollIndicators());

    // With the only indicator on this horizontal axis turned off, none shows during a horizontal
    // drag.
    scroll_->setShowsHorizontalScrollIndicator(false);
    shownWhileDragging = false;
    drag(QPoint(300, 500), QPoint(100, 500));
    EXPECT_FALSE(shownWhileDragging);
}

// On an opaque background the content that stays in view moves as pixels: only what comes into view
// is drawn, with a bar floating over the content and while a finger drags it with its indicator
// showing.
TEST_F(ScrollViewTest, AnOpaqueScrollDrawsOnlyWhatComesIntoView)
{
    // Below the status bar, which lies over the window's top.
    constexpr int kTop = 64;
    // The scroll view now starts at y 64 and is 603 px tall. A white background makes it opaque.
    scroll_->setGeometry(0, kTop, kWidth, kHeight - kTop);
    scroll_->setBackgroundColor(Qt::white);
    auto* tile = new RedSquare(scroll_->contentView());
    tile->setGeometry(100, 100, 100, 100);
    tile->show();
    auto* bar = new BlueBar(root_->view());
    bar->resize(kWidth, 40);
    // The bar is placed at the scroll view's top, over the content.
    scroll_->floatOverContent(bar, QPoint(0, 0));
    processEvents();
    // The tile's left edge at x; the bar in its place at the top.
    const auto expectShown = [&](int x) {
        // Reads back what the screen shows of the window, so pixels shifted without a repaint are
        // what gets checked. The tile spans content x 100..199, and the test checks red just
        // inside its left edge, white past its right edge, white near the window's right edge, and
        // blue bar at the top.
        const QImage shown = window().screen()->grabWindow(window().winId()).toImage();
        EXPECT_EQ(shown.pixelColor(x + 5, kTop + 150), QColor(Qt::red));
        EXPECT_EQ(shown.pixelColor(x + 105, kTop + 150), QColor(Qt::white));
        EXPECT_EQ(shown.pixelColor(kWidth - 10, kTop + 150), QColor(Qt::white));
        EXPECT_EQ(shown.pixelColor(x + 5, kTop + 20), QColor(Qt::blue));
    };

    {
        SCOPED_TRACE("offset set");
        // Only paints made after the recorder exists are counted, and the tile is expected not to
        // be repainted.
        const PaintRecorder painted;
        scroll_->setContentOffset(QPoint(30, 0));
        processEvents();
        EXPECT_EQ(painted.count<RedSquare>(), 0);
        // Offset 30 puts the tile's left edge at 100 − 30 = 70.
        expectShown(70);
    }
    {
        SCOPED_TRACE("a finger");
        scroll_->setContentOffset(QPoint(0, 0));
        const QPoint from(300, kTop + 400);
        QWidget* target = window().childAt(from);
        const auto local = [&](QPoint point) { return target->mapFrom(&window(), point); };
        QTest::mousePress(target, Qt::LeftButton, {}, local(from));
        // This first 20 px move crosses the drag threshold and shows the indicator before
        // recording starts, so only the next move is counted.
        QTest::mouseMove(target, local(from - QPoint(20, 0)));
        processEvents();
        ASSERT_TRUE(scroll_->isShowingScrollIndicators());
        const PaintRecorder painted;
        QTest::mouseMove(target, local(from - QPoint(50, 0)));
        processEvents();
        EXPECT_EQ(painted.count<RedSquare>(), 0);
        // The finger has moved 50 px in total, so the tile's edge is at 100 − 50 = 50.
        expectShown(50);
        QTest::mouseRelease(target, Qt::LeftButton, {}, local(from - QPoint(50, 0)));
    }
}

TEST_F(ScrollViewTest, TheWheelScrollsUntilAnEdgeThenPassesOn)
{
    // A content twice the view's height lets the wheel scroll vertically.
    scroll_->setContentSize(QSize(kWidth, 2 * kHeight));
    const auto turn = [&](int angle) {
        QWheelEvent wheel(QPointF(100, 100), window().mapToGlobal(QPointF(100, 100)), {}, QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(scroll_, &wheel);
        return wheel.isAccepted();
    };
    // One notch down (angle −120) scrolls 40 px.
    EXPECT_TRUE(turn(-120));
    EXPECT_EQ(scroll_->contentOffset(), QPoint(0, 40));
    EXPECT_TRUE(turn(120));
    EXPECT_EQ(scroll_->contentOffset(), QPoint(0, 0));
    // Already at the top, a further notch up is not accepted, which leaves it for the widgets
    // above to handle.
    EXPECT_FALSE(turn(120));
}

TEST_F(ScrollViewTest, AFingerStopsTheSettlingContentAndLiftingLetsItSettleAgain)
{
    scroll_->setPagingEnabled(true);
    // A 200 px paging drag sets the content settling towards page 1.
    drag(QPoint(300, 500), QPoint(100, 500));
    advance(ScrollView::kDefaultSettleMs / 3);
    QWidget* page = window().childAt(QPoint(20, 100));
    // A press a third of the way through the settle stops the content where it is. The press lands
    // on whatever widget is under (20, 100), presumably a page.
    QTest::mousePress(page, Qt::LeftButton, {}, page->mapFrom(&window(), QPoint(20, 100)));
    const QPoint stopped = scroll_->contentOffset();
    advance(ScrollView::kDefaultSettleMs);
    EXPECT_EQ(scroll_->contentOffset(), stopped);
    EXPECT_FALSE(events_.contains("decelerated"));

    // Lifting the finger starts the settle again, and it finishes on page 1.
    QTest::mouseRelease(page, Qt::LeftButton, {}, page->mapFrom(&window(), QPoint(20, 100)));
    advance(ScrollView::kDefaultSettleMs);
    EXPECT_EQ(scroll_->contentOffset(), QPoint(kWidth, 0));
    EXPECT_EQ(events_.last(), "decelerated");
}
