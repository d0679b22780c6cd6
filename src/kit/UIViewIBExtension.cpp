/*
 * Reads and sets a view's border through its ViewLayer. Getters only look the layer up, setters
 * make it on first use.
 */
#include "kit/UIViewIBExtension.h"

#include "kit/ViewLayer.h"

namespace UIView {

QColor borderColor(const QWidget* view)
{
    const ViewLayer* layer = ViewLayer::find(view);
    return layer ? layer->borderColor() : QColor(Qt::black);
}

void setBorderColor(QWidget* view, const QColor& color)
{
    // No layer is made when the view already has another graphics effect, and the setting is then
    // dropped.
    if (ViewLayer* layer = ViewLayer::of(view))
        layer->setBorderColor(color);
}

qreal borderWidth(const QWidget* view)
{
    const ViewLayer* layer = ViewLayer::find(view);
    return layer ? layer->borderWidth() : 0;
}

void setBorderWidth(QWidget* view, qreal width)
{
    if (ViewLayer* layer = ViewLayer::of(view))
        layer->setBorderWidth(width);
}

} // namespace UIView
