#include "platform/ui/TransformEffect.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

TransformEffect::TransformEffect(QWidget* view) : QGraphicsEffect(view), view_(view)
{
    view->setGraphicsEffect(this);
}

void TransformEffect::setScale(qreal scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    if (std::abs(scale) > reach_) {
        reach_ = std::abs(scale);
        updateBoundingRect();
    }
    update();
}

void TransformEffect::setAlpha(qreal alpha)
{
    alpha = std::clamp<qreal>(alpha, 0.0, 1.0);
    if (alpha == alpha_)
        return;
    alpha_ = alpha;
    update();
}

QRectF TransformEffect::transformedRect(const QRectF& rect, qreal scale)
{
    const QSizeF size = rect.size() * std::abs(scale);
    const QPointF centre = rect.center();
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()};
}

QRectF TransformEffect::boundingRectFor(const QRectF& rect) const
{
    return transformedRect(rect, reach_);
}

// The view is drawn into a canvas of its own at the scaled resolution, so that a text grown to 1.2
// times stays sharp. (Handing the transformed painter to drawSource() is not enough: the view would be
// drawn untransformed through the backing store's painter.) The view draws itself and its children
// only: drawSource() onto another painter than the backing store's also fills the view with its
// palette's window colour, which washes everything under a faded full-window overlay pale.
void TransformEffect::draw(QPainter* painter)
{
    if (scale_ == 0.0 || alpha_ == 0.0)
        return;
    if (scale_ == 1.0 && alpha_ == 1.0) {
        drawSource(painter);
        return;
    }
    const QRectF source = sourceBoundingRect(Qt::LogicalCoordinates);
    const qreal sharpness = std::max<qreal>(1.0, std::abs(scale_)) * painter->device()->devicePixelRatioF();
    QPixmap canvas((source.size() * sharpness).toSize());
    if (canvas.isNull())
        return;
    canvas.fill(Qt::transparent);
    {
        QPainter canvasPainter(&canvas);
        canvasPainter.scale(sharpness, sharpness);
        canvasPainter.translate(-source.topLeft());
        view_->render(&canvasPainter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    painter->save();
    painter->setOpacity(painter->opacity() * alpha_);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(transformedRect(source, scale_), canvas, QRectF(canvas.rect()));
    painter->restore();
}
