#pragma once

#include <functional>

class QLabel;

// A tap block on a label, kept apart from the view's own (UIView::addJXTouch).
namespace UILabel {

void addJXTouch(QLabel* label, std::function<void()> block);
void actionTap(QLabel* label);

} // namespace UILabel
