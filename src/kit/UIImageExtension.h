#pragma once

#include "kit/StretchableImage.h"

#include <QColor>
#include <QPixmap>
#include <QString>

class ImageView;
class QWidget;

// Pictures by name, made round, ringed, stretchable or of one colour.
namespace UIImage {

// The named picture stretching from its middle: caps of half its width and half its height.
StretchableImage resizedImage(const QString& name);
// One point of the colour.
QPixmap createImageWithColor(const QColor& color);
// The named picture cut to a circle as wide as the picture, in a ring of the border colour. A missing
// picture gives the disc of the border colour alone.
QPixmap circleImageWithName(const QString& name, qreal borderWidth, const QColor& borderColor);
// A new image view, child of the parent, showing the named picture at its own size.
ImageView* imageViewWithImageName(const QString& name, QWidget* parent);
// The picture cut to the ellipse inscribed in its rectangle, on a transparent ground.
QPixmap circleImage(const QPixmap& image);

} // namespace UIImage
