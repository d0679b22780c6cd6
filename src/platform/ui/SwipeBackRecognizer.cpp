#include "platform/ui/SwipeBackRecognizer.h"

#include "platform/foundation/MainQueue.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

SwipeBackRecognizer::SwipeBackRecognizer(QWidget* area, std::function<bool(QPointF)> canStart,
                                         std::function<void()> onSwipe, QObject* parent)
    : QObject(parent), area_(area), canStart_(std::move(canStart)), onSwipe_(std::move(onSwipe))
{
    QCoreApplication::instance()->installEventFilter(this);
}

SwipeBackRecognizer::~SwipeBackRecognizer()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

// A mouse event that nobody takes is offered to each parent in turn, so the same press may pass here
// several times; every step below gives the same result for each of them.
bool SwipeBackRecognizer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !area_ || !area_->isVisible() || (widget != area_ && !area_->isAncestorOf(widget)))
        return false;
    const QPointF point = area_->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition());
    if (type == QEvent::MouseButtonPress) {
        tracking_ = point.x() <= kEdgeWidth && canStart_(point);
        start_ = point;
        return false;
    }
    if (tracking_ && point.x() - start_.x() > area_->width() / 3.0)
        MainQueue::async(this, onSwipe_);
    tracking_ = false;
    return false;
}
