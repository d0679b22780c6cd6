/*
 * Checks CountdownButton against the test clock. SetUp gives it a title formatter for each
 * remaining second and a finish callback that counts finishes and returns the title shown at the
 * end.
 */
#include "platform/ui/CountdownButton.h"

#include "support/AppTest.h"

class CountdownButtonTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        button.setText(QStringLiteral("get"));
        button.didChange([](int seconds) { return QStringLiteral("%1 left").arg(seconds); });
        button.didFinished([this] {
            ++finishes;
            return QStringLiteral("again");
        });
    }

    CountdownButton button;
    int finishes = 0;
};

TEST_F(CountdownButtonTest, CountsWholeSecondsDownToTheFinishTitle)
{
    button.startWithSecond(3);
    struct Step
    {
        qint64 advanceMs;
        const char* title;
        bool counting;
    };
    // Each step advances the clock by its own amount, so the title changes at 1000, 2000 and 3000
    // ms; at 999 ms it still reads 3.
    const Step steps[] = {{0, "3 left", true},    {999, "3 left", true},  {1, "2 left", true},
                          {1000, "1 left", true}, {1000, "again", false}, {5000, "again", false}};
    for (const Step& step : steps) {
        advance(step.advanceMs);
        SCOPED_TRACE(step.title);
        EXPECT_EQ(button.text(), QString::fromUtf8(step.title));
        EXPECT_EQ(button.isCounting(), step.counting);
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(button.secondsLeft(), 0);
}

TEST_F(CountdownButtonTest, ALateTickLosesNoTime)
{
    button.startWithSecond(60);
    // The event loop was busy: the first tick comes ten and a half seconds late.
    clock().setNow(clock().nowMs() + 10500);
    advance(0);
    EXPECT_EQ(button.text(), QStringLiteral("50 left"));
}

TEST_F(CountdownButtonTest, AStartDuringACountBeginsAgainAndFinishesOnce)
{
    button.startWithSecond(3);
    advance(2000);
    // Restarting at "1 left" shows 3 at once, and the first count never finishes.
    button.startWithSecond(3);
    EXPECT_EQ(button.text(), QStringLiteral("3 left"));
    advance(2000);
    EXPECT_EQ(button.text(), QStringLiteral("1 left"));
    advance(1000);
    EXPECT_EQ(button.text(), QStringLiteral("again"));
    EXPECT_EQ(finishes, 1);
}

TEST_F(CountdownButtonTest, AStoppedCountKeepsItsTitleAndNeverFinishes)
{
    button.startWithSecond(2);
    // Stopped straight after starting, with "2 left" showing.
    button.stop();
    advance(5000);
    EXPECT_EQ(button.text(), QStringLiteral("2 left"));
    EXPECT_EQ(finishes, 0);
}
