#include "platform/ui/SwipeRecognizer.h"

#include "platform/foundation/Clock.h"
#include "platform/ui/EventReceiver.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Set while a held press goes on to its widget, so that no recognizer holds it again.
bool& replaying()
{
    static bool replaying = false;
    return replaying;
}
} // namespace

SwipeRecognizer::SwipeRecognizer(QWidget* area, Handlers handlers, QObject* parent)
    : QObject(parent), area_(area), handlers_(std::move(handlers))
{
    QCoreApplication::instance()->installEventFilter(this);
}

SwipeRecognizer::~SwipeRecognizer()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

// The window hands a mouse event to the widget under the finger, and one that widget ignores to each
// parent in turn, so the same event may pass here several times; whatever is taken is taken at its
// first pass, which ends its delivery.
bool SwipeRecognizer::eventFilter(QObject* watched, QEvent* event)
{
    // Objects half destroyed still send events through here: only a mouse event touches the receiver.
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                       type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    QWidget* widget = mouse ? EventReceiver::widget(watched) : nullptr;
    if (!widget)
        return false;
    switch (type) {
    case QEvent::MouseButtonPress:
        return press(widget, *static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
        // Comes after the second press of a double click: a held press is replayed as a plain one.
        return state_ == State::Holding || state_ == State::Swiping;
    case QEvent::MouseMove:
        return move(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return release(*static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

bool SwipeRecognizer::press(QWidget* widget, const QMouseEvent& event)
{
    if (replaying() || event.button() != Qt::LeftButton)
        return false;
    // A swipe whose release never came (its window lost the mouse) ends before the next drag.
    if (state_ == State::Swiping)
        endSwipe(samples_.back().distance);
    state_ = State::Idle;
    press_.reset();
    if (!startsHere(widget, event))
        return false;
    state_ = State::Holding;
    target_ = widget;
    press_.reset(event.clone());
    samples_.clear();
    record(0);
    return true;
}

bool SwipeRecognizer::startsHere(QWidget* widget, const QMouseEvent& event) const
{
    if (!area_ || !area_->isVisible() || (widget != area_ && !area_->isAncestorOf(widget)))
        return false;
    const QPointF point = area_->mapFromGlobal(event.globalPosition());
    return point.x() >= 0 && point.x() <= kEdgeWidth && handlers_.canStart && handlers_.canStart(point);
}

bool SwipeRecognizer::move(const QMouseEvent& event)
{
    if ((state_ != State::Holding && state_ != State::Swiping) || !(event.buttons() & Qt::LeftButton))
        return false;
    const qreal distance = distanceTo(event);
    record(distance);
    if (state_ == State::Holding) {
        const QPointF travel = event.globalPosition() - press_->globalPosition();
        if (std::max(std::abs(travel.x()), std::abs(travel.y())) < kDecisionDistance)
            return true;
        if (travel.x() <= std::abs(travel.y())) {
            // Not a swipe back: the widget under the finger has the drag from its start.
            state_ = State::Passing;
            replayPress();
            return false;
        }
        state_ = State::Swiping;
        if (handlers_.began)
            handlers_.began();
    }
    if (handlers_.moved)
        handlers_.moved(distance);
    return true;
}

bool SwipeRecognizer::release(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return false;
    const State state = std::exchange(state_, State::Idle);
    if (state == State::Holding)
        replayPress();
    if (state != State::Swiping)
        return false;
    record(distanceTo(event));
    endSwipe(samples_.back().distance);
    return true;
}

void SwipeRecognizer::replayPress()
{
    const std::unique_ptr<QMouseEvent> pressed = std::move(press_);
    if (!target_ || !target_->isVisible())
        return;
    replaying() = true;
    QCoreApplication::sendEvent(target_, pressed.get());
    replaying() = false;
}

void SwipeRecognizer::endSwipe(qreal distance)
{
    press_.reset();
    if (handlers_.ended)
        handlers_.ended(distance, velocity());
}

qreal SwipeRecognizer::distanceTo(const QMouseEvent& event) const
{
    return event.globalPosition().x() - press_->globalPosition().x();
}

void SwipeRecognizer::record(qreal distance)
{
    const qint64 now = Clock::current().nowMs();
    samples_.push_back({now, distance});
    while (samples_.front().ms < now - kVelocityWindowMs)
        samples_.pop_front();
}

// Over the moves of the last stretch: a finger that rested before lifting has no speed left.
qreal SwipeRecognizer::velocity() const
{
    if (samples_.size() < 2)
        return 0;
    const qint64 elapsed = samples_.back().ms - samples_.front().ms;
    return elapsed > 0 ? (samples_.back().distance - samples_.front().distance) * 1000.0 / qreal(elapsed) : 0;
}
