#pragma once

#include "kit/UIViewFrame.h"

class QWidget;

// Placing views by one another, rounding them, clearing them out, and the animations screens run on
// their views. Animations run on the process clock.
namespace UIView {

// A subview with this "tag" property stays put while the others slide.
inline constexpr int kFixedSubviewTag = 101;
inline constexpr qint64 kShakeMs = 500;
inline constexpr qint64 kSlideMs = 300;

// The radius of the view's layer; setting it also clips the view's drawing to the rounded frame.
qreal cornerRadius(const QWidget* view);
void setCornerRadius(QWidget* view, qreal radius);

// The view's outermost ancestor; the view itself without a superview.
QWidget* topSuperView(QWidget* view);

void kr_widthEqualToView(QWidget* view, const QWidget* other);
void kr_heightEqualToView(QWidget* view, const QWidget* other);
void kr_sizeEqualToView(QWidget* view, const QWidget* other);
// Puts the view's centre on the other's, which may have a different superview.
void kr_centerXEqualToView(QWidget* view, const QWidget* other);
void kr_centerYEqualToView(QWidget* view, const QWidget* other);
// The view's top goes the distance below the other's bottom; the others alike, the other view having
// any superview.
void kr_top(QWidget* view, qreal distance, const QWidget* other);
// The view's bottom goes the distance above the other's top.
void kr_bottom(QWidget* view, qreal distance, const QWidget* other);
// The view's right edge goes the distance left of the other's left edge.
void kr_left(QWidget* view, qreal distance, const QWidget* other);
// The view's left edge goes the distance right of the other's right edge.
void kr_right(QWidget* view, qreal distance, const QWidget* other);

// As wide, as high or as large as the superview (nothing without one), from its left, top or origin.
void kr_fillWidth(QWidget* view);
void kr_fillHeight(QWidget* view);
void kr_fill(QWidget* view);

// Removes the subviews, the topmost first, and deletes them.
void kr_removeAllSubviews(QWidget* view);
// Slides the subviews out to the right by the screen's width.
void kr_hideSubView(QWidget* view);
// Drops the subviews by the screen's height and slides them back up into place.
void kr_showSubView(QWidget* view);
// The shake that marks a rejected input: a few quick steps of 5 points left and right, ending where
// the view was. A shake started during another starts over from the same place.
void kr_shake(QWidget* view);

} // namespace UIView
