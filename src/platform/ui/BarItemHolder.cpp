#include "platform/ui/BarItemHolder.h"

#include "platform/ui/NavigationItem.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <algorithm>
#include <limits>

BarItemHolder::BarItemHolder(const NavigationItem& item) : item_(item) {}

void BarItemHolder::mousePressEvent(QMouseEvent* event)
{
    // An item that ignores a press hands it back here through its parents: it ends here.
    if (!forwarding_)
        take(event->position().toPoint());
    forward(event);
}

void BarItemHolder::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void BarItemHolder::mouseMoveEvent(QMouseEvent* event)
{
    forward(event);
}

void BarItemHolder::mouseReleaseEvent(QMouseEvent* event)
{
    forward(event);
    if (!forwarding_)
        target_ = nullptr;
}

void BarItemHolder::take(QPoint point)
{
    target_ = nullptr;
    int nearestDistance = std::numeric_limits<int>::max();
    consider(item_.leftBarButtonItems(), true, point, nearestDistance);
    consider(item_.rightBarButtonItems(), false, point, nearestDistance);
}

// Rows run from the bar's edge inwards; the nearest item whose reach holds the point is taken.
void BarItemHolder::consider(const QList<QWidget*>& row, bool fromLeft, QPoint point, int& nearestDistance)
{
    bool outermost = true;
    for (QWidget* widget : row) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->parentWidget() != this)
            continue;
        const QRect drawn = widget->geometry();
        const QRect reach(
            QPoint(outermost && fromLeft ? 0 : drawn.left() - kReach, 0),
            QPoint(outermost && !fromLeft ? width() - 1 : drawn.right() + kReach, height() - 1));
        outermost = false;
        const int distance = std::max({drawn.left() - point.x(), point.x() - drawn.right(), 0});
        if (reach.contains(point) && distance < nearestDistance) {
            target_ = widget;
            reach_ = reach;
            nearestDistance = distance;
        }
    }
}

// Within the reach the event lands on the item's nearest point, so that the item takes its release
// there as a tap; dragged out of the reach it leaves the item as a drag off it would.
void BarItemHolder::forward(QMouseEvent* event)
{
    if (forwarding_ || !target_ || !target_->isVisible()) {
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    const QRect drawn = target_->geometry();
    const QPoint at = reach_.contains(point) ? QPoint(std::clamp(point.x(), drawn.left(), drawn.right()),
                                                      std::clamp(point.y(), drawn.top(), drawn.bottom()))
                                             : point;
    QMouseEvent onItem(event->type(), QPointF(at - drawn.topLeft()), event->scenePosition(),
                       event->globalPosition(), event->button(), event->buttons(), event->modifiers(),
                       event->pointingDevice());
    onItem.setTimestamp(event->timestamp());
    forwarding_ = true;
    QCoreApplication::sendEvent(target_, &onItem);
    forwarding_ = false;
    event->setAccepted(onItem.isAccepted());
}
