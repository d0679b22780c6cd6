#include "platform/ui/SwipeRecognizer.h"

#include "platform/foundation/Clock.h"
#include "platform/ui/EventReceiver.h"
#include "platform/ui/PressCancel.h"
#include "platform/ui/SidewaysDrag.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Set while a recognizer hands a widget an event of its own (a held press, a release that takes a press
// back), so that no recognizer acts on it.
bool& forwarding()
{
    static bool forwarding = false;
    return forwarding;
}

template <typename Delivery> void forward(const Delivery& delivery)
{
    forwarding() = true;
    delivery();
    forwarding() = false;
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
    // Objects half destroyed still send events through here: only a mouse event, or the focus a press
    // gives, touches the receiver.
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
        // Its window hears of it too.
        if (QWidget* focused = EventReceiver::widget(watched))
            focusedByPress_ = focused;
        return false;
    }
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                       type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    QWidget* widget = mouse && !forwarding() ? EventReceiver::widget(watched) : nullptr;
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
    QPointer<QWidget> focusedByPress = std::exchange(focusedByPress_, nullptr);
    if (event.button() != Qt::LeftButton || isPassedOn(widget, event))
        return false;
    // A swipe whose release never came (its window lost the mouse) ends before the next drag.
    if (state_ == State::Swiping)
        endSwipe(samples_.back().distance);
    target_ = widget;
    press_.reset(event.clone());
    state_ = startFor(widget, event, focusedByPress);
    pressFocused_ = std::move(focusedByPress);
    samples_.clear();
    record(0);
    return state_ == State::Holding;
}

// A press that goes on to the content is handed on to each parent in turn while they ignore it: only
// its first pass, at the widget under the finger, counts.
bool SwipeRecognizer::isPassedOn(const QWidget* widget, const QMouseEvent& event) const
{
    return press_ && target_ && widget->isAncestorOf(target_) && event.timestamp() == press_->timestamp() &&
           event.globalPosition() == press_->globalPosition();
}

SwipeRecognizer::State SwipeRecognizer::startFor(const QWidget* widget, const QMouseEvent& event,
                                                 const QWidget* focusedByPress) const
{
    if (!area_ || !area_->isVisible() || (widget != area_ && !area_->isAncestorOf(widget)))
        return State::Idle;
    const QPointF point = area_->mapFromGlobal(event.globalPosition());
    if (point.x() < 0 || !handlers_.canStart || !handlers_.canStart(point))
        return State::Idle;
    if (point.x() <= kEdgeWidth)
        return State::Holding;
    // The application gives a text field its focus before anyone sees the press: one that this press
    // focused is not yet being edited.
    return SidewaysDrag::isKeptBy(widget, area_, focusedByPress) ? State::Idle : State::Watching;
}

bool SwipeRecognizer::move(const QMouseEvent& event)
{
    const bool undecided = state_ == State::Holding || state_ == State::Watching;
    if ((!undecided && state_ != State::Swiping) || !(event.buttons() & Qt::LeftButton))
        return false;
    const qreal distance = distanceTo(event);
    record(distance);
    if (undecided && !decide(event))
        return state_ == State::Holding;
    if (handlers_.moved)
        handlers_.moved(distance);
    return true;
}

// Whether the drag has now become the swipe.
bool SwipeRecognizer::decide(const QMouseEvent& event)
{
    const QPointF travel = event.globalPosition() - press_->globalPosition();
    if (std::max(std::abs(travel.x()), std::abs(travel.y())) < kDecisionDistance)
        return false;
    const State decided = std::exchange(state_, State::Passing);
    // The exact opposite of a vertical list's rule, so that every drag moves one or the other.
    if (travel.x() <= std::abs(travel.y())) {
        // Not a swipe back: the widget under the finger has the drag from its start.
        if (decided == State::Holding)
            replayPress();
        return false;
    }
    if (decided == State::Watching && target_)
        forward([this] { PressCancel::send(target_); });
    // The drag was never the field's: it is not left focused by it.
    if (pressFocused_)
        pressFocused_->clearFocus();
    state_ = State::Swiping;
    if (handlers_.began)
        handlers_.began();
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
    if (target_ && target_->isVisible())
        forward([this, &pressed] { QCoreApplication::sendEvent(target_, pressed.get()); });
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
