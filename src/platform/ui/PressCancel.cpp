/*
 * Ends a widget's press by sending it a left-button release, with no buttons held, at a point far
 * outside it.
 */
#include "platform/ui/PressCancel.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace PressCancel {

void send(QWidget* pressed)
{
    const QPointF away(-1e6, -1e6);
    QMouseEvent cancel(QEvent::MouseButtonRelease, away, away, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pressed, &cancel);
}

} // namespace PressCancel
