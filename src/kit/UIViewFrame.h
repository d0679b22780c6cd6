#pragma once

#include <QPointF>
#include <QSizeF>

class QWidget;

// A view's frame by edge, size and centre, in points in its superview's coordinates. Setting one keeps
// the rest of the frame as it was (the size when moving, the origin when resizing). Views sit on whole
// points, so set values round to the nearest.
namespace UIView {

qreal x(const QWidget* view);
void setX(QWidget* view, qreal x);
qreal y(const QWidget* view);
void setY(QWidget* view, qreal y);
qreal width(const QWidget* view);
void setWidth(QWidget* view, qreal width);
qreal height(const QWidget* view);
void setHeight(QWidget* view, qreal height);
QSizeF size(const QWidget* view);
void setSize(QWidget* view, QSizeF size);
QPointF origin(const QWidget* view);
void setOrigin(QWidget* view, QPointF origin);
qreal centerX(const QWidget* view);
void setCenterX(QWidget* view, qreal centerX);
qreal centerY(const QWidget* view);
void setCenterY(QWidget* view, qreal centerY);

inline qreal left(const QWidget* view)
{
    return x(view);
}
inline void setLeft(QWidget* view, qreal left)
{
    setX(view, left);
}
inline qreal top(const QWidget* view)
{
    return y(view);
}
inline void setTop(QWidget* view, qreal top)
{
    setY(view, top);
}
// The origin plus the size; setting it moves the view, size kept.
qreal right(const QWidget* view);
void setRight(QWidget* view, qreal right);
qreal bottom(const QWidget* view);
void setBottom(QWidget* view, qreal bottom);

// The room between the view's bottom and its superview's; without a superview, below a height of 0.
qreal bottomFromSuperView(const QWidget* view);

} // namespace UIView
