#pragma once

#include <QPixmap>

class QPainter;

// A picture that keeps its caps and stretches only what lies between them, as a UIKit stretchable
// image does: the left cap's width from the left edge and the rest of the row after the one middle
// column on the right, alike from top to bottom. A cap of 0 stretches the picture whole along that
// axis. Sizes are in points.
class StretchableImage
{
public:
    StretchableImage() = default;
    StretchableImage(const QPixmap& image, int leftCapWidth, int topCapHeight);

    QPixmap image() const { return image_; }
    int leftCapWidth() const { return leftCapWidth_; }
    int topCapHeight() const { return topCapHeight_; }
    bool isNull() const { return image_.isNull(); }

    void draw(QPainter& painter, const QRect& target) const;
    // A picture of that size, at the picture's own scale.
    QPixmap stretchedTo(QSize size) const;

private:
    QPixmap image_;
    int leftCapWidth_ = 0;
    int topCapHeight_ = 0;
};
