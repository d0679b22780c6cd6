/*
 * Sets up a centred, bold 14-point label whose text is drawn in the same grey as the refresh
 * header's arrow.
 */
#include "platform/ui/RefreshLabel.h"

#include "platform/ui/Font.h"

RefreshLabel::RefreshLabel(const QString& objectName, QWidget* parent) : QLabel(parent)
{
    setObjectName(objectName);
    setAlignment(Qt::AlignCenter);
    setFont(Font::boldSystemFontOfSize(14));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(90, 90, 90));
    setPalette(colours);
}
