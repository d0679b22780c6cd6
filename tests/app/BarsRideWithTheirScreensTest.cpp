#include "SlidingSandboxTest.h"
#include "account/MineJumpTable.h"
#include "account/MineViewController.h"
#include "app/XYTabBarViewController.h"
#include "catalogue/HomeViewController.h"
#include "catalogue/MenuModel.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SlideTransition.h"
#include "platform/ui/Window.h"
#include "service/LoginToken.h"
#include "support/BarScreen.h"

#include <QLabel>
#include <algorithm>
#include <functional>
#include <span>

namespace {
constexpr qint64 kFrameMs = 16;
// The rows of the bar's strip below the status bar: its background above the items, the items'
// middle, and its lower edge.
constexpr int kBackgroundRows[] = {24, 60};
constexpr int kAllRows[] = {24, 42, 60};
// How far a channel may differ before a pixel counts as different.
constexpr int kBlending = 48;
// The shadow darkens this much of the screen below beside the covering screen's edge.
constexpr int kShadow = 14;
// How far the user pulls 我的's list up: its bar turns solid accent.
constexpr int kPulledUp = 150;

bool isMineFilledIn(ViewController* root)
{
    const QLabel* name = qobject_cast<MineViewController*>(root)->userName();
    return name && name->text() == QStringLiteral("省钱达人");
}

void pullMineUp(ViewController* root)
{
    qobject_cast<MineViewController*>(root)->xy_TableView()->setContentOffset(QPoint(0, kPulledUp));
}

// A screen the test opens over another, and how it is opened.
struct Road
{
    const char* name;
    int tab;
    bool loggedIn;
    // Whether the screen below shows what it shows once its replies are in.
    std::function<bool(ViewController* root)> ready;
    std::function<void(ViewController* root)> open;
    // What the user does on the screen below before opening the other.
    std::function<void(ViewController* root)> before = {};
};
} // namespace

// The app's own screens against the sandbox, slid with the slides on: mid-slide, each screen's strip of
// the bar shows, at its own place, what that screen shows there at rest, whatever the other shows.
class BarsRideWithTheirScreensTest : public SlidingSandboxTest
{
protected:
    int xOf(ViewController* screen) { return screen->view()->mapTo(&window(), QPoint()).x(); }

    // Replies handled and every animation at its end.
    void settle()
    {
        for (int turn = 0; turn < 20; ++turn) {
            processEvents();
            advance(100);
        }
    }

    void advanceUntil(const std::function<bool()>& reached)
    {
        for (qint64 ms = 0; ms < SlideTransition::kDurationMs && !reached(); ms += kFrameMs)
            advance(kFrameMs);
    }

    // The window's strip from `from` to `to` against the screen's strip at rest, the screen lying at x.
    // White text over a clear bar blends its edges a little otherwise over the content beneath that
    // slides with it: a pixel differs when a channel differs by more than that.
    static void expectStrip(const QImage& frame, const QImage& atRest, int x, int from, int to,
                            std::span<const int> rows, const char* who)
    {
        const auto differ = [](const QColor& a, const QColor& b) {
            return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                             std::abs(a.blue() - b.blue())}) > kBlending;
        };
        for (const int y : rows) {
            int differing = 0;
            for (int column = std::max(from, 0); column < to; ++column)
                differing += differ(frame.pixelColor(column, y), atRest.pixelColor(column - x, y));
            EXPECT_EQ(differing, 0) << who << "'s strip at y " << y;
        }
    }

    // A frame of the slide against the two screens at rest: the screen below lies at backX, the one above
    // from its edge on.
    void expectEachAsAtRest(const QImage& frame, int backX, int edge, std::span<const int> frontRows)
    {
        ASSERT_GT(edge, 60);
        ASSERT_LT(edge, frame.width() - 60);
        expectStrip(frame, backAtRest, backX, 0, edge - kShadow, kAllRows, "the screen below");
        expectStrip(frame, frontAtRest, edge, edge, frame.width(), frontRows, "the screen above");
    }

    void expectEachAsAtRest(ViewController* back, ViewController* front)
    {
        expectEachAsAtRest(window().grabScreenshot(), xOf(back), xOf(front), kAllRows);
    }

    // A new shell on the tab, its first screen filled in, the user's doing done, and at rest.
    NavigationController* showTab(const Road& road)
    {
        if (road.loggedIn)
            UserDefaults::standardUserDefaults().setObject(token, LoginToken::key());
        else
            UserDefaults::standardUserDefaults().removeObjectForKey(LoginToken::key());
        auto* shell = setRoot(XYTabBarViewController::mainViewController());
        shell->setSelectedIndex(road.tab);
        auto* stack = qobject_cast<NavigationController*>(shell->selectedViewController());
        ViewController* root = stack->topViewController();
        if (!waitFor([&] { return road.ready(root); }))
            return nullptr;
        if (road.before)
            road.before(root);
        settle();
        backAtRest = window().grabScreenshot();
        return stack;
    }

    // Opens a screen over the stack's first one at rest, holds it with the finger and flicks it back,
    // then goes back each way. A screen sliding in may fill its items in as its replies come,
    // so only the rows of its bar's background are held to how it rests then (`frontRowsAtPush`).
    void slideEachWay(NavigationController* stack, const std::function<void()>& open,
                      std::span<const int> frontRowsAtPush)
    {
        ViewController* root = stack->topViewController();
        open();
        ViewController* above = stack->topViewController();
        ASSERT_NE(above, root);
        advanceUntil([&] { return xOf(above) < window().width() / 2; });
        const QImage midPush = window().grabScreenshot();
        const int pushBackX = xOf(root);
        const int pushEdge = xOf(above);
        settle();
        frontAtRest = window().grabScreenshot();
        {
            SCOPED_TRACE("push");
            expectEachAsAtRest(midPush, pushBackX, pushEdge, frontRowsAtPush);
        }
        {
            SCOPED_TRACE("the finger holds");
            stack->beginInteractivePop();
            stack->updateInteractivePop(150);
            expectEachAsAtRest(root, above);
            stack->endInteractivePop(150, -800);
            settle();
        }
        popEachWay(stack, root, open);
    }

    // Back by the finger let go past half, then by the back button, each checked at its first frames:
    // the screen below comes back with its bar as it left it.
    void popEachWay(NavigationController* stack, ViewController* root, const std::function<void()>& open)
    {
        ViewController* above = stack->topViewController();
        const int pastHalf = window().width() / 2 + 40;
        {
            SCOPED_TRACE("the finger lets go past half");
            stack->beginInteractivePop();
            stack->updateInteractivePop(pastHalf);
            stack->endInteractivePop(pastHalf, 0);
            advance(kFrameMs);
            expectEachAsAtRest(root, above);
            settle();
        }
        open();
        above = stack->topViewController();
        settle();
        {
            SCOPED_TRACE("pop by the back button");
            stack->popViewController(true);
            advanceUntil([&] { return xOf(above) > 60; });
            expectEachAsAtRest(root, above);
            settle();
        }
    }

    QString token;
    QImage backAtRest;
    QImage frontAtRest;
};

TEST_F(BarsRideWithTheirScreensTest, EachScreenShowsItsOwnBarBesideTheOther)
{
    const auto homeFilledIn = [](ViewController* root) {
        return !qobject_cast<HomeViewController*>(root)->menuModelArray().isEmpty();
    };
    const auto tapMenu = [](const QString& name) {
        return [name](ViewController* root) {
            auto* home = qobject_cast<HomeViewController*>(root);
            const QList<MenuModel>& menu = home->menuModelArray();
            const auto entry =
                std::find_if(menu.cbegin(), menu.cend(), [&](const MenuModel& m) { return m.name == name; });
            home->OnTapMenuView(static_cast<int>(entry - menu.cbegin()));
        };
    };
    const auto tapSetting = [](ViewController* root) {
        qobject_cast<MineViewController*>(root)->rightBtnClick(MineJumpTable::kSettingTag);
    };
    const auto tapGrid = [](int tag) {
        return [tag](ViewController* root) { qobject_cast<MineViewController*>(root)->OnClickBtn(tag); };
    };
    const QList<Road> roads{
        {"首页 → 限时秒杀", 0, false, homeFilledIn, tapMenu(QStringLiteral("限时秒杀"))},
        // The trade page comes over a page of its own that is never seen.
        {"首页 → 新手教程", 0, false, homeFilledIn, tapMenu(QStringLiteral("新手教程"))},
        {"我的 → 设置", 4, true, isMineFilledIn, tapSetting},
        {"我的 → 分销中心", 4, true, isMineFilledIn, tapGrid(MineJumpTable::kDisCenter)},
        // Pulled up, 我的's bar is solid accent, with an overlay of its own.
        {"我的 pulled up → 设置", 4, true, isMineFilledIn, tapSetting, pullMineUp},
        {"我的 pulled up → 分销中心", 4, true, isMineFilledIn, tapGrid(MineJumpTable::kDisCenter),
         pullMineUp},
        {"我的 pulled up → 收支明细", 4, true, isMineFilledIn, tapGrid(MineJumpTable::kBalance), pullMineUp},
    };
    token = logIn(QStringLiteral("13800138000"), QStringLiteral("123456"));
    ASSERT_FALSE(token.isEmpty());
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        NavigationController* stack = showTab(road);
        ASSERT_NE(stack, nullptr);
        ViewController* root = stack->topViewController();
        slideEachWay(
            stack, [&] { road.open(root); }, kBackgroundRows);
    }
}

// 我的 pulled up, its bar solid accent, with every kind of bar a screen shows over it.
TEST_F(BarsRideWithTheirScreensTest, APulledUpMineAndEachKindOfBarEachShowTheirOwn)
{
    token = logIn(QStringLiteral("13800138000"), QStringLiteral("123456"));
    ASSERT_FALSE(token.isEmpty());
    NavigationController* stack = showTab({"我的 pulled up", 4, true, isMineFilledIn, {}, pullMineUp});
    ASSERT_NE(stack, nullptr);
    for (const BarScreen::Bar kind : BarScreen::kKinds) {
        SCOPED_TRACE(BarScreen::nameOf(kind));
        slideEachWay(
            stack,
            [&] {
                auto screen = std::make_unique<BarScreen>(kind, QColor(0, 0, 220), QColor(0, 120, 120));
                screen->setHidesBottomBarWhenPushed(true);
                stack->pushViewController(std::move(screen), true);
            },
            kAllRows);
    }
}
