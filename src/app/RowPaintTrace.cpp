#include "app/RowPaintTrace.h"

#include "platform/foundation/Log.h"
#include "platform/ui/EventReceiver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <chrono>

namespace {
// Set on a screen's view once its rows have been reported.
constexpr const char* kReported = "rowPaintReported";

// The system's monotonic clock, which other processes read too.
qint64 monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool isRow(const QObject* object)
{
    return object->inherits("TableViewCell") || object->inherits("CollectionViewCell");
}
} // namespace

void RowPaintTrace::installFromEnvironment(QObject* parent)
{
    const QStringList screens = qEnvironmentVariable(kVariable).split(u',', Qt::SkipEmptyParts);
    if (!screens.isEmpty())
        new RowPaintTrace(screens, parent);
}

RowPaintTrace::RowPaintTrace(const QStringList& screens, QObject* parent) : QObject(parent), screens_(screens)
{
    QCoreApplication::instance()->installEventFilter(this);
}

QWidget* RowPaintTrace::unreportedScreenOf(QWidget* widget) const
{
    // A row covered by its opaque content view gets no paint of its own: what paints inside it counts.
    QWidget* view = widget;
    while (view && !isRow(view))
        view = view->parentWidget();
    for (; view; view = view->parentWidget()) {
        if (screens_.contains(view->objectName()))
            return view->property(kReported).toBool() ? nullptr : view;
    }
    return nullptr;
}

bool RowPaintTrace::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    QWidget* screen = unreportedScreenOf(EventReceiver::widget(watched));
    if (!screen)
        return false;
    screen->setProperty(kReported, true);
    // Once the event loop is back the painted frame has been flushed to the window.
    QMetaObject::invokeMethod(
        this,
        [name = screen->objectName()] {
            Log::write(QStringLiteral("rows of %1 drawn at %2 ms").arg(name).arg(monotonicMs()));
        },
        Qt::QueuedConnection);
    return false;
}
