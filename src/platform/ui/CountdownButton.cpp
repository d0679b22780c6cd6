/*
 * Drives the button's title from a repeating timer that follows off-screen pausing. Each tick
 * works out the seconds left from the start time on the clock, not by counting ticks.
 */
#include "platform/ui/CountdownButton.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/RepeatingTimer.h"
#include "platform/ui/OffScreenPause.h"

CountdownButton::CountdownButton(QWidget* parent) : Button(parent), timer_(new RepeatingTimer(this))
{
    OffScreenPause::follow(timer_);
}

CountdownButton::~CountdownButton() = default;

void CountdownButton::startWithSecond(int seconds)
{
    totalSeconds_ = seconds;
    secondsLeft_ = seconds;
    startMs_ = Clock::current().nowMs();
    if (changeBlock_)
        setText(changeBlock_(secondsLeft_));
    timer_->start(1000, [this] { tick(); });
}

void CountdownButton::stop()
{
    timer_->stop();
}

bool CountdownButton::isCounting() const
{
    return timer_->isActive();
}

// The seconds left come from the clock, not from the number of ticks, so a late tick loses no time.
void CountdownButton::tick()
{
    const qint64 elapsedSeconds = (Clock::current().nowMs() - startMs_) / 1000;
    // Clamped at zero so that a late tick past the end still finishes. A 5-second count read 6.2
    // seconds in gives 5 - 6, which becomes 0.
    secondsLeft_ = qMax(0, totalSeconds_ - int(elapsedSeconds));
    if (secondsLeft_ > 0) {
        if (changeBlock_)
            setText(changeBlock_(secondsLeft_));
        return;
    }
    // The timer stops before the finish block sets the title.
    timer_->stop();
    if (finishBlock_)
        setText(finishBlock_());
}
