/*
 * Reads and sets a view's frame by edge, size and centre. Each setter works through move or
 * resize, so the parts it does not name stay as they were; the centre and edge setters go through
 * setX and setY.
 */
#include "kit/UIViewFrame.h"

#include <QWidget>

namespace UIView {

qreal x(const QWidget* view)
{
    return view->x();
}

void setX(QWidget* view, qreal x)
{
    // qRound takes fractional points to whole ones, with halves rounding away from zero.
    view->move(qRound(x), view->y());
}

qreal y(const QWidget* view)
{
    return view->y();
}

void setY(QWidget* view, qreal y)
{
    view->move(view->x(), qRound(y));
}

qreal width(const QWidget* view)
{
    return view->width();
}

void setWidth(QWidget* view, qreal width)
{
    view->resize(qRound(width), view->height());
}

qreal height(const QWidget* view)
{
    return view->height();
}

void setHeight(QWidget* view, qreal height)
{
    view->resize(view->width(), qRound(height));
}

QSizeF size(const QWidget* view)
{
    return view->size();
}

void setSize(QWidget* view, QSizeF size)
{
    view->resize(size.toSize());
}

QPointF origin(const QWidget* view)
{
    return view->pos();
}

void setOrigin(QWidget* view, QPointF origin)
{
    view->move(origin.toPoint());
}

qreal centerX(const QWidget* view)
{
    return view->x() + view->width() / 2.0;
}

void setCenterX(QWidget* view, qreal centerX)
{
    // Half the width is kept as a fraction until setX rounds: a width of 15 and a centre of 100
    // give x 92.5, placed at 93.
    setX(view, centerX - view->width() / 2.0);
}

qreal centerY(const QWidget* view)
{
    return view->y() + view->height() / 2.0;
}

void setCenterY(QWidget* view, qreal centerY)
{
    setY(view, centerY - view->height() / 2.0);
}

qreal right(const QWidget* view)
{
    return view->x() + view->width();
}

void setRight(QWidget* view, qreal right)
{
    setX(view, right - view->width());
}

qreal bottom(const QWidget* view)
{
    return view->y() + view->height();
}

void setBottom(QWidget* view, qreal bottom)
{
    setY(view, bottom - view->height());
}

qreal bottomFromSuperView(const QWidget* view)
{
    const QWidget* superview = view->parentWidget();
    // A superview 600 high and a view at y 500, 40 high, leave 60; without a superview the result
    // is the bottom negated.
    return (superview ? superview->height() : 0) - bottom(view);
}

} // namespace UIView
