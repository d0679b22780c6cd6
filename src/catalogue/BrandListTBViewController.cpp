#include "catalogue/BrandListTBViewController.h"

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/NavigationController.h"

namespace {
// The main list's table leaves room for a strip under it.
constexpr int kTableShortening = 35;
} // namespace

BrandListTBViewController::BrandListTBViewController()
    : BrandSaleListViewController(Kind{1, true, kTableShortening, 0})
{
}

// The scene's own title, as its storyboard gives it when the view loads.
void BrandListTBViewController::viewDidLoad()
{
    BrandSaleListViewController::viewDidLoad();
    setTitle(kTitle);
}

void BrandListTBViewController::LeftBtnMethod()
{
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    if (UserDefaults::standardUserDefaults().stringForKey(kFromNoti) != QStringLiteral("1")) {
        navigation->popViewController(true);
        return;
    }
    navigation->dismissViewController(
        true, [] { UserDefaults::standardUserDefaults().setObject(QStringLiteral("0"), kFromNoti); });
}
