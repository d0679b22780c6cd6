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

QRectF OneLineLabel::textBox() const
{
    const qreal scale = fittedScale();
    const QRectF room(contentsRect());
    return {0, 0, room.width() / scale, room.height() / scale};
}

QString OneLineLabel::shownText() const
{
    return QFontMetricsF(font()).elidedText(text(), Qt::ElideRight, textBox().width());
}

void OneLineLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    // Drawn at full size in a wider box, then scaled down into the label, so alignment holds.
    const qreal scale = fittedScale();
    painter.translate(contentsRect().topLeft());
    painter.scale(scale, scale);
    painter.drawText(textBox(), int(alignment() | Qt::TextSingleLine), shownText());
}
