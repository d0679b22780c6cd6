#pragma once

class QWidget;

// Outlines for seeing where views lie while laying a screen out.
namespace UIView {

// A 1-point border in a random colour.
void kr_markBorderWithRandomColor(QWidget* view);
// The same for the view and every view inside it.
void kr_markBorderWithRandomColorRecursive(QWidget* view);

} // namespace UIView
