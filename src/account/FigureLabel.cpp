/*
 * Paints one line of text in up to three runs: the part before the figure, the figure in its own
 * font and colour, and the rest. The runs are measured together so they share one baseline.
 * setText and setFigureStyle store their inputs and schedule a repaint. paintEvent builds the
 * runs, scales the line down when it is wider than the contents rect, and draws the runs from left
 * to right.
 */
#include "account/FigureLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

FigureLabel::FigureLabel(QWidget* parent) : QLabel(parent) {}

void FigureLabel::setText(const QString& text, const QString& figure)
{
    figure_ = figure;
    QLabel::setText(text);
    update();
}

void FigureLabel::setFigureStyle(const QColor& color, const QFont& font)
{
    figureColor_ = color;
    figureFont_ = font;
    update();
}

QList<FigureLabel::Run> FigureLabel::runs() const
{
    const QColor plain = palette().color(foregroundRole());
    // An empty figure, or one not found in the text, yields a single plain run.
    const qsizetype at = figure_.isEmpty() ? -1 : text().indexOf(figure_);
    if (at < 0)
        return {{text(), font(), plain}};
    return {{text().left(at), font(), plain},
            {figure_, figureFont_, figureColor_},
            {text().mid(at + figure_.size()), font(), plain}};
}

void FigureLabel::paintEvent(QPaintEvent*)
{
    const QList<Run> parts = runs();
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
    for (const Run& run : parts) {
        const QFontMetricsF metrics(run.font);
        width += metrics.horizontalAdvance(run.text);
        ascent = std::max(ascent, metrics.ascent());
        descent = std::max(descent, metrics.descent());
    }
    const QRectF room(contentsRect());
    // Example: 300 pixels of text in a 200-wide rect draws at 0.67. Text 500 pixels wide would
    // need 0.4, but the scale stops at 0.5 and the clip cuts off the overflow.
    const qreal scale = width > room.width() ? std::max(kMinimumScale, room.width() / width) : 1.0;
    QPainter painter(this);
    painter.setClipRect(room);
    painter.translate(room.topLeft());
    painter.scale(scale, scale);
    // Alignment is worked out in unscaled units, so the room's width is divided by the scale.
    const qreal roomWidth = room.width() / scale;
    qreal x = alignment() & Qt::AlignHCenter ? (roomWidth - width) / 2
              : alignment() & Qt::AlignRight ? roomWidth - width
                                             : 0;
    // The runs share one baseline, the whole line centred in the height.
    const qreal baseline = (room.height() / scale - ascent - descent) / 2 + ascent;
    for (const Run& run : parts) {
        painter.setFont(run.font);
        painter.setPen(run.color);
        painter.drawText(QPointF(x, baseline), run.text);
        x += QFontMetricsF(run.font).horizontalAdvance(run.text);
    }
}
