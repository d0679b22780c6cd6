/*
 * Draws a stroked border over the whole of the view it is made on. It listens to that view's
 * resize events and keeps its own geometry matched to the view. It ignores the mouse, so presses
 * reach the widgets beneath it.
 */
#include "platform/ui/BorderOverlay.h"

#include <QEvent>
#include <QPainter>

BorderOverlay::BorderOverlay(QWidget* view, const QColor& color, qreal width)
    : QWidget(view), color_(color), width_(width)
{
    setObjectName(QStringLiteral("borderOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Sized to the view once here. Every later change of size comes through the event filter.
    setGeometry(view->rect());
    view->installEventFilter(this);
    raise();
}

bool BorderOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // Only the parent's resize matters here. Every event, this one included, still goes on to the
    // base class unchanged.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void BorderOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(color_, width_));
    painter.setBrush(Qt::NoBrush);
    // A stroke is centred on its rectangle's edge, so pulling in by half the width keeps the whole
    // line inside the widget. A width of 2 draws from 0 to 2 along each edge.
    const qreal inset = width_ / 2;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
