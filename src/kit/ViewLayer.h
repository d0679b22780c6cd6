#pragma once

#include <QColor>
#include <QGraphicsEffect>

class QWidget;

// What a UIKit view's layer adds to a widget: a corner radius that clips the widget's drawing (its
// children's too) and a border drawn over it. It is the widget's graphics effect, so a widget that
// already has another effect keeps that one and gets no layer.
class ViewLayer : public QGraphicsEffect
{
    Q_OBJECT

public:
    // The widget's layer, made on first use; nullptr when the widget has another effect.
    static ViewLayer* of(QWidget* view);
    // The widget's layer if it has one.
    static ViewLayer* find(const QWidget* view);

    qreal cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(qreal radius);
    qreal borderWidth() const { return borderWidth_; }
    void setBorderWidth(qreal width);
    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& color);

protected:
    void draw(QPainter* painter) override;

private:
    explicit ViewLayer(QWidget* view);
    void drawClipped(QPainter* painter);
    void fillScrollAreaThroughTheCorners();

    qreal cornerRadius_ = 0;
    qreal borderWidth_ = 0;
    QColor borderColor_ = Qt::black;
};
