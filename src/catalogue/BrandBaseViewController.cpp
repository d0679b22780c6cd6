/*
 * Sets up the two brand pages under a pink segment tint, brands on sale now first and those to
 * come second. On each appearance it clears the navigation bar's shadow image. That step is
 * skipped when the page is not inside a navigation controller.
 */
#include "catalogue/BrandBaseViewController.h"

#include "catalogue/BrandViewController.h"
#include "catalogue/WillViewController.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"

BrandBaseViewController::BrandBaseViewController()
{
    setSegmentTintColor(QColor(244, 62, 121));
    addPage(std::make_unique<BrandViewController>(), BrandViewController::kTitle);
    addPage(std::make_unique<WillViewController>(), WillViewController::kTitle);
}

void BrandBaseViewController::viewWillAppear(bool animated)
{
    SegmentedPageController<SuperViewController>::viewWillAppear(animated);
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setShadowImage(QPixmap());
}
