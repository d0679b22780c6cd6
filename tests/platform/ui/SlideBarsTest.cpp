#include "SlidingUiTest.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SlideTransition.h"
#include "platform/ui/Window.h"

#include <QPixmap>

namespace {
constexpr int kWidth = 375;
constexpr qint64 kFrameMs = 16;
// Heights in the bar's strip, below the status bar: its background above the items, and the items'.
constexpr int kBackgroundY = 25;
constexpr int kItemY = 42;
// The shadow darkens this much of the screen below beside the covering screen's edge.
constexpr int kShadow = 14;

// The kinds of bar the app's screens show.
enum class Bar { Hidden, ClearOverContent, Coloured, White };

const QColor kBarColour(0, 160, 0);
// What a screen leaves the bar as it goes; no screen shows it.
const QColor kTidied(230, 230, 0);

const char* nameOf(Bar bar)
{
    switch (bar) {
    case Bar::Hidden:
        return "hidden";
    case Bar::ClearOverContent:
        return "clear over content";
    case Bar::Coloured:
        return "coloured";
    case Bar::White:
        return "white";
    }
    return "";
}

QWidget* marker(const QColor& colour, QSize size)
{
    auto* box = new QWidget;
    box->resize(size);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colour);
    box->setPalette(palette);
    box->setAutoFillBackground(true);
    return box;
}

// A screen with its own bar, as the app's screens have: it lays itself out as its kind wants, sets the
// bar's look on each appearance, and shows a left item and a title view in its own marker colour.
class BarScreen : public ViewController
{
public:
    BarScreen(Bar bar, QColor content, QColor marker) : bar_(bar), content_(content), marker_(marker)
    {
        setPrefersNavigationBarHidden(bar == Bar::Hidden);
        setExtendsUnderNavigationBar(bar == Bar::ClearOverContent);
    }

    Bar bar() const { return bar_; }
    // What the strip shows of this screen, at the background's height and at the items'.
    QColor background() const
    {
        return bar_ == Bar::Coloured ? kBarColour : bar_ == Bar::White ? QColor(Qt::white) : content_;
    }
    QColor items() const { return bar_ == Bar::Hidden ? content_ : marker_; }
    // How far down the screen's view starts.
    int top() const { return bar_ == Bar::Hidden || bar_ == Bar::ClearOverContent ? 0 : 64; }

protected:
    void viewDidLoad() override
    {
        QPalette palette = view()->palette();
        palette.setColor(QPalette::Window, content_);
        view()->setPalette(palette);
        navigationItem()->setLeftBarButtonItem(marker(marker_, {20, 20}));
        navigationItem()->setTitleView(marker(marker_, {40, 20}));
    }

    void viewWillAppear(bool) override
    {
        NavigationBar* bar = navigationController()->navigationBar();
        QPixmap clear(1, 1);
        clear.fill(Qt::transparent);
        bar->setTranslucent(false);
        bar->setShadowHidden(true);
        bar->setBackgroundImage(bar_ == Bar::ClearOverContent ? clear : QPixmap());
        bar->setBarTintColor(bar_ == Bar::Coloured ? kBarColour : QColor(Qt::white));
    }

    // As the app's screens do, it tidies the bar as it goes, at the start of the slide and at its end.
    void viewWillDisappear(bool) override
    {
        navigationController()->navigationBar()->setBarTintColor(kTidied);
    }

    void viewDidDisappear(bool) override
    {
        NavigationBar* bar = navigationController()->navigationBar();
        bar->setBackgroundImage(QPixmap());
        bar->setBarTintColor(kTidied);
    }

private:
    Bar bar_;
    QColor content_;
    QColor marker_;
};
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
    const QList<Bar> kinds{Bar::Hidden, Bar::ClearOverContent, Bar::Coloured, Bar::White};
    for (const Bar below : kinds) {
        for (const Bar above : kinds) {
            SCOPED_TRACE(std::string(nameOf(above)) + " over " + nameOf(below));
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
        EXPECT_EQ(frame.pixelColor(100, kBackgroundY), kBarColour) << "the stack beneath";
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
    b->navigationItem()->setTitleView(marker(retitled, {40, 20}));
    const int edge = xOf(b);
    ASSERT_GT(edge, 60);
    EXPECT_EQ(window().grabScreenshot().pixelColor(edge + kWidth / 2, kItemY), retitled);
    slideToTheEnd();
    EXPECT_EQ(window().grabScreenshot().pixelColor(kWidth / 2, kItemY), retitled);
}
