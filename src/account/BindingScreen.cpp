/*
 * Free-function form of the binding flow: shows the progress HUD and posts the values through
 * UserUpdate. Its callback dismisses the HUD, runs the store block, then pops the screen.
 */
#include "account/BindingScreen.h"

#include "account/UserUpdate.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

namespace BindingScreen {

void bind(ViewController* screen, const QVariantMap& values, std::function<void()> store)
{
    Hud::progress().show();
    UserUpdate::post(values, screen, {[screen, store = std::move(store)] {
                         Hud::progress().dismiss();
                         store();
                         // A screen shown outside a navigation stack stays open.
                         if (NavigationController* navigation = screen->navigationController())
                             navigation->popViewController(true);
                     }});
}

} // namespace BindingScreen
