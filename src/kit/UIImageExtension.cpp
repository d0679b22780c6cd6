/*
 * Makes pictures from the image library: stretchable with middle caps, one-pixel colour fills,
 * image views at the picture's own size, and circles. The two circle functions draw on a
 * transparent pixmap from blank, at the source picture's scale. They fill the ellipse through
 * fillEllipse, so the round edge is antialiased rather than clipped.
 */
#include "kit/UIImageExtension.h"

#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"

#include <QPainter>

namespace UIImage {

namespace {
// A transparent picture of the size in points, at the scale given.
QPixmap blank(QSizeF size, qreal scale)
{
    // The pixel size is the point size times the scale: 50 x 50 points at scale 2 is 100 x 100
    // pixels. The ratio keeps painting coordinates in points.
    QPixmap pixmap((size * scale).toSize());
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

qreal scaleOf(const QPixmap& image)
{
    return image.isNull() ? 1.0 : image.devicePixelRatio();
}

// Fills the ellipse with the picture drawn at its own size from the origin given: unlike a clip, the
// fill keeps the edge smooth.
void fillEllipse(QPainter& painter, const QRectF& ellipse, const QPixmap& image, QPointF origin)
{
    QImage pixels = image.toImage();
    // The pixels are reset to ratio 1 and the brush transform scales them down by the old scale,
    // so a 2x picture lands at its point size, shifted to the origin.
    const qreal scale = pixels.devicePixelRatio();
    pixels.setDevicePixelRatio(1);
    QBrush brush(pixels);
    brush.setTransform(QTransform::fromTranslate(origin.x(), origin.y()).scale(1 / scale, 1 / scale));
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawEllipse(ellipse);
}
} // namespace

StretchableImage resizedImage(const QString& name)
{
    const QPixmap image = ImageLibrary::named(name);
    const QSizeF size = image.deviceIndependentSize();
    // The caps are half the point size, truncated: a 25 x 40 picture gives caps of 12 and 20.
    return {image, static_cast<int>(size.width() / 2), static_cast<int>(size.height() / 2)};
}

QPixmap createImageWithColor(const QColor& color)
{
    // One pixel at ratio 1, unlike the scaled pictures elsewhere in this file.
    QPixmap pixmap(1, 1);
    pixmap.fill(color);
    return pixmap;
}

QPixmap circleImageWithName(const QString& name, qreal borderWidth, const QColor& borderColor)
{
    const QPixmap image = ImageLibrary::named(name);
    const QSizeF imageSize = image.deviceIndependentSize();
    // The disc's diameter is the picture width plus both borders, so 60 wide with a border of 2
    // gives 64. The canvas height follows the picture height instead, so only a square picture
    // gives a whole disc in the middle.
    const qreal side = imageSize.width() + 2 * borderWidth;
    QPixmap result = blank(QSizeF(side, imageSize.height() + 2 * borderWidth), scaleOf(image));
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal radius = side / 2;
    const QPointF centre(radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(borderColor);
    // The border colour fills the whole disc first; the picture then covers all of it but a ring
    // of borderWidth.
    painter.drawEllipse(centre, radius, radius);
    if (!image.isNull()) {
        // The picture starts at (borderWidth, borderWidth), inside the ring, and shows only within
        // the radius less the border.
        const qreal inner = radius - borderWidth;
        fillEllipse(painter, QRectF(centre - QPointF(inner, inner), QSizeF(2 * inner, 2 * inner)), image,
                    QPointF(borderWidth, borderWidth));
    }
    return result;
}

ImageView* imageViewWithImageName(const QString& name, QWidget* parent)
{
    const QPixmap image = ImageLibrary::named(name);
    auto* view = new ImageView(image, parent);
    view->resize(image.deviceIndependentSize().toSize());
    return view;
}

QPixmap circleImage(const QPixmap& image)
{
    // A null picture is returned unchanged, with no painting.
    if (image.isNull())
        return image;
    const QSizeF size = image.deviceIndependentSize();
    QPixmap result = blank(size, image.devicePixelRatio());
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The ellipse fills the whole rectangle, so a square picture becomes a circle and any other
    // shape an ellipse.
    fillEllipse(painter, QRectF(QPointF(), size), image, QPointF());
    return result;
}

} // namespace UIImage
