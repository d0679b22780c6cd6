/*
 * Draws a pixmap nine-patch style with Qt's border-pixmap helper, keeping the caps and stretching
 * the middle; stretchedTo renders that into a new transparent pixmap.
 */
#include "kit/StretchableImage.h"

#include <QPainter>
#include <cmath>
#include <qdrawutil.h>

StretchableImage::StretchableImage(const QPixmap& image, int leftCapWidth, int topCapHeight)
    : image_(image), leftCapWidth_(std::max(0, leftCapWidth)), topCapHeight_(std::max(0, topCapHeight))
{
}

void StretchableImage::draw(QPainter& painter, const QRect& target) const
{
    if (image_.isNull())
        return;
    const QSizeF size = image_.deviceIndependentSize();
    // The far cap is what remains after the near cap and one middle point, e.g. width 20 with left
    // cap 9 gives a right cap of 10.
    const auto farCap = [](int cap, qreal length) {
        return cap > 0 ? std::max(0, int(length) - cap - 1) : 0;
    };
    const QMargins caps(leftCapWidth_, topCapHeight_, farCap(leftCapWidth_, size.width()),
                        farCap(topCapHeight_, size.height()));
    // Caps are in points but the source margins are in device pixels, so they are scaled, e.g. 9
    // at ratio 2 is 18.
    const qreal scale = image_.devicePixelRatio();
    const QMargins sourceCaps(qRound(caps.left() * scale), qRound(caps.top() * scale),
                              qRound(caps.right() * scale), qRound(caps.bottom() * scale));
    qDrawBorderPixmap(&painter, target, caps, image_, image_.rect(), sourceCaps, QTileRules());
}

QPixmap StretchableImage::stretchedTo(QSize size) const
{
    const qreal scale = image_.isNull() ? 1.0 : image_.devicePixelRatio();
    QPixmap result(size * scale);
    result.setDevicePixelRatio(scale);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter, QRect(QPoint(), size));
    return result;
}
