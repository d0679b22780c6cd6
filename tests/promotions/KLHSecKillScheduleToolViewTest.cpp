/*
 * Tests the horizontal bar of sale sessions: how items share its width, where the selection marker
 * and scroll offset land, which label colours show, and which taps it reports. SetUp places a
 * 375x54 bar on a fresh root view and records each reported index in taps; showSessions builds a
 * model whose times run 10, 12, 14 and so on.
 */
#include "promotions/KLHSecKillScheduleToolView.h"

#include "platform/ui/ViewController.h"
#include "support/UiTest.h"

#include <QLabel>

class KLHSecKillScheduleToolViewTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        bar = new KLHSecKillScheduleToolView(setRoot(std::make_unique<ViewController>())->view());
        bar->setGeometry(0, 0, 375, 54);
        // Every index the bar reports lands here, repeated taps on one item included.
        bar->setClickedTimeAtIndex([this](int index) { taps.append(index); });
        bar->show();
    }

    void showSessions(int count)
    {
        KLSeckillHomeModel model;
        for (int i = 0; i < count; ++i) {
            App_Miaosha_Time session;
            session.time = QString::number(10 + 2 * i);
            // Only the second session gets the running state text.
            session.str = i == 1 ? QStringLiteral("疯抢中") : QStringLiteral("即将开始");
            model.app_miaosha_time.append(session);
        }
        bar->setModel(model);
    }

    QLabel* timeLabelOf(int index) const { return bar->itemAt(index)->findChildren<QLabel*>().value(0); }

    KLHSecKillScheduleToolView* bar = nullptr;
    QList<int> taps;
};

TEST_F(KLHSecKillScheduleToolViewTest, ItemsShareTheWidthByThreeAtMost)
{
    struct Case
    {
        int sessions;
        int itemWidth;
        int contentWidth;
    };
    // Worked: one item takes 375; two take 375 / 2 = 187, so the content is 374; five take 375 / 3
    // = 125, so the content is 5 × 125 = 625 and the bar scrolls.
    for (const Case& c : {Case{1, 375, 375}, Case{2, 187, 374}, Case{5, 125, 625}}) {
        SCOPED_TRACE(c.sessions);
        showSessions(c.sessions);
        EXPECT_EQ(bar->itemWidth(), c.itemWidth);
        EXPECT_EQ(bar->contentSize().width(), c.contentWidth);
        EXPECT_EQ(bar->itemAt(c.sessions - 1)->geometry(),
                  QRect((c.sessions - 1) * c.itemWidth, 0, c.itemWidth, 54));
        EXPECT_EQ(timeLabelOf(0)->text(), QStringLiteral("10场"));
    }
    showSessions(3);
    // An empty title array still leaves the state text from the model on the item.
    bar->setTitleArray({});
    EXPECT_EQ(bar->itemAt(2)->findChildren<QLabel*>().value(1)->text(), QStringLiteral("即将开始"));
}

TEST_F(KLHSecKillScheduleToolViewTest, ATapMovesTheMarkerCentresTheItemAndReportsIt)
{
    showSessions(5);
    bar->selectedTimeAtIndex(0);
    // Waiting the move duration plus a margin lets the marker animation finish.
    advance(KLHSecKillScheduleToolView::kMoveMs + 400);
    EXPECT_EQ(bar->currentIndex(), 0);
    EXPECT_EQ(timeLabelOf(0)->palette().color(QPalette::WindowText), QColor(244, 62, 121));

    ASSERT_TRUE(tap(bar->itemAt(2)));
    processEvents();
    advance(KLHSecKillScheduleToolView::kMoveMs + 400);
    EXPECT_EQ(taps, QList<int>{2});
    EXPECT_EQ(bar->currentIndex(), 2);
    EXPECT_EQ(bar->findChild<QLabel*>(QStringLiteral("indicatorView"))->geometry().center().x(),
              bar->itemAt(2)->geometry().center().x());
    // Centring item 2: its centre is 2 × 125 + 62 = 312, less half the bar (187) gives 125.
    EXPECT_EQ(bar->contentOffset().x(), 2 * 125 + 62 - 187);
    EXPECT_EQ(timeLabelOf(0)->palette().color(QPalette::WindowText), QColor(Qt::white));

    // The current item again: nothing moves, the screen still hears of it.
    ASSERT_TRUE(tap(bar->itemAt(2)));
    processEvents();
    EXPECT_EQ(taps, (QList<int>{2, 2}));

    bar->selectedTimeAtIndex(4);
    advance(KLHSecKillScheduleToolView::kMoveMs + 400);
    // Item 4 would need 562 - 187 = 375, past the largest offset 625 - 375 = 250; item 0 would
    // need a negative offset, so it stops at 0.
    EXPECT_EQ(bar->contentOffset().x(), 625 - 375) << "never beyond the content's end";
    bar->selectedTimeAtIndex(0);
    advance(KLHSecKillScheduleToolView::kMoveMs + 400);
    EXPECT_EQ(bar->contentOffset().x(), 0);
}

// The marker is white: wherever it shows, the labels on it must already be in the accent colour.
TEST_F(KLHSecKillScheduleToolViewTest, TheMarkerNeverShowsWithoutTheSelectedLabelOnIt)
{
    const QColor accent(244, 62, 121);
    const auto marker = [this] { return bar->findChild<QLabel*>(QStringLiteral("indicatorView")); };
    showSessions(5);
    bar->selectedTimeAtIndex(2);
    processEvents();
    ASSERT_TRUE(marker()->isVisible());
    EXPECT_EQ(marker()->geometry().center().x(), bar->itemAt(2)->geometry().center().x())
        << "the first selection shows on its item at once";
    EXPECT_EQ(timeLabelOf(2)->palette().color(QPalette::WindowText), accent);
    EXPECT_EQ(bar->currentIndex(), 2);

    bar->selectedTimeAtIndex(0);
    advance(KLHSecKillScheduleToolView::kMoveMs + 400);
    ASSERT_TRUE(tap(bar->itemAt(0)));
    advance(KLHSecKillScheduleToolView::kMoveMs / 2);
    EXPECT_EQ(marker()->geometry().center().x(), bar->itemAt(0)->geometry().center().x());
    EXPECT_EQ(timeLabelOf(0)->palette().color(QPalette::WindowText), accent)
        << "the selected first item tapped again stays readable";
}
