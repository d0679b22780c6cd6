/*
 * Filters the mouse events of one widget. A left press records its global position, and a move
 * beyond ScrollView::kDragThreshold or outside the widget cancels it. A left release within the
 * threshold and inside the widget queues the action through MainQueue::async. The filter always
 * returns false, so the widget still receives every event.
 */
#include "platform/ui/TapRecognizer.h"

#include "platform/foundation/MainQueue.h"
#include "platform/ui/ScrollView.h"

#include <QLineF>
#include <QMouseEvent>
#include <QWidget>

TapRecognizer::TapRecognizer(QWidget* view, std::function<void()> action)
    : QObject(view), view_(view), action_(std::move(action))
{
    view->installEventFilter(this);
}

bool TapRecognizer::isTap(QPointF globalRelease) const
{
    // Needs a pending press, a distance below the drag threshold and a release point inside the
    // widget's own rect.
    return press_ && QLineF(*press_, globalRelease).length() < ScrollView::kDragThreshold &&
           view_->rect().contains(view_->mapFromGlobal(globalRelease).toPoint());
}

bool TapRecognizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Every press clears the old state, so a press with another button leaves nothing pending.
        press_.reset();
        if (mouse->button() == Qt::LeftButton)
            press_ = mouse->globalPosition();
        break;
    }
    case QEvent::MouseMove:
        // Once cancelled, moving back does not restore the press.
        if (press_ && !isTap(static_cast<QMouseEvent*>(event)->globalPosition()))
            press_.reset();
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && isTap(mouse->globalPosition()))
            MainQueue::async(this, action_);
        press_.reset();
        break;
    }
    default:
        break;
    }
    return false;
}
