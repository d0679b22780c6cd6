#include "promotions/KLSecKillTitleView.h"

#include "promotions/SecKillRules.h"
#include "support/AppTest.h"

#include <QEvent>
#include <QLabel>

namespace {
// Counts the times the label is moved or resized.
class GeometryChanges : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            ++count;
        return false;
    }
};
} // namespace

class KLSecKillTitleViewTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        view.setGeometry(0, 0, 375, 40);
        view.show();
    }

    // A running session that ends that many seconds from now.
    void countTo(qint64 seconds)
    {
        const qint64 nowSeconds = clock().nowMs() / 1000;
        view.setTitle(QStringLiteral("限时秒杀"), SecKillRules::kRunning, QString::number(nowSeconds - 60),
                      QString::number(nowSeconds + seconds));
    }

    int timeRightEdge() const { return view.timeLabel()->geometry().right(); }

    KLSecKillTitleView view;
};

TEST_F(KLSecKillTitleViewTest, TicksThatKeepTheTimesWidthMoveNothing)
{
    countTo(3600);
    GeometryChanges changes;
    view.timeLabel()->installEventFilter(&changes);
    const QString before = view.timeLabel()->text();
    for (int second = 0; second < 10; ++second)
        advance(1000);

    EXPECT_NE(view.timeLabel()->text(), before);
    EXPECT_EQ(changes.count, 0);
}

TEST_F(KLSecKillTitleViewTest, ATimeThatNarrowsStaysAgainstTheRightMargin)
{
    countTo(24 * 3600 + 1);
    const int rightEdge = timeRightEdge();
    const int wideWidth = view.timeLabel()->width();
    advance(2000);

    EXPECT_FALSE(view.timeLabel()->text().contains(QStringLiteral("天")));
    EXPECT_LT(view.timeLabel()->width(), wideWidth);
    EXPECT_EQ(timeRightEdge(), rightEdge);
}
