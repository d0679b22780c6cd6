#pragma once

#include "sandbox/goods/ProductShape.h"

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

// Product illustrations for the goods pictures: shaded shapes in the good's colour.
namespace ProductDrawing {

// The CJK font the goods pictures print with.
QFont font(int pixelSize, QFont::Weight weight);
// Draws the product to fill the square box, standing on its bottom edge.
void draw(QPainter& painter, ProductShape shape, const QRectF& box, const QColor& colour);

} // namespace ProductDrawing
