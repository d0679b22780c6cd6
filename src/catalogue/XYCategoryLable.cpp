#include "catalogue/XYCategoryLable.h"

#include <QPainter>

XYCategoryLable::XYCategoryLable(QWidget* parent) : QLabel(parent)
{
    QFont labelFont = font();
    labelFont.setPixelSize(15);
    setFont(labelFont);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TranslucentBackground);
    setScale(0);
}

void XYCategoryLable::setScale(qreal scale)
{
    scale_ = scale;
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText,
                     QColor::fromRgbF(float(scale), float(0.2 * scale), float(0.4 * scale)));
    setPalette(palette);
    update();
}

// Scaled about the centre, as a view's transform scales it, without changing its frame.
void XYCategoryLable::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    painter.scale(drawnScale(), drawnScale());
    painter.translate(-centre);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(rect(), int(alignment()), text());
}
