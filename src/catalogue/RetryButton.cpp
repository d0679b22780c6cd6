/*
 * A full-width grey button 60 high, placed at `top`, hidden until a screen shows it.
 */
#include "catalogue/RetryButton.h"

#include "platform/ui/Font.h"

RetryButton::RetryButton(QWidget* parent, int top) : Button(parent)
{
    setObjectName(QStringLiteral("retryButton"));
    setText(kTitle);
    setFont(Font::systemFontOfSize(15));
    setTitleColor(QColor(137, 137, 137));
    setGeometry(0, top, parent->width(), 60);
    hide();
}
