/*
 * Turns one QAction on the view into a shake: its window-scoped shortcut and its context-menu
 * entry both call shake, which calls the began handler and then the ended handler with
 * kMotionShake, skipping either one that is empty.
 */
#include "platform/sdk/ShakeMotion.h"

#include <QAction>
#include <QWidget>

ShakeMotion::ShakeMotion(QWidget* view, Handlers handlers)
    : QObject(view), handlers_(std::move(handlers)), action_(new QAction(QStringLiteral("摇一摇"), view))
{
    action_->setObjectName(QStringLiteral("shakeGesture"));
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // Only while the view shows, so a screen pushed above it gets no shakes.
    action_->setShortcutContext(Qt::WindowShortcut);
    view->addAction(action_);
    // Without this policy the view's added actions would not be listed when the user right-clicks
    // it.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(action_, &QAction::triggered, this, &ShakeMotion::shake);
}

void ShakeMotion::shake()
{
    if (handlers_.began)
        handlers_.began();
    if (handlers_.ended)
        handlers_.ended(kMotionShake);
}
