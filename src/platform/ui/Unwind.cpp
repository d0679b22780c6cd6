/*
 * Decides whether leaving a screen pops its navigation stack or dismisses what presented that
 * stack. returnBelow() first dismisses whatever the stack presents, then hands the screen to
 * closeScreen().
 */
#include "platform/ui/Unwind.h"

#include "platform/ui/NavigationController.h"

#include <QPointer>
#include <algorithm>

void Unwind::closeScreen(ViewController* screen, bool animated)
{
    NavigationController* stack = screen ? screen->navigationController() : nullptr;
    if (!stack)
        return;
    const QList<ViewController*> screens = stack->viewControllers();
    // The index is -1 when the screen is not among the stack's screens, and then neither branch
    // below runs.
    const qsizetype index = screens.indexOf(screen);
    // Below screens that are never seen, the user came from the screen that presented the stack.
    const bool seenBelow = std::any_of(screens.cbegin(), screens.cbegin() + std::max<qsizetype>(index, 0),
                                       [](const ViewController* below) { return !below->isSeenThrough(); });
    // Example: with screens [A, B, C], closing C when A or B is seen pops to B. When A and B are
    // both seen through and the stack is presented, the stack is dismissed instead; at index 0 a
    // presented stack is dismissed.
    if (index > 0 && (seenBelow || !stack->presentingViewController()))
        stack->popToViewController(screens.at(index - 1), animated);
    else if (index >= 0 && stack->presentingViewController())
        stack->dismissViewController(animated);
}

bool Unwind::isUncovered(const ViewController* screen)
{
    const NavigationController* stack = screen ? screen->navigationController() : nullptr;
    return stack && stack->topViewController() == screen && !stack->presentedViewController();
}

void Unwind::returnBelow(ViewController* screen, bool animated)
{
    // The pointer is guarded so that the close below is skipped if the dismissal has left the
    // screen deleted.
    const QPointer<ViewController> leaving = screen;
    NavigationController* stack = screen ? screen->navigationController() : nullptr;
    if (!stack || !stack->viewControllers().contains(screen))
        return;
    // With nothing presented, a dismissal would take the stack itself away.
    if (stack->presentedViewController())
        stack->dismissViewController(animated);
    if (leaving)
        closeScreen(leaving, animated);
}
