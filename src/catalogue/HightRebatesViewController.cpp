#include "catalogue/HightRebatesViewController.h"

#include "kit/ImageBarButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"

namespace {
constexpr int kBackButtonSide = 21;
} // namespace

HightRebatesViewController::HightRebatesViewController()
{
    setTitle(QStringLiteral("超高返"));
}

void HightRebatesViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setupNav();
}

// The tab root has nothing to go back to.
void HightRebatesViewController::setupNav()
{
    if (type_ == 0)
        return;
    Button* back = makeImageBarButton(navigationItem(), QStringLiteral("return"), kBackButtonSide,
                                      QStringLiteral("returnButton"));
    connect(back, &Button::clicked, this, &HightRebatesViewController::LeftBtnMethod);
    navigationItem()->setLeftBarButtonItem(back);
}

void HightRebatesViewController::LeftBtnMethod()
{
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}
