/*
 * Pushes a screen onto the sender's navigation stack with the tab bar hidden; without a stack, the
 * screen is destroyed when the unique_ptr leaves scope.
 */
#include "account/ScreenPush.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

namespace ScreenPush {

void pushHidingBottomBar(ViewController& from, std::unique_ptr<ViewController> screen, bool animated)
{
    NavigationController* navigation = from.navigationController();
    if (!screen || !navigation)
        return;
    screen->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(std::move(screen), animated);
}

} // namespace ScreenPush
