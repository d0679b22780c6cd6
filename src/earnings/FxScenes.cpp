/*
 * Instantiates a registered screen from the code storyboard and pushes it with animation.
 */
#include "earnings/FxScenes.h"

#include "kit/SharedScenes.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

void pushCodeScene(ViewController& from, const QString& scene)
{
    NavigationController* navigation = from.navigationController();
    std::unique_ptr<ViewController> screen = Storyboard::instantiate(SharedScenes::kCodeStoryboard, scene);
    // If there is no navigation controller or no screen, the function returns and the unique_ptr
    // deletes any screen it made.
    if (!navigation || !screen)
        return;
    screen->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(std::move(screen), true);
}
