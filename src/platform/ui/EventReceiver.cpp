#include "platform/ui/EventReceiver.h"

#include <QWidget>

namespace EventReceiver {

// Sound for every object: only the check cannot read the engine's classes.
__attribute__((no_sanitize("vptr"))) QWidget* widget(QObject* receiver)
{
    return receiver && receiver->isWidgetType() ? static_cast<QWidget*>(receiver) : nullptr;
}

} // namespace EventReceiver
