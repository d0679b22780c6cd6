/*
 * Draws a translucent black rounded bar in a hidden, mouse-transparent widget; setBar turns a
 * fractional rect into whole-pixel geometry and an offset bar, and repaints only when that inner
 * rect changes.
 */
#include "platform/ui/ScrollIndicator.h"

#include <QPainter>

ScrollIndicator::ScrollIndicator(QWidget* content) : QWidget(content)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ScrollIndicator::setBar(const QRectF& bar)
{
    // For example, the bar (10.5, 3.2, 2.5, 36) gives the geometry (10, 3, 3, 37) and the inner
    // rect (0.5, 0.2, 2.5, 36).
    const QRect whole = bar.toAlignedRect();
    const QRectF inside = bar.translated(-whole.topLeft());
    if (inside != bar_) {
        bar_ = inside;
        update();
    }
    setGeometry(whole);
}

void ScrollIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    const qreal radius = std::min(bar_.width(), bar_.height()) / 2;
    painter.drawRoundedRect(bar_, radius, radius);
}
