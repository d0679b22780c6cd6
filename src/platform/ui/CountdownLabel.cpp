/*
 * Keeps the countdown as an end time in clock milliseconds, and each redraw works out the seconds
 * left from it. One pending main-queue task drives the ticks and is set again after each tick. The
 * label's show and hide events switch between ticks on each second and a single wait for the end.
 */
#include "platform/ui/CountdownLabel.h"

#include "platform/foundation/MainQueue.h"

#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <cmath>

CountdownLabel::CountdownLabel(QLabel* label) : QObject(label), label_(label)
{
    label->installEventFilter(this);
}

CountdownLabel::~CountdownLabel()
{
    // The pending task captures this, so it is cancelled with the object.
    MainQueue::cancel(pending_);
}

QLabel* CountdownLabel::timeLabel() const
{
    return label_;
}

void CountdownLabel::setCountDownTime(qreal seconds)
{
    stop();
    endMs_ = Clock::current().nowMs() + std::llround(seconds * 1000);
    // A count of zero or less is not counting, so schedule sets no timer and no end block runs.
    counting_ = seconds > 0;
    redraw();
    schedule();
}

void CountdownLabel::stop()
{
    counting_ = false;
    MainQueue::cancel(pending_);
    pending_ = 0;
}

bool CountdownLabel::hasPendingTimer() const
{
    return pending_ != 0;
}

qint64 CountdownLabel::msLeft() const
{
    return endMs_ - Clock::current().nowMs();
}

qint64 CountdownLabel::secondsLeft() const
{
    return qMax<qint64>(0, msLeft() / 1000);
}

QString CountdownLabel::textForSeconds(qint64 seconds, const QString& format)
{
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000, Qt::UTC).toString(format);
}

bool CountdownLabel::eventFilter(QObject* watched, QEvent* event)
{
    // On show the label catches up at once with a tick; on hide, the per-second timer gives way to
    // one that waits for the end.
    if (watched == label_ && counting_) {
        if (event->type() == QEvent::Show)
            tick();
        else if (event->type() == QEvent::Hide)
            schedule();
    }
    return QObject::eventFilter(watched, event);
}

// In sight the label ticks when its whole seconds change, the first millisecond below the next whole
// second (or at the end); out of sight one timer waits for the end alone.
void CountdownLabel::schedule()
{
    MainQueue::cancel(pending_);
    pending_ = 0;
    if (!counting_ || !label_)
        return;
    const qint64 left = qMax<qint64>(0, msLeft());
    // With 2300 ms left the delay is 301 ms, landing at 1999 ms, where the whole seconds drop from
    // 2 to 1. With 500 ms left, the delay is the 500 ms themselves.
    const qint64 delayMs = label_->isVisible() ? qMin(left % 1000 + 1, left) : left;
    pending_ = MainQueue::after(delayMs, this, [this] {
        // Cleared before tick, which may schedule again.
        pending_ = 0;
        tick();
    });
}

void CountdownLabel::tick()
{
    redraw();
    if (msLeft() <= 0)
        finish();
    else
        schedule();
}

void CountdownLabel::redraw()
{
    if (!label_)
        return;
    const qint64 seconds = secondsLeft();
    label_->setText(textBlock_ ? textBlock_(seconds) : textForSeconds(seconds, timeFormat_));
    if (tickBlock_)
        tickBlock_(label_);
}

void CountdownLabel::finish()
{
    stop();
    if (endBlock_)
        endBlock_();
}
