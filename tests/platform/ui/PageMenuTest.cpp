/*
 * Tests PageMenu, which shows one child view controller at a time under a strip of title buttons.
 * The tests cover how titles come from the children, which child loads and hears lifecycle events,
 * where pages sit, the selection indicator and title widths. They also check how a drag is split
 * between scrolling a page's list and paging sideways. menuWith builds a menu of
 * RecordingController pages. PageMenuDragTest builds one with three ListPage children holding
 * scrollable rows, and offers press, move and release helpers in window coordinates for drags made
 * step by step.
 */
#include "platform/ui/PageMenu.h"

#include "RecordingController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SwipeRecognizer.h"
#include "support/UiTest.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

class PageMenuTest : public UiTest
{
protected:
    PageMenu* menuWith(const QStringList& titles)
    {
        auto menu = std::make_unique<PageMenu>();
        // A 35-point title strip, a red indicator, and pages that start below the strip; all are
        // set before any child is added or the menu is shown.
        menu->setMenuHeight(35);
        menu->setSelectionIndicatorColor(Qt::red);
        menu->setFullScreen(false);
        for (const QString& title : titles) {
            auto page = std::make_unique<RecordingController>(title, journal);
            page->setTitle(title);
            menu->addChildViewController(std::move(page));
        }
        // setRoot shows the menu in the window and returns it as a raw pointer while the window
        // owns it.
        return setRoot(std::move(menu));
    }
    QStringList shownTitles(PageMenu* menu) const
    {
        QStringList titles;
        // Title texts in button order, for comparison with the children's titles.
        for (Button* button : menu->titleButtons())
            titles << button->text();
        return titles;
    }
    // Every page appends to this one shared journal.
    Journal journal = std::make_shared<QStringList>();
};

TEST_F(PageMenuTest, TitlesComeFromTheChildrenAndOnlyTheChosenPageLoads)
{
    PageMenu* menu = menuWith({QStringLiteral("女装"), QStringLiteral("男装"), QStringLiteral("母婴")});
    EXPECT_EQ(shownTitles(menu),
              (QStringList{QStringLiteral("女装"), QStringLiteral("男装"), QStringLiteral("母婴")}));
    EXPECT_EQ(menu->selectedIndex(), 0);
    // Only the first child loads and appears when the menu is shown.
    EXPECT_EQ(*journal, (QStringList{QStringLiteral("女装:didLoad"), QStringLiteral("女装:willAppear"),
                                     QStringLiteral("女装:didAppear")}));

    journal->clear();
    ASSERT_TRUE(tapButton(QStringLiteral("母婴")));
    EXPECT_EQ(menu->selectedIndex(), 2);
    // Tapping the third title loads it and swaps it in, with the same interleaved order a
    // navigation push uses. The second child is never loaded.
    EXPECT_EQ(*journal, (QStringList{QStringLiteral("母婴:didLoad"), QStringLiteral("女装:willDisappear"),
                                     QStringLiteral("母婴:willAppear"), QStringLiteral("女装:didDisappear"),
                                     QStringLiteral("母婴:didAppear")}));
    EXPECT_FALSE(menu->childViewControllers().at(1)->isViewLoaded());
    // The selected title takes the indicator colour set in menuWith.
    EXPECT_EQ(menu->titleButtons().at(2)->titleColor(), QColor(Qt::red));
}

TEST_F(PageMenuTest, WithFullScreenOffPagesStartUnderTheTitleBar)
{
    PageMenu* menu = menuWith({QStringLiteral("一"), QStringLiteral("二")});
    auto* bar = menu->view()->findChild<ScrollView*>(PageMenu::kTitleBarName);
    ASSERT_NE(bar, nullptr);
    // The strip spans the top 35 points and the selected page fills the rest: the view's rectangle
    // less 35 at the top.
    EXPECT_EQ(bar->geometry(), QRect(0, 0, menu->view()->width(), 35));
    QWidget* page = menu->selectedViewController()->view();
    EXPECT_EQ(QRect(page->mapTo(menu->view(), QPoint(0, 0)), page->size()),
              menu->view()->rect().adjusted(0, 35, 0, 0));
}

TEST_F(PageMenuTest, RefreshDisplayRebuildsFromLaterChildrenAndChoosesThePage)
{
    // With no children there are no title buttons and no selection; children added later appear
    // only once refreshDisplay runs.
    PageMenu* menu = menuWith({});
    EXPECT_TRUE(menu->titleButtons().isEmpty());
    EXPECT_EQ(menu->selectedViewController(), nullptr);
    for (const char* title : {"甲", "乙", "丙"}) {
        auto page = std::make_unique<RecordingController>(QString::fromUtf8(title), journal);
        page->setTitle(QString::fromUtf8(title));
        menu->addChildViewController(std::move(page));
    }
    struct Case
    {
        int index;
        int chosen;
    };
    // Out-of-range indices, 7 and -1, both fall back to the first page.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{7, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.index);
        menu->refreshDisplay(c.index);
        EXPECT_EQ(shownTitles(menu).size(), 3);
        EXPECT_EQ(menu->selectedIndex(), c.chosen);
        EXPECT_TRUE(menu->selectedViewController()->view()->isVisible());
    }
}

TEST_F(PageMenuTest, TheIndicatorUnderlinesTheFirstTitleOfPagesAddedBeforeTheMenuShows)
{
    PageMenu* menu = menuWith({QStringLiteral("全部"), QStringLiteral("待付款")});
    auto* bar = menu->view()->findChild<ScrollView*>(PageMenu::kTitleBarName);
    ASSERT_NE(bar, nullptr);
    QWidget* indicator = nullptr;
    // Among the strip content's direct children, the indicator is the one that is neither a title
    // Button nor hidden.
    for (QWidget* child : bar->contentView()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The scroll view's own indicators wait hidden.
        if (!qobject_cast<Button*>(child) && !child->isHidden())
            indicator = child;
    }
    ASSERT_NE(indicator, nullptr);
    const QRect title = menu->titleButtons().at(0)->geometry();
    // The indicator is 2 points tall at y 33 = 35 - 2, spanning exactly the first title's x and
    // width.
    EXPECT_EQ(indicator->geometry(), QRect(title.x(), 33, title.width(), 2));
}

// Titles that fit share the width edge to edge, whatever their lengths round to: the strip does not
// scroll, so a drag on it is nobody's but the swipe back's. Titles that do not fit keep their widths.
TEST_F(PageMenuTest, TitlesThatFitShareTheWidthExactlyAndTheStripStaysStill)
{
    struct Case
    {
        QStringList titles;
        int fontSize;
        bool fit;
    };
    // The first four title sets fit across the width at their font size; ten titles at 14 points
    // do not.
    const QList<Case> cases{
        {{QStringLiteral("全部"), QStringLiteral("未结算(0)"), QStringLiteral("已结算(0)")}, 16, true},
        {{QStringLiteral("全部"), QStringLiteral("未结算(3)"), QStringLiteral("已结算(12)")}, 16, true},
        {{QStringLiteral("全部"), QStringLiteral("未结算(12)"), QStringLiteral("已结算(7)")}, 15, true},
        {{QStringLiteral("全部"), QStringLiteral("待付款"), QStringLiteral("已付款"),
          QStringLiteral("已完成")},
         16,
         true},
        {{QStringLiteral("精选"), QStringLiteral("女装"), QStringLiteral("男装"), QStringLiteral("母婴"),
          QStringLiteral("美妆"), QStringLiteral("居家"), QStringLiteral("鞋包"), QStringLiteral("数码"),
          QStringLiteral("美食"), QStringLiteral("文体")},
         14,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titles.join(QLatin1Char(' ')).toStdString());
        auto menu = std::make_unique<PageMenu>();
        menu->setTitleFont(Font::systemFontOfSize(c.fontSize));
        for (const QString& title : c.titles) {
            auto page = std::make_unique<ViewController>();
            page->setTitle(title);
            menu->addChildViewController(std::move(page));
        }
        PageMenu* shown = setRoot(std::move(menu));
        const int width = shown->view()->width();
        // Each button must start where the previous one ended. QRect's right() is inclusive, hence
        // the + 1, so right ends as the total width.
        int right = 0;
        for (Button* title : shown->titleButtons()) {
            EXPECT_EQ(title->x(), right) << title->text().toStdString();
            right = title->geometry().right() + 1;
        }
        auto* strip = shown->view()->findChild<ScrollView*>(PageMenu::kTitleBarName);
        // The strip scrolls sideways only when the titles overflow.
        EXPECT_EQ(strip->scrollsSideways(), !c.fit);
        if (c.fit) {
            // Fitting titles must end exactly at the view's width, with no gap left by rounding.
            EXPECT_EQ(right, width);
        } else {
            EXPECT_GT(right, width);
        }
    }
}

// A page whose view is a list of buttons, as the order and goods lists are.
class ListPage : public RecordingController
{
public:
    using RecordingController::RecordingController;

    ScrollView* list() const { return list_; }
    QPushButton* row(int index) const { return rows_.at(index); }
    // clicks counts row taps and listDrags counts the list's willBeginDragging signals, so tests
    // can tell a tap, a list drag and a page swipe apart.
    int clicks = 0;
    int listDrags = 0;

protected:
    void viewDidLoad() override
    {
        // Calling the base keeps the journal's didLoad entry for this page.
        RecordingController::viewDidLoad();
        list_ = new ScrollView(view());
        list_->setGeometry(0, 0, 375, 500);
        // Twenty rows of 80 give 1600 points of content in a 500-tall list, so it can scroll.
        list_->setContentSize(QSize(375, 20 * kRowHeight));
        for (int i = 0; i < 20; ++i) {
            auto* row = new QPushButton(QStringLiteral("%1 %2").arg(name()).arg(i), list_->contentView());
            // Each row is 78 tall, leaving a 2-point gap before the next.
            row->setGeometry(0, i * kRowHeight, 375, kRowHeight - 2);
            QObject::connect(row, &QPushButton::clicked, [this] { ++clicks; });
            rows_.append(row);
        }
        QObject::connect(list_, &ScrollView::willBeginDragging, [this] { ++listDrags; });
    }

private:
    static constexpr int kRowHeight = 80;
    ScrollView* list_ = nullptr;
    QList<QPushButton*> rows_;
};

class PageMenuDragTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        auto menu = std::make_unique<PageMenu>();
        menu->setMenuHeight(35);
        menu->setFullScreen(false);
        for (const QString& title : {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")}) {
            auto page = std::make_unique<ListPage>(title, journal);
            page->setTitle(title);
            pages.append(page.get());
            menu->addChildViewController(std::move(page));
        }
        menu_ = setRoot(std::move(menu));
        processEvents();
    }

    // A point on the row of the selected page, in the window, at that x.
    QPoint onRow(int row, int x)
    {
        // The cast holds because every child added in SetUp is a ListPage.
        auto* page = static_cast<ListPage*>(menu_->selectedViewController());
        // Takes the window y 40 points into the row and pairs it with the given window x.
        return QPoint(x, page->row(row)->mapTo(&window(), QPoint(0, 40)).y());
    }
    // Left edge of a page's view in the window: 0 when it is on show, negative while it slides out
    // to the left.
    int pageX(int index) { return pages.at(index)->view()->mapTo(&window(), QPoint(0, 0)).x(); }
    QWidget* pressAt(QPoint point)
    {
        // The press goes to the deepest widget under the point, and later moves and releases are
        // sent to that same widget as a real mouse grab would send them.
        QWidget* target = window().childAt(point);
        QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(&window(), point));
        return target;
    }
    void moveTo(QWidget* target, QPoint point)
    {
        QTest::mouseMove(target, target->mapFrom(&window(), point));
    }
    void releaseAt(QWidget* target, QPoint point)
    {
        QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFrom(&window(), point));
        processEvents();
    }

    Journal journal = newJournal();
    QList<ListPage*> pages;
    PageMenu* menu_ = nullptr;
};

// Up, down or slanting, wherever on a row it starts: the list under the finger moves, never the pager.
TEST_F(PageMenuDragTest, AMostlyVerticalDragOnARowMovesTheListAndNeverPages)
{
    struct Case
    {
        int x;
        QPoint travel;
    };
    // Straight up and down from three x positions, and two slanted drags with 90 sideways against
    // 200 vertical, which are still mostly vertical.
    for (const Case& c : {Case{300, {0, -200}}, Case{300, {0, 200}}, Case{60, {0, -200}},
                          Case{340, {-90, -200}}, Case{200, {90, 200}}}) {
        SCOPED_TRACE(
            QStringLiteral("from x %1 by %2, %3").arg(c.x).arg(c.travel.x()).arg(c.travel.y()).toStdString());
        ListPage* page = pages.at(0);
        const int drags = page->listDrags;
        const QPoint from = onRow(1, c.x);
        drag(from, from + c.travel);
        // Lets the list finish settling before the checks.
        advance(ScrollView::kDefaultSettleMs);
        EXPECT_EQ(menu_->selectedIndex(), 0);
        EXPECT_EQ(page->listDrags, drags + 1);
        EXPECT_EQ(pageX(0), 0);
        EXPECT_EQ(page->clicks, 0);
        // Resets the offset so the next case starts from the list's top.
        page->list()->setContentOffset(QPoint(0, 0));
    }
    // No case revealed the neighbouring page, so page 1 never loaded.
    EXPECT_FALSE(pages.at(1)->isViewLoaded());
}

// A sideways drag pages from anywhere on the page, a row included; a short one goes back where it was.
// With no stack to go back to, the left edge pages too.
TEST_F(PageMenuDragTest, AMostlySidewaysDragPagesFromAnywhere)
{
    struct Case
    {
        int from;
        int to;
        int dy;
        int page;
    };
    // Each case starts from the page the one before left. 260 left moves to page 1, and again with
    // 60 down moves to 2. At the last page it stays at 2, and a 50-point drag is too short to
    // move. 260 right goes back to 1, then to 0, then stays at the first page.
    for (const Case& c :
         {Case{320, 60, 0, 1}, Case{320, 60, 60, 2}, Case{320, 60, 0, 2}, Case{300, 250, 0, 2},
          Case{60, 320, 0, 1}, Case{60, 320, -40, 0}, Case{60, 320, 0, 0}}) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(c.from).arg(c.to).toStdString());
        const QPoint from = onRow(1, c.from);
        drag(from, QPoint(c.to, from.y() + c.dy));
        advance(ScrollView::kDefaultSettleMs);
        EXPECT_EQ(menu_->selectedIndex(), c.page);
        EXPECT_EQ(pageX(c.page), 0);
        EXPECT_TRUE(pages.at(c.page)->view()->isVisible());
    }
    for (ListPage* page : pages)
        EXPECT_EQ(page->clicks, 0) << "a drag taps no row";

    // After selecting page 1, a rightwards drag from inside the edge strip pages back to 0, since
    // the menu is the root with nothing to go back to.
    ASSERT_TRUE(tap(menu_->titleButtons().at(1)));
    const QPoint edge = onRow(1, SwipeRecognizer::kEdgeWidth / 2);
    drag(edge, edge + QPoint(300, 0));
    advance(ScrollView::kDefaultSettleMs);
    EXPECT_EQ(menu_->selectedIndex(), 0);
    EXPECT_EQ(pageX(0), 0);
}

// The pages move with the finger: the next one comes in beside the one that goes, and on release they
// slide to the nearer page, which is then the one chosen.
TEST_F(PageMenuDragTest, ThePagesFollowTheFingerAndSlideToTheNearerPage)
{
    const QPoint from = onRow(1, 300);
    QWidget* target = pressAt(from);
    // Seven 20-point steps move the finger 140 left, so page 0 sits at -140 and page 1 at 375 -
    // 140 = 235 beside it.
    for (int step = 1; step <= 7; ++step)
        moveTo(target, from - QPoint(20 * step, 0));
    advance(1000);
    EXPECT_EQ(pageX(0), -140);
    ASSERT_TRUE(pages.at(1)->isViewLoaded());
    EXPECT_TRUE(pages.at(1)->view()->isVisible());
    EXPECT_EQ(pageX(1), 375 - 140);
    journal->clear();
    // 140 is less than half of 375 (187.5), so on release the pages slide back. The selection does
    // not change and the journal stays empty.
    releaseAt(target, from - QPoint(140, 0));
    advance(ScrollView::kDefaultSettleMs / 2);
    EXPECT_GT(pageX(0), -140) << "it slides back";
    EXPECT_LT(pageX(0), 0);
    advance(ScrollView::kDefaultSettleMs);
    EXPECT_EQ(pageX(0), 0);
    EXPECT_EQ(menu_->selectedIndex(), 0);
    EXPECT_FALSE(pages.at(1)->view()->isVisible()) << "a page out of view is hidden";
    EXPECT_TRUE(journal->isEmpty());

    // This time the drag is 200 left, past half the width, so the pages slide on to page 1.
    target = pressAt(from);
    for (int step = 1; step <= 10; ++step)
        moveTo(target, from - QPoint(20 * step, 0));
    releaseAt(target, from - QPoint(200, 0));
    // The selection changes only when the slide comes to rest, and the lifecycle events arrive
    // then.
    EXPECT_EQ(menu_->selectedIndex(), 0) << "chosen once it rests";
    advance(ScrollView::kDefaultSettleMs / 2);
    EXPECT_LT(pageX(1), 375 - 200);
    EXPECT_GT(pageX(1), 0);
    advance(ScrollView::kDefaultSettleMs);
    EXPECT_EQ(pageX(1), 0);
    EXPECT_EQ(menu_->selectedIndex(), 1);
    EXPECT_FALSE(pages.at(0)->view()->isVisible());
    EXPECT_EQ(*journal, (QStringList{QStringLiteral("甲:willDisappear"), QStringLiteral("乙:willAppear"),
                                     QStringLiteral("甲:didDisappear"), QStringLiteral("乙:didAppear")}));
}
