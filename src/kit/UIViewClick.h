#pragma once

#include <functional>

class QWidget;

// Tap blocks on any view. Each turns on the view's user interaction; a view keeps one block of each
// kind, a later one replacing the earlier.
namespace UIView {

void addJXTouch(QWidget* view, std::function<void()> block);
// The block gets the tapped view.
void addJXTouchWithObject(QWidget* view, std::function<void(QWidget*)> block);
// Runs the view's addJXTouch block, if it has one.
void actionTap(QWidget* view);

} // namespace UIView
