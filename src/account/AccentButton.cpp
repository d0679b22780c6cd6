/*
 * Makes a styled Button, keeping the title as its object name and the tag in a dynamic "tag"
 * property that callers can read back to tell buttons apart.
 */
#include "account/AccentButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"

#include <QColor>

Button* AccentButton::create(QWidget* parent, const QString& title, int tag)
{
    auto* button = new Button(parent);
    button->setObjectName(title);
    button->setText(title);
    button->setFont(Font::systemFontOfSize(13));
    button->setTitleColor(Qt::white);
    button->setBackgroundColor(QColor(244, 62, 121));
    button->setCornerRadius(8);
    button->setProperty("tag", tag);
    return button;
}
