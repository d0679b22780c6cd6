#include "catalogue/RebatesViewController.h"

#include "catalogue/CatalogueScenes.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

namespace {
// A page whose screen is not in this build shows blank rather than failing the tab.
std::unique_ptr<ViewController> page(const QString& scene)
{
    if (Storyboard::hasScene(CatalogueScenes::kShopRebatesStoryboard, scene))
        return Storyboard::instantiate(CatalogueScenes::kShopRebatesStoryboard, scene);
    return std::make_unique<ViewController>();
}
} // namespace

RebatesViewController::RebatesViewController()
{
    setTitle(QStringLiteral("购物返利"));
    setSegmentTintColor(QColor(244, 62, 121));
    addPage(page(CatalogueScenes::kTBRebatesScene), kSegmentTitles.at(0));
    addPage(page(CatalogueScenes::kShopRebatesScene), kSegmentTitles.at(1));
}

// Shown again as the tab's first screen, it brings back the bar and the tab bar its pushes hid.
void RebatesViewController::viewWillAppear(bool animated)
{
    SuperViewController::viewWillAppear(animated);
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setTranslucent(false);
}
