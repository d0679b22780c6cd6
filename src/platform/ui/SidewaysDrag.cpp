/*
 * A focused text field on or above the widget keeps the drag, unless the press itself just focused
 * it; so does any widget below the area that sets the property.
 */
#include "platform/ui/SidewaysDrag.h"

#include "platform/ui/KeyboardManager.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace SidewaysDrag {

bool isKeptBy(const QWidget* widget, const QWidget* area, const QWidget* focusedByPress)
{
    const QWidget* field = QApplication::focusWidget();
    if (field && field != focusedByPress && KeyboardManager::isTextField(field) &&
        (field == widget || field->isAncestorOf(widget)))
        return true;
    // The walk stops before reaching area, so the area's own property is never read.
    for (const QWidget* view = widget; view && view != area; view = view->parentWidget()) {
        if (view->property(kScrollsRightwards).toBool())
            return true;
    }
    return false;
}

} // namespace SidewaysDrag
