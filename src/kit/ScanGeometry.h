#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>

// Where the code scanner puts its pieces on a screen of W x H points: a square window of side
// W x 200 / 320, centred, with grey masks around it, the hint above and the torch below.
class ScanGeometry
{
public:
    explicit ScanGeometry(QSizeF screen);

    qreal side() const { return side_; }
    // The height of the area above the window, and of the one below.
    qreal top() const { return top_; }
    QRectF window() const;
    QRectF topMask() const;
    QRectF leftMask() const;
    QRectF rightMask() const;
    QRectF bottomMask() const;
    QRectF hintLabel() const;
    QRectF torchButton() const;
    // The scan line, two points high: where each pass starts, and the y it ends at.
    QRectF lineStart() const;
    qreal lineEndY() const;

    // The pixels of a camera frame that show under the window, the frame drawn filling a view of the
    // size given (aspect fill, centred); empty when the frame is.
    static QRect regionOfInterest(const QRectF& window, const QSizeF& view, const QSize& frame);
    // How a frame of that size is drawn to fill the view: its rectangle in the view's points.
    static QRectF aspectFill(const QSizeF& view, const QSize& frame);

private:
    qreal margin() const;
    qreal unit() const;

    QSizeF screen_;
    qreal side_;
    qreal top_;
};
