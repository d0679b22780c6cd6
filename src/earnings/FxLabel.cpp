/*
 * Gives the labels of the distribution cells one look: an object name, a system font of the given
 * size, a text colour and an alignment. makeFxLabel creates a label and hands it to styleFxLabel,
 * which also restyles a label that already exists.
 */
#include "earnings/FxLabel.h"

#include "platform/ui/Font.h"

#include <QLabel>

QLabel* makeFxLabel(QWidget* parent, const QString& objectName, int pointSize, const QColor& colour,
                    Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    styleFxLabel(label, objectName, pointSize, colour, alignment);
    return label;
}

void styleFxLabel(QLabel* label, const QString& objectName, int pointSize, const QColor& colour,
                  Qt::Alignment alignment)
{
    label->setObjectName(objectName);
    label->setFont(Font::systemFontOfSize(pointSize));
    QPalette palette = label->palette();
    // WindowText is the palette role a QLabel draws its text in.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(alignment);
}
