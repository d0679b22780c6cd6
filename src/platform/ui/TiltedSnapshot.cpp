/*
 * Stands in for a view while it is drawn rotated. The constructor grabs the view's pixels once,
 * becomes a sibling placed just under it, and hides the view. setAngle() regrows the widget
 * through follow() and repaints the same picture rotated about the view's centre. The destructor
 * shows the view again if it still exists.
 */
#include "platform/ui/TiltedSnapshot.h"

#include <QPainter>
#include <QTransform>
#include <QtMath>

TiltedSnapshot::TiltedSnapshot(QWidget* view)
    : QWidget(view->parentWidget()), view_(view), picture_(view->grab())
{
    setAttribute(Qt::WA_NoSystemBackground);
    follow();
    // The snapshot is stacked under the view, with its geometry already set, before it is shown;
    // the view hides only afterwards.
    stackUnder(view);
    show();
    view->hide();
}

TiltedSnapshot::~TiltedSnapshot()
{
    if (view_)
        view_->show();
}

void TiltedSnapshot::setAngle(qreal radians)
{
    if (radians == angle_)
        return;
    angle_ = radians;
    follow();
    update();
}

// Wide enough for the picture at any angle: the tilted view's bounds.
void TiltedSnapshot::follow()
{
    if (!view_)
        return;
    const QRectF frame(view_->geometry());
    QTransform tilt;
    tilt.translate(frame.center().x(), frame.center().y());
    tilt.rotateRadians(angle_);
    tilt.translate(-frame.center().x(), -frame.center().y());
    // The tilted bounds are united with the untilted frame, so the view's own place stays covered.
    // For example, a 100×50 frame at a quarter turn maps to 50×100 about the same centre (x
    // 25..75, y -25..75), and the union is x 0..100, y -25..75, 100×100.
    setGeometry(tilt.mapRect(frame).toAlignedRect().united(frame.toAlignedRect()));
}

void TiltedSnapshot::paintEvent(QPaintEvent*)
{
    if (!view_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    // This is the view's frame in this widget's coordinates: follow() may have moved this widget's
    // top-left above and left of the view's.
    const QRectF frame(QPointF(view_->geometry().topLeft() - geometry().topLeft()), QSizeF(view_->size()));
    painter.translate(frame.center());
    painter.rotate(qRadiansToDegrees(angle_));
    painter.translate(-frame.center());
    painter.drawPixmap(frame, picture_, QRectF(picture_.rect()));
}
