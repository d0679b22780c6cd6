/*
 * Applies the shake screens' shared look through palettes: a label's text colour through
 * WindowText, a view's background through Window.
 */
#include "promotions/ShakeStyle.h"

#include "platform/ui/Font.h"

#include <QLabel>

namespace ShakeStyle {

void style(QLabel* label, const QString& name, qreal size, const QColor& color)
{
    label->setObjectName(name);
    label->setFont(Font::systemFontOfSize(size));
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

void setBackground(QWidget* view, const QColor& color)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
    // Without auto-fill, the Window colour set above would not be painted for a plain child
    // widget.
    view->setAutoFillBackground(true);
}

} // namespace ShakeStyle
