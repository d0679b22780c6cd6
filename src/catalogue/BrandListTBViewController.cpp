#include "catalogue/BrandListTBViewController.h"

#include "catalogue/BrandBaseViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/BarButton.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"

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

void BrandListTBViewController::initNavView()
{
    BrandSaleListViewController::initNavView();
    auto* calendar = new BarButton(kCalendarText);
    calendar->setObjectName(QStringLiteral("brandCalendarButton"));
    connect(calendar, &BarButton::clicked, this, &BrandListTBViewController::openCalendar);
    navigationItem()->setRightBarButtonItem(calendar);
}

// The upcoming brands have no list of their own: they live on the second page of the container.
void BrandListTBViewController::openCalendar()
{
    if (NavigationController* navigation = navigationController()) {
        auto pages = std::make_unique<BrandBaseViewController>();
        pages->setHidesBottomBarWhenPushed(true);
        navigation->pushViewController(std::move(pages), true);
    }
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
