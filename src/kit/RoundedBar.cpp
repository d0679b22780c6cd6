#include "kit/RoundedBar.h"

#include <QPainter>
#include <algorithm>

RoundedBar::RoundedBar(QWidget* parent) : ImageView(parent) {}

void RoundedBar::setCornerRadius(qreal radius)
{
    cornerRadius_ = std::max<qreal>(0, radius);
    update();
}

void RoundedBar::paintEvent(QPaintEvent* event)
{
    const QColor fill = palette().color(QPalette::Window);
    if (fill.alpha() > 0 && width() > 0) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        // A bar narrower than its corners stays a pill rather than bulging past its ends.
        const qreal radius = std::min({cornerRadius_, width() / 2.0, height() / 2.0});
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }
    ImageView::paintEvent(event);
}
