#include "platform/ui/OneLineLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

OneLineLabel::OneLineLabel(QWidget* parent) : QLabel(parent) {}

void OneLineLabel::setAdjustsFontSizeToFitWidth(bool adjusts)
{
    adjustsFontSize_ = adjusts;
    update();
}

qreal OneLineLabel::fittedScale() const
{
    const qreal textWidth = QFontMetricsF(font()).horizontalAdvance(text());
    const qreal room = contentsRect().width();
    if (!adjustsFontSize_ || textWidth <= room)
        return 1.0;
    return std::max(kMinimumScale, room / textWidth);
}

void OneLineLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    // Drawn at full size in a wider box, then scaled down into the label, so alignment holds.
    const qreal scale = fittedScale();
    const QRectF room(contentsRect());
    const QRectF box(0, 0, room.width() / scale, room.height() / scale);
    painter.translate(room.topLeft());
    painter.scale(scale, scale);
    const QString shown = QFontMetricsF(font()).elidedText(text(), Qt::ElideRight, box.width());
    painter.drawText(box, int(alignment() | Qt::TextSingleLine), shown);
}
