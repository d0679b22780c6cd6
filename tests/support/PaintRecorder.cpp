/*
 * Watches every event in the application and records, for each paint event, the widget
 * EventReceiver maps the receiver to, until it is destroyed.
 */
#include "PaintRecorder.h"

#include "platform/ui/EventReceiver.h"

#include <QCoreApplication>
#include <QEvent>

PaintRecorder::PaintRecorder()
{
    QCoreApplication::instance()->installEventFilter(this);
}

PaintRecorder::~PaintRecorder()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PaintRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        // One entry per paint, repeats included; QPointer turns entries for deleted widgets null.
        if (QWidget* widget = EventReceiver::widget(watched))
            painted_.append(widget);
    }
    // Never swallows the event, so painting goes on.
    return QObject::eventFilter(watched, event);
}

QString PaintRecorder::describe(const QWidget* widget)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}
