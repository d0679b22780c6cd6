/*
 * Works out every rectangle of the scanner, in view coordinates, from the view's size. The window
 * is a square 200/320 of the width, 60/320 in from the left and centred vertically. Four masks
 * tile the rest of the view, and the hint and torch button are 50/320 of the width high. Two
 * static helpers map a camera frame onto the view by aspect fill and map the window back into
 * frame pixels.
 */
#include "kit/ScanGeometry.h"

#include <algorithm>

namespace {
// The scanner was drawn for a 320-point-wide screen; every length scales with the width.
constexpr qreal kDesignWidth = 320;
// The hint sits in the free part of the top mask, below the 64 points of status and navigation bar.
constexpr qreal kBarsHeight = 64;
constexpr qreal kLineHeight = 2;
constexpr qreal kLineEndInset = 5;
} // namespace

// On a 320 by 568 view the window side is 200 and its top is (568 - 200) / 2 = 184.
ScanGeometry::ScanGeometry(QSizeF screen)
    : screen_(screen), side_(screen.width() * 200 / kDesignWidth), top_((screen.height() - side_) / 2)
{
}

qreal ScanGeometry::margin() const
{
    // At 320 wide the margin is 60, so 60 + 200 + 60 fills the width and the left and right masks
    // are equal.
    return screen_.width() * 60 / kDesignWidth;
}

qreal ScanGeometry::unit() const
{
    return screen_.width() * 50 / kDesignWidth;
}

QRectF ScanGeometry::window() const
{
    return {margin(), top_, side_, side_};
}

QRectF ScanGeometry::topMask() const
{
    return {0, 0, screen_.width(), top_};
}

QRectF ScanGeometry::leftMask() const
{
    return {0, top_, margin(), side_};
}

QRectF ScanGeometry::rightMask() const
{
    return {screen_.width() - margin(), top_, margin(), side_};
}

QRectF ScanGeometry::bottomMask() const
{
    return {0, top_ + side_, screen_.width(), screen_.height() - top_ - side_};
}

QRectF ScanGeometry::hintLabel() const
{
    // The hint is centred in the space between the bars and the window: with top 184 and unit 50,
    // y is (184 - 64 - 50) / 2 + 64 = 99.
    return {0, (top_ - kBarsHeight - unit()) / 2 + kBarsHeight, screen_.width(), unit()};
}

QRectF ScanGeometry::torchButton() const
{
    QRectF button(0, 0, unit(), unit());
    // Centred in the bottom mask: on 320 by 568 that mask runs from y 384 for 184 points, so the
    // button spans 135 to 185 across and 451 to 501 down.
    button.moveCenter(bottomMask().center());
    return button;
}

QRectF ScanGeometry::lineStart() const
{
    return {margin(), top_, side_, kLineHeight};
}

qreal ScanGeometry::lineEndY() const
{
    // With top 184 and side 200 the line stops at y 379.
    return top_ + side_ - kLineEndInset;
}

QRectF ScanGeometry::aspectFill(const QSizeF& view, const QSize& frame)
{
    if (frame.isEmpty() || view.isEmpty())
        return {};
    // The larger ratio makes the frame cover the whole view, and the overflow is centred: a 1280
    // by 720 frame in a 320 by 568 view scales by 568 / 720, is drawn about 1009.8 wide and starts
    // at x -344.9.
    const qreal scale = std::max(view.width() / frame.width(), view.height() / frame.height());
    const QSizeF drawn(frame.width() * scale, frame.height() * scale);
    return {(view.width() - drawn.width()) / 2, (view.height() - drawn.height()) / 2, drawn.width(),
            drawn.height()};
}

QRect ScanGeometry::regionOfInterest(const QRectF& window, const QSizeF& view, const QSize& frame)
{
    const QRectF drawn = aspectFill(view, frame);
    if (drawn.isEmpty())
        return {};
    // One scale serves both axes because aspect fill keeps the frame's proportions: in the example
    // above it is 1280 / 1009.8, about 1.268, so a window at x 60, y 184, side 200 maps to about x
    // 513, y 233, side 254.
    const qreal scale = frame.width() / drawn.width();
    const QRectF inFrame((window.x() - drawn.x()) * scale, (window.y() - drawn.y()) * scale,
                         window.width() * scale, window.height() * scale);
    // The aligned rectangle rounds outward to whole pixels, and the intersection clips any part
    // outside the frame.
    return inFrame.toAlignedRect().intersected(QRect(QPoint(0, 0), frame));
}
