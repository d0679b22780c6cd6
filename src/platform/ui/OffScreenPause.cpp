/*
 * Pauses a timer or animation while the nearest widget above it is hidden on a visible window, and
 * resumes it when that widget shows. The gate becomes a child of the timer or animation. It
 * watches the widget through an event filter that runs the pause and resume callbacks. follow()
 * also gives the timer or animation a hold check built on isOffScreen(), so it can ask at any
 * moment, not only when an event arrives.
 */
#include "platform/ui/OffScreenPause.h"

#include "platform/foundation/RepeatingTimer.h"
#include "platform/ui/ClockAnimation.h"

#include <QEvent>
#include <QWidget>

namespace {
QWidget* nearestView(QObject* object)
{
    // Starts at the object itself and climbs its parents. When no widget is found it returns null,
    // so no filter is installed and the gate never reports off screen.
    while (object && !object->isWidgetType())
        object = object->parent();
    return static_cast<QWidget*>(object);
}
} // namespace

OffScreenPause::OffScreenPause(QObject* owner, std::function<void()> pause, std::function<void()> resume)
    : QObject(owner), view_(nearestView(owner)), pause_(std::move(pause)), resume_(std::move(resume))
{
    if (view_)
        view_->installEventFilter(this);
}

void OffScreenPause::follow(RepeatingTimer* timer)
{
    const auto* gate = new OffScreenPause(
        timer, [timer] { timer->pause(); }, [timer] { timer->resume(); });
    timer->setHold([gate] { return gate->isOffScreen(); });
}

void OffScreenPause::follow(ClockAnimation* animation)
{
    const auto* gate = new OffScreenPause(
        animation, [animation] { animation->pause(); }, [animation] { animation->resume(); });
    animation->setHold([gate] { return gate->isOffScreen(); });
}

bool OffScreenPause::isOffScreen() const
{
    return view_ && !view_->isVisible() && view_->window()->isVisible();
}

// The view is hidden by the time it hears of it, or its screen or the window is.
bool OffScreenPause::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_.data()) {
        // A hide that arrives while the window is not visible pauses nothing, which matches
        // isOffScreen() counting only views on a shown window.
        if (event->type() == QEvent::Hide && view_->window()->isVisible())
            pause_();
        else if (event->type() == QEvent::Show)
            resume_();
    }
    return QObject::eventFilter(watched, event);
}
