/*
 * Exercises ClockAnimation on the test clock. start takes a duration, a curve, a step callback
 * receiving progress and a completion callback receiving whether the run finished, and the fixture
 * records both.
 */
#include "platform/ui/ClockAnimation.h"

#include "support/AppTest.h"

class ClockAnimationTest : public AppTest
{
protected:
    ClockAnimation animation_;
    QList<qreal> steps_;
    QList<bool> completions_;

    void start(qint64 durationMs, ClockAnimation::Curve curve = ClockAnimation::Curve::Linear)
    {
        animation_.start(
            durationMs, curve, [this](qreal progress) { steps_.append(progress); },
            [this](bool finished) { completions_.append(finished); });
    }
};

TEST_F(ClockAnimationTest, StepsFrameByFrameAndEndsExactlyOnTheDuration)
{
    start(100);
    // At the default frame, steps fall at 16, 32, … 96 ms, giving six by 99 ms; the step at 100 ms
    // reports exactly 1.0.
    advance(99);
    EXPECT_TRUE(animation_.isRunning());
    EXPECT_EQ(steps_.size(), 6) << "a frame every 16 ms";
    EXPECT_TRUE(completions_.isEmpty());
    advance(1);
    EXPECT_EQ(steps_.last(), 1.0);
    EXPECT_EQ(completions_, QList<bool>({true}));
    EXPECT_FALSE(animation_.isRunning());
}

TEST_F(ClockAnimationTest, ASlowerFrameRateStepsLessOftenAndStillEndsOnTheDuration)
{
    animation_.setFrameIntervalMs(33);
    start(100);
    advance(99);
    // At 33 ms, steps fall at 33, 66 and 99 ms, and the fourth lands on the duration.
    EXPECT_EQ(steps_.size(), 3);
    advance(1);
    EXPECT_EQ(steps_.size(), 4);
    EXPECT_EQ(steps_.last(), 1.0);
    EXPECT_EQ(completions_, QList<bool>({true}));
}

TEST_F(ClockAnimationTest, ANonPositiveDurationEndsAtOnce)
{
    // A zero duration steps once to 1.0 and completes inside start itself.
    start(0);
    EXPECT_EQ(steps_, QList<qreal>({1.0}));
    EXPECT_EQ(completions_, QList<bool>({true}));
}

TEST_F(ClockAnimationTest, StoppingOrRestartingEndsTheRunningOneUnfinished)
{
    start(100);
    advance(50);
    animation_.stop();
    advance(100);
    EXPECT_EQ(completions_, QList<bool>({false}));

    start(100);
    // Starting again while running first completes the running animation with false.
    start(40);
    advance(40);
    EXPECT_EQ(completions_, QList<bool>({false, false, true}));
}

TEST_F(ClockAnimationTest, EaseOutCoversMostOfTheWayEarly)
{
    EXPECT_EQ(ClockAnimation::eased(ClockAnimation::Curve::EaseOut, 0.5), 0.75);
    // Progress past 1 is held at 1.0.
    EXPECT_EQ(ClockAnimation::eased(ClockAnimation::Curve::EaseOut, 1.5), 1.0);
    EXPECT_EQ(ClockAnimation::eased(ClockAnimation::Curve::Linear, 0.5), 0.5);
}
