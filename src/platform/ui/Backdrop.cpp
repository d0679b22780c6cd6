/*
 * Paints only the area to be repainted with the colour, so a translucent colour blends over what
 * lies beneath.
 */
#include "platform/ui/Backdrop.h"

#include <QPaintEvent>
#include <QPainter>

Backdrop::Backdrop(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {}

void Backdrop::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), colour_);
}
