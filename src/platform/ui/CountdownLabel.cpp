#include "platform/ui/CountdownLabel.h"

#include "platform/foundation/MainQueue.h"
#include "platform/foundation/RepeatingTimer.h"

#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <cmath>

CountdownLabel::CountdownLabel(QLabel* label)
    : QObject(label), label_(label), ticks_(new RepeatingTimer(this))
{
    label->installEventFilter(this);
}

CountdownLabel::~CountdownLabel()
{
    MainQueue::cancel(endTimer_);
}

QLabel* CountdownLabel::timeLabel() const
{
    return label_;
}

void CountdownLabel::setCountDownTime(qreal seconds)
{
    stop();
    endMs_ = Clock::current().nowMs() + std::llround(seconds * 1000);
    counting_ = seconds > 0;
    redraw();
    schedule();
}

void CountdownLabel::stop()
{
    counting_ = false;
    ticks_->stop();
    MainQueue::cancel(endTimer_);
    endTimer_ = 0;
}

bool CountdownLabel::hasPendingTimer() const
{
    return ticks_->isActive() || endTimer_ != 0;
}

qint64 CountdownLabel::secondsLeft() const
{
    return qMax<qint64>(0, (endMs_ - Clock::current().nowMs()) / 1000);
}

QString CountdownLabel::textForSeconds(qint64 seconds, const QString& format)
{
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000, Qt::UTC).toString(format);
}

bool CountdownLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide) && counting_) {
        if (event->type() == QEvent::Show)
            tick();
        if (counting_)
            schedule();
    }
    return QObject::eventFilter(watched, event);
}

// In sight the label ticks; out of sight one timer waits for the end alone.
void CountdownLabel::schedule()
{
    ticks_->stop();
    MainQueue::cancel(endTimer_);
    endTimer_ = 0;
    if (!counting_ || !label_)
        return;
    if (label_->isVisible()) {
        ticks_->start(kTickMs, [this] { tick(); });
        return;
    }
    endTimer_ = MainQueue::after(qMax<qint64>(0, endMs_ - Clock::current().nowMs()), this, [this] {
        endTimer_ = 0;
        tick();
    });
}

void CountdownLabel::tick()
{
    redraw();
    if (Clock::current().nowMs() >= endMs_)
        finish();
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
