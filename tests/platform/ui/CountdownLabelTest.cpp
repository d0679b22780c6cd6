/*
 * Checks a countdown helper that writes the time left into a QLabel. The fixture puts the label in
 * a shown window, records the label's text at every tick and counts end calls. Each test drives
 * the test clock with advance() and then checks the label text, the recorded ticks and the end
 * count. The expectations imply that the label shows whole seconds left, rounded down.
 */
#include "platform/ui/CountdownLabel.h"

#include "support/AppTest.h"

#include <QLabel>
#include <QWidget>

class CountdownLabelTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        label = new QLabel(&window);
        countdown = new CountdownLabel(label);
        countdown->setTickBlock([this](QLabel* ticked) { ticks.append(ticked->text()); });
        countdown->setEndBlock([this] { ++ends; });
        window.show();
    }

    QWidget window;
    QLabel* label = nullptr;
    CountdownLabel* countdown = nullptr;
    QStringList ticks;
    int ends = 0;
};

TEST_F(CountdownLabelTest, CountsDownThroughTheGmtTimeFormatAndEndsOnceAtZero)
{
    countdown->setCountDownTime(90 * 60);
    struct Step
    {
        qint64 advanceMs;
        const char* text;
        int ends;
    };
    // Advances add up: 100 ms leaves 5399.9 s, shown as 01:29:59; 1100 ms leaves 01:29:58; 5399000
    // ms leaves exactly 1 s; one more second reaches zero and ends once; a further minute ends
    // nothing more.
    const Step steps[] = {{0, "01:30:00", 0},       {100, "01:29:59", 0},  {1000, "01:29:58", 0},
                          {5397900, "00:00:01", 0}, {1000, "00:00:00", 1}, {60000, "00:00:00", 1}};
    for (const Step& step : steps) {
        advance(step.advanceMs);
        SCOPED_TRACE(step.text);
        EXPECT_EQ(label->text(), QString::fromLatin1(step.text));
        EXPECT_EQ(ends, step.ends);
    }
    // Once ended, the helper is neither counting nor holding a timer.
    EXPECT_FALSE(countdown->isCounting());
    EXPECT_FALSE(countdown->hasPendingTimer());
}

// The label changes once a second: a tick comes with each change and at no other time.
TEST_F(CountdownLabelTest, TicksOnceASecondOnTheSecondAndRunsTheTickBlockWithTheLabel)
{
    countdown->setCountDownTime(10);
    // Drops anything recorded while the time was set, so only ticks caused by advancing remain.
    ticks.clear();
    for (int step = 0; step < 20; ++step)
        advance(100);
    // 20 × 100 ms is 2 s. From 10 s, 9.9 s shows 09 and 8.9 s shows 08, while 8.0 s still shows
    // 08, so there are exactly two ticks.
    EXPECT_EQ(ticks, QStringList({QStringLiteral("00:00:09"), QStringLiteral("00:00:08")}));
    EXPECT_EQ(label->text(), QStringLiteral("00:00:08"));
}

TEST_F(CountdownLabelTest, HoursWrapWithinADayAndOtherFormatsOrTextsApply)
{
    // 25 h is 90000 s; the format drops whole days, which leaves 01:00:00.
    countdown->setCountDownTime(25 * 3600);
    EXPECT_EQ(label->text(), QStringLiteral("01:00:00"));
    countdown->setTimeFormat(QStringLiteral("mm:ss"));
    countdown->setCountDownTime(125);
    EXPECT_EQ(label->text(), QStringLiteral("02:05"));
    // The text block replaces the format and is given the seconds left: 125 less 1 gives 124.
    countdown->setTextBlock([](qint64 seconds) { return QString::number(seconds); });
    advance(1000);
    EXPECT_EQ(label->text(), QStringLiteral("124"));
}

TEST_F(CountdownLabelTest, ANewTimeRestartsTheCountAndAPastOneShowsZeroWithoutEnding)
{
    countdown->setCountDownTime(600);
    advance(5000);
    countdown->setCountDownTime(3 * 3600);
    EXPECT_EQ(label->text(), QStringLiteral("03:00:00"));
    // A negative time clamps to zero but never runs the end block or leaves a timer.
    countdown->setCountDownTime(-30);
    EXPECT_EQ(label->text(), QStringLiteral("00:00:00"));
    advance(60000);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(countdown->hasPendingTimer());
}

// Out of sight nothing ticks: one timer waits for the end, and the label catches up when shown.
TEST_F(CountdownLabelTest, AHiddenLabelWaitsOnlyForTheEndAndCatchesUpWhenShown)
{
    countdown->setCountDownTime(60);
    label->hide();
    ticks.clear();
    // Counted after hiding, so waiting 30 s must add neither ticks nor timers.
    const int pendingBefore = clock().pendingCount();
    advance(30000);
    EXPECT_TRUE(ticks.isEmpty());
    EXPECT_EQ(clock().pendingCount(), pendingBefore);
    label->show();
    EXPECT_EQ(label->text(), QStringLiteral("00:00:30"));
    // Hiding the whole window still lets the pending timer end the count at 60 s.
    window.hide();
    advance(30000);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(countdown->hasPendingTimer());
}
