/*
 * Draws a horizontal line through the label's vertical middle, then the label's usual text over
 * it.
 */
#include "kit/DiscountLabel.h"

#include <QPainter>

DiscountLabel::DiscountLabel(QWidget* parent) : QLabel(parent) {}

void DiscountLabel::setLineColor(const QColor& color)
{
    lineColor_ = color;
    update();
}

void DiscountLabel::setLineWidth(double width)
{
    lineWidth_ = width;
    update();
}

void DiscountLabel::paintEvent(QPaintEvent* event)
{
    {
        // The painter lives in its own scope so it ends before QLabel::paintEvent opens another on
        // the same widget.
        QPainter painter(this);
        painter.setPen(QPen(lineColor_, lineWidth_));
        // The middle of the height, 9.0 on an 18-tall label.
        const qreal middle = height() / 2.0;
        painter.drawLine(QPointF(0, middle), QPointF(width(), middle));
    }
    QLabel::paintEvent(event);
}
