/*
 * Finds the front screen by walking from the key window's root down through front children. It
 * tests containment by walking parent controllers upward from one screen.
 */
#include "platform/ui/FrontScreen.h"

#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

namespace {
bool holds(const ViewController* container, const ViewController* screen)
{
    // A screen counts as holding itself.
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
    while (ViewController* child = front ? front->frontChild() : nullptr)
        front = child;
    return front;
}

bool oneHoldsTheOther(const ViewController* a, const ViewController* b)
{
    return holds(a, b) || holds(b, a);
}

} // namespace FrontScreen
