/*
 * Builds and paints line views. createLineInRect sets the frame, type and colour, then picks the
 * stroke; paintEvent draws each stored stroke as thick as the view is across the line.
 */
#include "kit/JMDrawLine.h"

#include <QPainter>

JMDrawLine* JMDrawLine::createLineInRect(const QRectF& rect, unsigned drawType, const QColor& color,
                                         QWidget* parent)
{
    auto* line = new JMDrawLine(parent);
    // The widget frame is the rect rounded outward to whole pixels; the exact rect is kept in
    // lineRect.
    line->setGeometry(rect.toAlignedRect());
    line->setLineRect(rect);
    line->setDrawType(drawType);
    line->setLineColor(color);
    switch (drawType) {
    case SolidVertical:
    case SolidHorizontal:
        line->drawRealLine(drawType == SolidHorizontal);
        break;
    case DottedVertical:
    case DottedHorizontal:
        line->drawDottedLine(drawType == DottedHorizontal);
        break;
    default:
        break;
    }
    return line;
}

JMDrawLine::JMDrawLine(QWidget* parent) : QWidget(parent) {}

QColor JMDrawLine::lineColor() const
{
    return lineColor_.isValid() ? lineColor_ : QColor::fromRgbF(0.5, 0.5, 0.5);
}

void JMDrawLine::setLineColor(const QColor& color)
{
    lineColor_ = color;
}

void JMDrawLine::drawRealLine(bool horizontal)
{
    // Assigning drops any earlier strokes, whereas drawDottedLine appends.
    strokes_ = {Stroke{false, horizontal, lineColor()}};
    update();
}

void JMDrawLine::drawDottedLine(bool horizontal)
{
    strokes_.append(Stroke{true, horizontal, lineColor_});
    update();
}

void JMDrawLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(rect());
    for (const Stroke& stroke : std::as_const(strokes_)) {
        // A horizontal line uses the view's height as its pen width, a vertical one uses the
        // view's width.
        const qreal thickness = stroke.horizontal ? frame.height() : frame.width();
        // Skipping zero thickness also keeps the dash pattern below from dividing by zero.
        if (!stroke.color.isValid() || thickness <= 0)
            continue;
        QPen pen(stroke.color, thickness, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
        // The dots are 1 point long with gaps of 2; a pen counts its pattern in line widths.
        if (stroke.dotted)
            pen.setDashPattern({1 / thickness, 2 / thickness});
        painter.setPen(pen);
        const qreal shortening = stroke.dotted ? 0.5 : 0.0;
        if (stroke.horizontal) {
            // A solid line runs along the top edge, so half its width falls outside the view; a
            // dotted one runs along the middle and stops half a point short.
            const qreal y = stroke.dotted ? frame.center().y() : 0.0;
            painter.drawLine(QPointF(0, y), QPointF(frame.width() - shortening, y));
        } else {
            const qreal x = stroke.dotted ? frame.center().x() : 0.0;
            painter.drawLine(QPointF(x, 0), QPointF(x, frame.height() - shortening));
        }
    }
}
