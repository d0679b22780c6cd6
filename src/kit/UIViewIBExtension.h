#pragma once

#include "kit/UIViewKRLayout.h"

#include <QColor>

class QWidget;

// The border of a view's layer (its corner radius is UIView::cornerRadius).
namespace UIView {

// Black until set.
QColor borderColor(const QWidget* view);
void setBorderColor(QWidget* view, const QColor& color);
qreal borderWidth(const QWidget* view);
void setBorderWidth(QWidget* view, qreal width);

} // namespace UIView
