#include "platform/ui/SwipeRecognizer.h"

#include "platform/foundation/MainQueue.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>

SwipeRecognizer::SwipeRecognizer(QWidget* area, std::function<bool(QPointF)> canStart,
                                 std::function<void(Direction)> onSwipe, QObject* parent)
    : QObject(parent), area_(area), canStart_(std::move(canStart)), onSwipe_(std::move(onSwipe))
{
    QCoreApplication::instance()->installEventFilter(this);
}

SwipeRecognizer::~SwipeRecognizer()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

// A mouse event that nobody takes is offered to each parent in turn, so the same press may pass here
// several times; every step below gives the same result for each of them.
bool SwipeRecognizer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !area_ || !area_->isVisible() || (widget != area_ && !area_->isAncestorOf(widget)))
        return false;
    const QPointF point = area_->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition());
    if (type == QEvent::MouseButtonPress) {
        tracking_ = canStart_(point);
        start_ = point;
        return false;
    }
    if (!tracking_)
        return false;
    tracking_ = false;
    const QPointF moved = point - start_;
    if (std::abs(moved.x()) <= area_->width() / 3.0 || std::abs(moved.x()) <= std::abs(moved.y()))
        return false;
    const Direction direction = moved.x() < 0 ? Direction::Left : Direction::Right;
    MainQueue::async(this, [this, direction] { onSwipe_(direction); });
    letGoWithoutTap(widget, *static_cast<QMouseEvent*>(event));
    return true;
}

// The widget under the finger still holds the press: it is let go far outside itself, so it takes
// the swipe for a cancelled touch, not a tap.
void SwipeRecognizer::letGoWithoutTap(QWidget* widget, const QMouseEvent& release)
{
    const QPointF away(-100000, -100000);
    QMouseEvent outside(QEvent::MouseButtonRelease, away, widget->mapToGlobal(away), release.button(),
                        release.buttons(), release.modifiers());
    QCoreApplication::sendEvent(widget, &outside);
}
