#pragma once

#include <QGraphicsEffect>

class QWidget;

// Draws its view scaled about the view's centre and faded, as a view's transform and alpha do on the
// phone. The view's geometry stays as laid out; only the drawing grows or shrinks, and may reach past
// the view's frame. A view without a background of its own (an overlay, a label) stays without one.
class TransformEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    // Becomes the view's graphics effect, owned by the view.
    explicit TransformEffect(QWidget* view);

    qreal scale() const { return scale_; }
    void setScale(qreal scale);
    qreal alpha() const { return alpha_; }
    void setAlpha(qreal alpha);

    // Where a widget of that geometry is drawn at that scale.
    static QRectF transformedRect(const QRectF& rect, qreal scale);
    // The widget at the largest scale it has been drawn at, never less than its own frame. Bounds that
    // never shrink make every update repaint what an earlier, larger drawing covered: when bounds
    // shrink, Qt repaints the parent alone, and an opaque view under the drawing would keep it.
    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    QWidget* view_;
    qreal scale_ = 1.0;
    qreal reach_ = 1.0;
    qreal alpha_ = 1.0;
};
