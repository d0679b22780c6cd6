#include "kit/ViewLayer.h"

#include "platform/foundation/Log.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

ViewLayer::ViewLayer(QWidget* view) : QGraphicsEffect(view) {}

ViewLayer* ViewLayer::of(QWidget* view)
{
    if (ViewLayer* layer = find(view))
        return layer;
    if (view->graphicsEffect()) {
        Log::write(QStringLiteral("%1 has a graphics effect already; no layer").arg(view->objectName()));
        return nullptr;
    }
    auto* layer = new ViewLayer(view);
    view->setGraphicsEffect(layer);
    return layer;
}

ViewLayer* ViewLayer::find(const QWidget* view)
{
    return qobject_cast<ViewLayer*>(view->graphicsEffect());
}

void ViewLayer::setCornerRadius(qreal radius)
{
    cornerRadius_ = std::max<qreal>(0, radius);
    if (cornerRadius_ > 0)
        fillScrollAreaThroughTheCorners();
    update();
}

// A scroll area's viewport fills itself, and the window draws nothing under an opaque child, so the
// corners rounded off showed whatever was drawn there before (a border line running on past the curve).
// The area, which this effect keeps from counting as opaque, fills in its place, rounded with the rest.
void ViewLayer::fillScrollAreaThroughTheCorners()
{
    auto* area = qobject_cast<QAbstractScrollArea*>(parent());
    if (!area || !area->viewport()->autoFillBackground())
        return;
    area->setBackgroundRole(area->viewport()->backgroundRole());
    area->setAutoFillBackground(true);
    area->viewport()->setAutoFillBackground(false);
}

void ViewLayer::setBorderWidth(qreal width)
{
    borderWidth_ = std::max<qreal>(0, width);
    update();
}

void ViewLayer::setBorderColor(const QColor& color)
{
    borderColor_ = color;
    update();
}

void ViewLayer::draw(QPainter* painter)
{
    if (cornerRadius_ > 0)
        drawClipped(painter);
    else
        drawSource(painter);
    if (borderWidth_ <= 0)
        return;
    const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates);
    const qreal inset = borderWidth_ / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(borderColor_, borderWidth_));
    painter->setBrush(Qt::NoBrush);
    const qreal radius = std::max<qreal>(0, cornerRadius_ - inset);
    painter->drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter->restore();
}

// Masks the drawing with an antialiased rounded rectangle, which a clip path would draw jagged.
void ViewLayer::drawClipped(QPainter* painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull())
        return;
    QImage shape(source.size(), QImage::Format_ARGB32_Premultiplied);
    shape.setDevicePixelRatio(source.devicePixelRatio());
    shape.fill(Qt::transparent);
    QPainter outline(&shape);
    outline.setRenderHint(QPainter::Antialiasing);
    outline.setPen(Qt::NoPen);
    outline.setBrush(Qt::black);
    outline.drawRoundedRect(QRectF(QPointF(), source.deviceIndependentSize()), cornerRadius_, cornerRadius_);
    // Keeps the content only where the shape is, everywhere else it goes clear.
    outline.setCompositionMode(QPainter::CompositionMode_SourceIn);
    outline.drawPixmap(QPointF(), source);
    outline.end();
    painter->drawImage(offset, shape);
}
