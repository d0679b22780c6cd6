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

// The smallest rectangle holding every pixel the widget visibly draws (the faintest edges of
// smoothed glyphs left out), in its own coordinates; an empty rectangle when it draws nothing. What
// the widget cuts at its edges ends on them.
inline QRect inkBounds(QWidget& widget)
{
    constexpr int kVisibleAlpha = 64;
    const QImage image = renderAlone(widget);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) >= kVisibleAlpha)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}
