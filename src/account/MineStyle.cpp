/*
 * Styles the tab by editing a copy of each widget's palette and setting it back: text colour as
 * WindowText, background as Window.
 */
#include "account/MineStyle.h"

#include "platform/ui/Font.h"

#include <QLabel>

namespace MineStyle {

void style(QLabel* label, const QString& name, qreal size, const QColor& color)
{
    label->setObjectName(name);
    label->setFont(Font::systemFontOfSize(size));
    setTextColor(label, color);
}

void setTextColor(QWidget* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

void setBackground(QWidget* view, const QColor& color)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
    // Without auto-fill, Qt does not paint the Window colour behind the widget.
    view->setAutoFillBackground(true);
}

} // namespace MineStyle
