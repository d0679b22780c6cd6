/*
 * Tests for timed work. AppTest's advance() moves a virtual clock and runs MainQueue tasks as
 * their due times pass, in due order, with tasks due at the same moment run in the order they were
 * scheduled. A task whose context object is gone, or whose id was cancelled, does not run.
 * RepeatingTimer and MainQueue::async are checked against the same clock. The last test uses a
 * real SystemClock and real event processing instead, with an event filter that counts deferred
 * deletions.
 */
#include "platform/foundation/MainQueue.h"
#include "platform/foundation/RepeatingTimer.h"
#include "platform/foundation/SystemClock.h"
#include "support/AppTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QStringList>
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

    // 499 ms is one short of the two 500 ms tasks.
    advance(499);
    EXPECT_TRUE(ran.isEmpty());
    advance(1);
    // Two tasks due at the same moment run in the order they were scheduled.
    EXPECT_EQ(ran, (QStringList{QStringLiteral("0.5s"), QStringLiteral("0.5s again")}));
    // The total now reaches 2000 ms, the due time of the third task.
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
        // The task sees its own due time, 1000, not the 5000 target, so advance() steps through
        // each due time in turn.
        seenAt = clock().nowMs();
        // The chained task falls due at 2000, still within the same advance, so it runs too.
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
    // after() returns an id that cancel() accepts.
    const auto id = MainQueue::after(100, &keeper, [&] { ranCancelled = true; });
    MainQueue::cancel(id);
    // The context is destroyed before its task is due, so the task is dropped.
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
        // Ticks fall at 100, 200 and 300 ms, and stopping on the third leaves 3 ticks rather than
        // 10 over the second.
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
    // async() never runs its task in the call itself.
    EXPECT_FALSE(ran);
    processEvents();
    EXPECT_TRUE(ran);
}

namespace {
// Counts the objects deleted later, as their deletion events arrive.
class DeferredDeletes : public QObject
{
public:
    // The filter is installed on the application, so it sees events for every object.
    DeferredDeletes() { QCoreApplication::instance()->installEventFilter(this); }
    ~DeferredDeletes() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::DeferredDelete)
            ++count;
        // The event is passed on unchanged; the filter only counts.
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

// An animation schedules a task every frame: on the system clock a task, run or cancelled, leaves no object
// behind to delete later, and each runs once, in due order.
TEST(SystemClock, TasksRunOnceInDueOrderAndLeaveNothingToDeleteLater)
{
    SystemClock clock;
    DeferredDeletes deletes;
    QStringList ran;
    clock.schedule(20, [&] { ran.append(QStringLiteral("later")); });
    // A 0 ms task runs before the 20 ms one even though it was scheduled later.
    clock.schedule(0, [&] { ran.append(QStringLiteral("first")); });
    clock.cancel(clock.schedule(0, [&] { ran.append(QStringLiteral("cancelled")); }));
    QElapsedTimer waited;
    waited.start();
    // Real events are processed until both tasks have run or 5 seconds have passed.
    while (ran.size() < 2 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Pending deferred deletions are delivered now, so any left by a task would be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ran, QStringList({QStringLiteral("first"), QStringLiteral("later")}));
    EXPECT_EQ(deletes.count, 0);
}
