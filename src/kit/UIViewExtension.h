#pragma once

#include "kit/UIViewFrame.h"
#include "platform/ui/Nib.h"

#include <functional>

class QObject;
class QWidget;

namespace UIView {

// Turns on the view's user interaction and runs the action on each tap while the target lives; every
// call adds a recogniser of its own.
void addTarget(QWidget* view, const QObject* target, std::function<void()> action);
// Whether the user can see the view: shown, more than faintly opaque, in the key window and within
// its bounds.
bool isShowingOnKeyWindow(const QWidget* view);
// The view registered in the nib registry under its class's name, adopted by the parent.
template <typename View> View* viewFromXib(QWidget* parent)
{
    return Nib::load<View>(QString::fromLatin1(View::staticMetaObject.className()), parent);
}

} // namespace UIView
