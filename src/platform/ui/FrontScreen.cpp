#include "platform/ui/FrontScreen.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/PageMenu.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"

namespace {
ViewController* shownChild(const ViewController* screen)
{
    if (ViewController* presented = screen->presentedViewController())
        return presented;
    if (const auto* tabs = qobject_cast<const TabBarController*>(screen))
        return tabs->selectedViewController();
    if (const auto* stack = qobject_cast<const NavigationController*>(screen))
        return stack->topViewController();
    if (const auto* pager = qobject_cast<const PageMenu*>(screen))
        return pager->selectedViewController();
    return nullptr;
}

bool holds(const ViewController* container, const ViewController* screen)
{
    for (; screen; screen = screen->parentViewController()) {
        if (screen == container)
            return true;
    }
    return false;
}
} // namespace

namespace FrontScreen {

ViewController* current()
{
    const Window* window = Window::keyWindow();
    ViewController* front = window ? window->rootViewController() : nullptr;
    while (front) {
        ViewController* child = shownChild(front);
        if (!child)
            break;
        front = child;
    }
    return front;
}

bool oneHoldsTheOther(const ViewController* a, const ViewController* b)
{
    return holds(a, b) || holds(b, a);
}

} // namespace FrontScreen
