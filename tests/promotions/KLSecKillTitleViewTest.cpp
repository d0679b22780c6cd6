#include "promotions/KLSecKillTitleView.h"

#include "kit/Rendering.h"
#include "platform/ui/OneLineLabel.h"
#include "promotions/SecKillClockLabel.h"
#include "promotions/SecKillRules.h"
#include "support/AppTest.h"
#include "support/EventCounter.h"

#include <QEvent>
#include <QLabel>

namespace {
// The runs of columns that hold ink, left to right: one per glyph of a countdown.
QList<std::pair<int, int>> inkRuns(const QImage& image)
{
    QList<std::pair<int, int>> runs;
    int start = -1;
    for (int x = 0; x <= image.width(); ++x) {
        bool ink = false;
        for (int y = 0; x < image.width() && y < image.height() && !ink; ++y)
            ink = image.pixelColor(x, y).alpha() > 100;
        if (ink && start < 0)
            start = x;
        if (!ink && start >= 0) {
            runs.append({start, x});
            start = -1;
        }
    }
    return runs;
}

QList<int> gaps(const QList<std::pair<int, int>>& runs)
{
    QList<int> between;
    for (qsizetype i = 1; i < runs.size(); ++i)
        between.append(runs.at(i).first - runs.at(i - 1).second);
    return between;
}

QImage drawn(QLabel& label)
{
    label.resize(label.sizeHint().width() + 20, 60);
    return renderAlone(label);
}
} // namespace

class KLSecKillTitleViewTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        clock().setNow(1'800'000'000'000);
        view.setGeometry(0, 0, 375, 44);
        view.show();
    }

    QString inSeconds(qint64 seconds) { return QString::number(clock().nowMs() / 1000 + seconds); }

    // A running session that ends that many seconds from now.
    void countTo(qint64 seconds)
    {
        view.setTitle(QStringLiteral("限时秒杀"), SecKillRules::kRunning, inSeconds(-60), inSeconds(seconds));
    }

    int timeRightEdge() const { return view.timeLabel()->geometry().right(); }

    KLSecKillTitleView view;
};

// The gaps on both sides of each colon are 4 points wider than the font's own; the digits keep theirs.
TEST_F(KLSecKillTitleViewTest, TheCountdownWidensOnlyTheGapsAroundItsColons)
{
    // A start already past shows all zeros, whose glyphs never touch.
    view.setTitle(QStringLiteral("每天三场"), QStringLiteral("即将开始"), inSeconds(-60), inSeconds(3600));
    SecKillClockLabel* spaced = view.timeLabel();
    ASSERT_EQ(spaced->text(), QStringLiteral("00:00:00"));
    // Drawn large, so that antialiasing never joins two glyphs; the gaps stay in points.
    QFont large = spaced->font();
    large.setPixelSize(40);
    spaced->setFont(large);
    QLabel plain(spaced->text());
    plain.setFont(spaced->font());
    plain.setContentsMargins(spaced->contentsMargins());
    const QList<int> wide = gaps(inkRuns(drawn(*spaced)));
    const QList<int> natural = gaps(inkRuns(drawn(plain)));
    ASSERT_EQ(wide.size(), 7);
    ASSERT_EQ(natural.size(), 7);
    const int expected[] = {0, 4, 4, 0, 4, 4, 0};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(wide.at(i) - natural.at(i), expected[i], 1);
    }
}

// After a tap on a coming session the two titles stand together; they shrink rather than lose
// their end, and stay clear of the countdown's caption.
TEST_F(KLSecKillTitleViewTest, BothTitlesShowWholeLeftOfTheCountdown)
{
    const QString title = QStringLiteral("限时秒杀\t每场限量 抢完即止");
    view.setTitle(title, QStringLiteral("即将开始"), inSeconds(26 * 3600), inSeconds(27 * 3600));
    OneLineLabel* label = view.titleLabel();
    EXPECT_EQ(label->text(), title);
    EXPECT_EQ(label->shownText(), title);
    EXPECT_LE(label->geometry().right() + 10, view.subscribeLabel()->x());
    EXPECT_EQ(label->x(), 15);
}

TEST_F(KLSecKillTitleViewTest, TicksThatKeepTheTimesWidthMoveNothing)
{
    countTo(3600);
    // The times the label is moved or resized.
    EventCounter changes({QEvent::Resize, QEvent::Move});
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
