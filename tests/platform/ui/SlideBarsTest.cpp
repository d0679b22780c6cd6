#include "SlidingUiTest.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SlideTransition.h"
#include "platform/ui/Window.h"
#include "support/BarScreen.h"

#include <QPixmap>

namespace {
constexpr int kWidth = 375;
constexpr qint64 kFrameMs = 16;
// Heights in the bar's strip, below the status bar: its background above the items, and the items'.
constexpr int kBackgroundY = 25;
constexpr int kItemY = 42;
// The shadow darkens this much of the screen below beside the covering screen's edge.
constexpr int kShadow = 14;

using Bar = BarScreen::Bar;
} // namespace

// Every pair of the bar kinds, one screen over the other, slid every way a user slides them: each screen
// shows its own bar (or none) in its own strip while they move, whatever the other shows.
class SlideBarsTest : public SlidingUiTest
{
protected:
    void showStack(Bar below)
    {
        auto root = std::make_unique<BarScreen>(below, QColor(220, 0, 0), QColor(120, 0, 120));
        a = root.get();
        nav = setRoot(std::make_unique<NavigationController>(std::move(root)));
    }

    BarScreen* push(Bar above, bool animated)
    {
        auto screen = std::make_unique<BarScreen>(above, QColor(0, 0, 220), QColor(0, 120, 120));
        BarScreen* pushed = screen.get();
        nav->pushViewController(std::move(screen), animated);
        return pushed;
    }

    int xOf(ViewController* screen) { return screen->view()->mapTo(&window(), QPoint()).x(); }

    void advanceUntil(const std::function<bool()>& reached)
    {
        for (qint64 ms = 0; ms < SlideTransition::kDurationMs && !reached(); ms += kFrameMs)
            advance(kFrameMs);
    }

    // Left of the front screen's edge the back screen's strip, right of it the front one's, each laid
    // out as it prefers.
    void expectEachWithItsOwnBar(BarScreen* back, BarScreen* front)
    {
        const int edge = xOf(front);
        const int backX = xOf(back);
        ASSERT_GT(edge, 100);
        ASSERT_LT(edge, kWidth - 100);
        ASSERT_LT(backX + kWidth / 2, edge - kShadow) << "the back screen's title is in sight";
        const QImage frame = window().grabScreenshot();
        EXPECT_EQ(frame.pixelColor((edge - kShadow) / 2, kBackgroundY), back->background()) << "back";
        EXPECT_EQ(frame.pixelColor(backX + kWidth / 2, kItemY), back->items()) << "back's title";
        EXPECT_EQ(frame.pixelColor(edge + 30, kBackgroundY), front->background()) << "front";
        EXPECT_EQ(frame.pixelColor(edge + 26, kItemY), front->items()) << "front's left item";
        EXPECT_EQ(back->view()->mapTo(&window(), QPoint()).y(), back->top());
        EXPECT_EQ(front->view()->mapTo(&window(), QPoint()).y(), front->top());
    }

    // At rest, the top screen's bar across the whole width.
    void expectAtRest(BarScreen* top)
    {
        const QImage frame = window().grabScreenshot();
        EXPECT_EQ(frame.pixelColor(kWidth - 60, kBackgroundY), top->background()) << "at rest";
        EXPECT_EQ(frame.pixelColor(kWidth / 2, kItemY), top->items()) << "the title at rest";
        EXPECT_EQ(nav->navigationBar()->isVisible(), top->bar() != Bar::Hidden);
    }

    void slideToTheEnd() { advance(SlideTransition::kDurationMs); }

    NavigationController* nav = nullptr;
    BarScreen* a = nullptr;
};

TEST_F(SlideBarsTest, EachScreenCarriesItsOwnBarThroughEverySlide)
{
    for (const Bar below : BarScreen::kKinds) {
        for (const Bar above : BarScreen::kKinds) {
            SCOPED_TRACE(std::string(BarScreen::nameOf(above)) + " over " + BarScreen::nameOf(below));
            showStack(below);
            BarScreen* b = push(above, true);
            {
                SCOPED_TRACE("push");
                advanceUntil([&] { return xOf(b) < kWidth / 2; });
                expectEachWithItsOwnBar(a, b);
                slideToTheEnd();
                expectAtRest(b);
            }
            {
                SCOPED_TRACE("the finger holds, then flicks back");
                nav->beginInteractivePop();
                nav->updateInteractivePop(190);
                expectEachWithItsOwnBar(a, b);
                nav->endInteractivePop(190, -800);
                advance(kFrameMs);
                expectEachWithItsOwnBar(a, b);
                slideToTheEnd();
                expectAtRest(b);
            }
            {
                SCOPED_TRACE("the finger lets go past half");
                nav->beginInteractivePop();
                nav->updateInteractivePop(200);
                nav->endInteractivePop(200, 0);
                advance(kFrameMs);
                expectEachWithItsOwnBar(a, b);
                slideToTheEnd();
                expectAtRest(a);
            }
            {
                SCOPED_TRACE("pop by the back button");
                b = push(above, false);
                nav->popViewController(true);
                advanceUntil([&] { return xOf(b) > kWidth / 2; });
                expectEachWithItsOwnBar(a, b);
                slideToTheEnd();
                expectAtRest(a);
            }
        }
    }
}

// A stack that slides away whole, under a presentation or presented and dismissed, keeps its bar as it
// showed, whatever its top screen does to the bar as it goes.
TEST_F(SlideBarsTest, AStackKeepsItsBarWhileItSlidesAwayWhole)
{
    showStack(Bar::Coloured);
    auto presentedScreen = std::make_unique<BarScreen>(Bar::White, QColor(0, 0, 220), QColor(0, 120, 120));
    BarScreen* b = presentedScreen.get();
    auto presented = std::make_unique<NavigationController>(std::move(presentedScreen));
    QWidget* rising = presented->view();
    const auto expectBoth = [&] {
        const int top = rising->mapTo(&window(), QPoint()).y();
        ASSERT_GT(top, 100);
        ASSERT_LT(top, 500);
        const QImage frame = window().grabScreenshot();
        EXPECT_EQ(frame.pixelColor(100, kBackgroundY), BarScreen::kBarColour) << "the stack beneath";
        EXPECT_EQ(frame.pixelColor(kWidth / 2, kItemY), a->items()) << "the title beneath";
        EXPECT_EQ(frame.pixelColor(100, top + kBackgroundY), QColor(Qt::white)) << "the presented stack";
        EXPECT_EQ(frame.pixelColor(kWidth / 2, top + kItemY), b->items()) << "the presented title";
    };

    nav->presentViewController(std::move(presented), true);
    {
        SCOPED_TRACE("present");
        advanceUntil([&] { return rising->mapTo(&window(), QPoint()).y() < 400; });
        expectBoth();
    }
    slideToTheEnd();
    nav->dismissViewController(true);
    {
        SCOPED_TRACE("dismiss");
        advanceUntil([&] { return rising->mapTo(&window(), QPoint()).y() > 250; });
        expectBoth();
    }
    slideToTheEnd();
    expectAtRest(a);
}

// A title a reply sets while the screen slides in shows at once in the bar it carries.
TEST_F(SlideBarsTest, WhatAScreenChangesOfItsBarMidSlideRidesWithIt)
{
    showStack(Bar::Coloured);
    BarScreen* b = push(Bar::White, true);
    advanceUntil([&] { return xOf(b) < kWidth / 2 - 40; });
    const QColor retitled(250, 120, 0);
    b->navigationItem()->setTitleView(BarScreen::marker(retitled, {40, 20}));
    const int edge = xOf(b);
    ASSERT_GT(edge, 60);
    EXPECT_EQ(window().grabScreenshot().pixelColor(edge + kWidth / 2, kItemY), retitled);
    slideToTheEnd();
    EXPECT_EQ(window().grabScreenshot().pixelColor(kWidth / 2, kItemY), retitled);
}

// What changes of the bar of the screen below while the other slides over it (its list scrolled under
// it, a reply) shows at once beside the other.
TEST_F(SlideBarsTest, WhatTheScreenBelowChangesOfItsBarMidSlideShowsBesideTheOther)
{
    showStack(Bar::Coloured);
    BarScreen* b = push(Bar::White, true);
    advanceUntil([&] { return xOf(b) < kWidth / 2 + 40; });
    const QColor recoloured(0, 90, 200);
    nav->navigationBarOf(a)->setBarTintColor(recoloured);
    const int edge = xOf(b);
    ASSERT_LT(edge, kWidth - 100);
    const QImage frame = window().grabScreenshot();
    EXPECT_EQ(frame.pixelColor((edge - kShadow) / 2, kBackgroundY), recoloured);
    EXPECT_EQ(frame.pixelColor(edge + 30, kBackgroundY), QColor(Qt::white)) << "the bar above keeps its own";
}

// A screen covered by another may change its bar meanwhile (a reply sets its title or its colour): the
// finger that brings it back in sight shows it as it is now, whatever the kinds of the two bars.
TEST_F(SlideBarsTest, ACoveredScreenShowsItsBarAsItIsNowBesideTheFinger)
{
    const QColor retitled(250, 120, 0);
    const QColor recoloured(0, 90, 200);
    for (const Bar above : BarScreen::kKinds) {
        SCOPED_TRACE(BarScreen::nameOf(above));
        showStack(Bar::Coloured);
        BarScreen* b = push(above, true);
        slideToTheEnd();
        a->navigationItem()->setTitleView(BarScreen::marker(retitled, {40, 20}));
        nav->navigationBarOf(a)->setBarTintColor(recoloured);
        expectAtRest(b);

        nav->beginInteractivePop();
        nav->updateInteractivePop(190);
        const int edge = xOf(b);
        const QImage frame = window().grabScreenshot();
        EXPECT_EQ(frame.pixelColor((edge - kShadow) / 2, kBackgroundY), recoloured) << "the colour";
        EXPECT_EQ(frame.pixelColor(xOf(a) + kWidth / 2, kItemY), retitled) << "the title";
        EXPECT_EQ(frame.pixelColor(edge + 30, kBackgroundY), b->background()) << "the bar above";
        nav->endInteractivePop(190, 0);
        slideToTheEnd();
        EXPECT_EQ(window().grabScreenshot().pixelColor(kWidth / 2, kItemY), retitled) << "back on top";
    }
}
