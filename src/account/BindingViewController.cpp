/*
 * Member form of the binding flow for subclasses: bind posts through UserUpdate under the progress
 * HUD and pops the screen in its callback, while viewDidDisappear clears a leftover spinner.
 */
#include "account/BindingViewController.h"

#include "account/UserUpdate.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"

void BindingViewController::bind(const QVariantMap& values, std::function<void()> store)
{
    Hud::progress().show();
    UserUpdate::post(values, this, {[this, store = std::move(store)] {
                         Hud::progress().dismiss();
                         store();
                         if (NavigationController* navigation = navigationController())
                             navigation->popViewController(true);
                     }});
}

void BindingViewController::viewDidDisappear(bool animated)
{
    Q_UNUSED(animated)
    if (Hud::progress().kind() == Hud::Kind::Progress)
        Hud::progress().dismiss();
}
