#include "platform/foundation/MainQueue.h"
#include "platform/foundation/RepeatingTimer.h"
#include "support/AppTest.h"

#include <QObject>
#include <memory>

class ClockTest : public AppTest
{
};

TEST_F(ClockTest, TasksRunInDueOrderOnlyWhenTimeReachesThem)
{
    QObject context;
    QStringList ran;
    MainQueue::after(2000, &context, [&] { ran << QStringLiteral("2s"); });
    MainQueue::after(500, &context, [&] { ran << QStringLiteral("0.5s"); });
    MainQueue::after(500, &context, [&] { ran << QStringLiteral("0.5s again"); });

    advance(499);
    EXPECT_TRUE(ran.isEmpty());
    advance(1);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("0.5s"), QStringLiteral("0.5s again")}));
    advance(1500);
    EXPECT_EQ(ran.size(), 3);
}

TEST_F(ClockTest, TaskSeesTheTimeItWasDueAndMayScheduleMore)
{
    QObject context;
    const qint64 start = clock().nowMs();
    qint64 seenAt = 0;
    bool chained = false;
    MainQueue::after(1000, &context, [&] {
        seenAt = clock().nowMs();
        MainQueue::after(1000, &context, [&] { chained = true; });
    });
    advance(5000);
    EXPECT_EQ(seenAt, start + 1000);
    EXPECT_TRUE(chained);
    EXPECT_EQ(clock().nowMs(), start + 5000);
}

TEST_F(ClockTest, TaskOfADestroyedContextAndACancelledTaskDoNotRun)
{
    auto context = std::make_unique<QObject>();
    bool ranGone = false;
    bool ranCancelled = false;
    MainQueue::after(100, context.get(), [&] { ranGone = true; });
    QObject keeper;
    const auto id = MainQueue::after(100, &keeper, [&] { ranCancelled = true; });
    MainQueue::cancel(id);
    context.reset();
    advance(200);
    EXPECT_FALSE(ranGone);
    EXPECT_FALSE(ranCancelled);
}

TEST_F(ClockTest, RepeatingTimerTicksEveryIntervalUntilStopped)
{
    RepeatingTimer timer;
    int ticks = 0;
    timer.start(100, [&] {
        if (++ticks == 3)
            timer.stop();
    });
    advance(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.isActive());
}

TEST_F(ClockTest, AsyncRunsOnTheNextTurnOfTheEventLoop)
{
    QObject context;
    bool ran = false;
    MainQueue::async(&context, [&] { ran = true; });
    EXPECT_FALSE(ran);
    processEvents();
    EXPECT_TRUE(ran);
}
