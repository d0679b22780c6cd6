/*
 * One filter object, parented to the application, counts nested holds and drops mouse presses
 * while any hold is open. begin() and end() change the count and let updateFilter install or
 * remove the filter. A press swallowed while blocked sets a flag that keeps the filter in place,
 * swallowing moves and the matching release even after the count reaches zero.
 */
#include "platform/ui/InteractionBlocker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <algorithm>

// Lives as long as the application, which it filters.
InteractionBlocker& InteractionBlocker::shared()
{
    static QPointer<InteractionBlocker> blocker;
    if (!blocker)
        blocker = new InteractionBlocker(QCoreApplication::instance());
    return *blocker;
}

void InteractionBlocker::begin()
{
    ++shared().holds_;
    shared().updateFilter();
}

void InteractionBlocker::end()
{
    InteractionBlocker& blocker = shared();
    // Clamped at zero, so an extra end() cannot make a later begin() leave the count at zero.
    blocker.holds_ = std::max(0, blocker.holds_ - 1);
    blocker.updateFilter();
}

InteractionBlocker::InteractionBlocker(QObject* application) : QObject(application) {}

void InteractionBlocker::updateFilter()
{
    const bool wanted = holds_ > 0 || pressDropped_;
    if (wanted == installed_)
        return;
    installed_ = wanted;
    if (wanted)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool InteractionBlocker::eventFilter(QObject* watched, QEvent* event)
{
    Q_UNUSED(watched)
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (holds_ == 0)
            return false;
        // From here until the release, the whole gesture belongs to the filter.
        pressDropped_ = true;
        return true;
    case QEvent::MouseMove:
        return pressDropped_;
    case QEvent::MouseButtonRelease:
        if (!pressDropped_)
            return false;
        // The gesture is over; with no hold left, updateFilter now removes the filter.
        pressDropped_ = false;
        updateFilter();
        return true;
    default:
        return false;
    }
}
