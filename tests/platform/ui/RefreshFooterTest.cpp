/*
 * Tests RefreshFooter attached to a ScrollView: where it sits below the content, when scrolling,
 * dragging or tapping starts a load, how the no-more-data state blocks loads until a reset, and
 * how detaching or attaching again changes the bottom inset. The fixture builds a list 600 high
 * over 2000 points of content, with the settle time set to zero, and counts each load the footer's
 * block starts. scrollTo sets the offset directly, with no gesture.
 */
#include "platform/ui/RefreshFooter.h"

#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

namespace {
using State = RefreshFooter::State;
constexpr int kListHeight = 600;
// kEnd is 2000 + kHeight - 600, which is 1400 plus the footer's height.
constexpr int kContentHeight = 2000;
// Scrolled down to the footer's bottom edge.
constexpr int kEnd = kContentHeight + RefreshFooter::kHeight - kListHeight;
} // namespace

// A list of 2000 points in a frame of 600, with a footer that counts the loads it starts.
class RefreshFooterTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        auto* root = setRoot(std::make_unique<ViewController>());
        list = new ScrollView(root->view());
        list->setGeometry(0, 0, 375, kListHeight);
        list->setContentSize(QSize(375, kContentHeight));
        // With a zero settle time, the drag test can read the resting offset as soon as drag
        // returns.
        list->setSettleDurationMs(0);
        list->show();
        // Attaching also grows the list's bottom inset by the footer's height, as the first test
        // checks.
        footer = RefreshFooter::attach(list, [this] { ++loads; });
        processEvents();
    }

    void scrollTo(int y) { list->setContentOffset(QPoint(0, y)); }

    ScrollView* list = nullptr;
    RefreshFooter* footer = nullptr;
    int loads = 0;
};

TEST_F(RefreshFooterTest, SitsBelowTheContentWhichMakesRoomForIt)
{
    EXPECT_EQ(list->contentInset().bottom(), RefreshFooter::kHeight);
    // The maximum offset is the 2000 points of content, plus the kHeight inset, minus the
    // 600-point frame.
    EXPECT_EQ(list->maximumContentOffset(), QPoint(0, kEnd));
    // Where it shows in the list's frame.
    const auto inFrame = [this] { return QRect(footer->mapTo(list, QPoint()), footer->size()); };
    EXPECT_EQ(inFrame(), QRect(0, kContentHeight, 375, RefreshFooter::kHeight)) << "below the frame";

    scrollTo(kEnd - 10);
    // At offset kEnd - 10 the footer's top is at 2000 - (kEnd - 10) = 600 - kHeight + 10, so all
    // of it is in the frame except its last 10 points.
    EXPECT_EQ(inFrame(), QRect(0, kListHeight - RefreshFooter::kHeight + 10, 375, RefreshFooter::kHeight));
    EXPECT_TRUE(footer->isVisible());
    // Hit-testing the footer's centre through the list reaches the footer's own child, so nothing
    // in the list lies on top of it.
    EXPECT_EQ(list->childAt(inFrame().center()), footer->childAt(footer->rect().center()));
    list->setContentSize(QSize(375, 3000));
    // With 3000 points of content the footer moves down to y 3000, and with the offset unchanged
    // it shows at 3000 minus that offset.
    EXPECT_EQ(inFrame().top(), 3000 - (kEnd - 10)) << "it follows the content as it grows";
}

TEST_F(RefreshFooterTest, ScrollingDownToTheEndLoadsOnceUntilTheLoadEnds)
{
    scrollTo(kEnd - 100);
    EXPECT_EQ(loads, 0);
    scrollTo(kEnd);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(footer->isRefreshing());
    EXPECT_TRUE(shows(QStringLiteral("正在加载更多的数据...")));

    // Bouncing about at the end while the load runs starts no other one.
    scrollTo(kEnd - 30);
    scrollTo(kEnd + 20);
    EXPECT_EQ(loads, 1);

    // Ended (a failed page, say) with the list still at its end: only the next move down loads again.
    footer->endRefreshing();
    EXPECT_EQ(footer->text(), QStringLiteral("点击或上拉加载更多"));
    // The list was already at kEnd when the refresh ended, so setting that offset again is no new
    // move; only the extra 5 points below start a load.
    scrollTo(kEnd);
    EXPECT_EQ(loads, 1);
    scrollTo(kEnd + 5);
    EXPECT_EQ(loads, 2);
}

TEST_F(RefreshFooterTest, AUserDraggingPastTheEndLoads)
{
    scrollTo(kEnd - 100);
    drag(QPoint(100, 500), QPoint(100, 300));
    EXPECT_EQ(loads, 1);
    // A 200-point drag up from kEnd - 100 ends past the end, and the list comes back to rest at
    // kEnd.
    EXPECT_EQ(list->contentOffset(), QPoint(0, kEnd)) << "back at the end, the footer in view";
    EXPECT_TRUE(shows(QStringLiteral("正在加载更多的数据...")));
}

TEST_F(RefreshFooterTest, NoMoreDataShowsItsTextAndLoadsNothingUntilReset)
{
    scrollTo(kEnd);
    footer->endRefreshingWithNoMoreData();
    EXPECT_EQ(footer->state(), State::NoMoreData);
    EXPECT_TRUE(shows(QStringLiteral("没有更多数据了")));

    scrollTo(kEnd - 200);
    scrollTo(kEnd);
    // In NoMoreData the scroll, the tap and the explicit beginRefreshing all start nothing, so
    // loads stays at 1.
    EXPECT_TRUE(tap(footer));
    footer->beginRefreshing();
    footer->endRefreshing();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(footer->state(), State::NoMoreData) << "ending a refresh is not a reset";

    footer->resetNoMoreData();
    EXPECT_EQ(footer->text(), QStringLiteral("点击或上拉加载更多"));
    scrollTo(kEnd - 200);
    scrollTo(kEnd);
    EXPECT_EQ(loads, 2);
}

TEST_F(RefreshFooterTest, OnAListShorterThanItsFrameATapLoads)
{
    list->setContentSize(QSize(375, 300));
    // With 300 points of content in a 600-point frame, the footer sits right under the content at
    // y 300 and is in view without scrolling, so a tap is the way to load.
    EXPECT_EQ(footer->geometry(), QRect(0, 300, 375, RefreshFooter::kHeight));
    ASSERT_TRUE(tap(footer));
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(footer->isRefreshing());
}

TEST_F(RefreshFooterTest, RemovingGivesBackTheInsetAndAttachingAgainReplacesTheFooter)
{
    // The extra 162 is an inset the list's owner set itself, added on top of the footer's.
    list->setContentInset(list->contentInset() + QMargins(0, 0, 0, 162));
    int newLoads = 0;
    RefreshFooter* second = RefreshFooter::attach(list, [&newLoads] { ++newLoads; });
    QPointer<RefreshFooter> first = footer;
    processEvents();
    // The old footer is gone once the event loop has run, which is why processEvents comes before
    // the QPointer check.
    EXPECT_TRUE(first.isNull());
    // The first footer's kHeight was taken out and the second one's put in, so the bottom is 162
    // plus one kHeight, not two.
    EXPECT_EQ(list->contentInset().bottom(), 162 + RefreshFooter::kHeight) << "the owner's inset stays";

    scrollTo(list->maximumContentOffset().y());
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(newLoads, 1);

    QPointer<RefreshFooter> removed = second;
    second->remove();
    processEvents();
    EXPECT_TRUE(removed.isNull());
    // remove subtracts only the footer's own height, leaving the owner's 162 in place.
    EXPECT_EQ(list->contentInset().bottom(), 162);
}
