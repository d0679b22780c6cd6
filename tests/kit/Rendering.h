#pragma once

#include <QImage>
#include <QWidget>

// The widget and its children drawn on a transparent canvas, without any window background, so
// that a pixel shows exactly what the widget itself draws.
inline QImage renderAlone(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
