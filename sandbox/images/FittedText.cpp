/*
 * Shrinks a text's font one pixel at a time until its word-wrapped bounds fit the box, then draws
 * it with the same flags.
 */
#include "sandbox/images/FittedText.h"

#include <QFontMetricsF>
#include <QPainter>

FittedText::FittedText(QString text, const QFont& preferred, const QRectF& box, int flags)
    : text_(std::move(text)), font_(preferred), box_(box), flags_(flags | Qt::TextWordWrap)
{
    // A text still too big at kSmallestPixelSize keeps that size and may run past the box.
    while (font_.pixelSize() > kSmallestPixelSize && !fits())
        font_.setPixelSize(font_.pixelSize() - 1);
}

QRectF FittedText::bounds() const
{
    return QFontMetricsF(font_).boundingRect(box_, flags_, text_);
}

void FittedText::draw(QPainter& painter) const
{
    painter.setFont(font_);
    painter.drawText(box_, flags_, text_);
}

bool FittedText::fits() const
{
    const QRectF taken = bounds();
    return taken.width() <= box_.width() && taken.height() <= box_.height();
}
