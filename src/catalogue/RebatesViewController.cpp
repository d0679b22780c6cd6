#include "catalogue/RebatesViewController.h"

#include "catalogue/CatalogueScenes.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"

#include <QWidget>

RebatesViewController::RebatesViewController()
{
    setTitle(QStringLiteral("购物返利"));
}

void RebatesViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    addChildViewController(
        Storyboard::instantiate(CatalogueScenes::kShopRebatesStoryboard, CatalogueScenes::kShopRebatesScene));
}

// A tab's first screen brings back the tab bar that the screens it pushed hid.
void RebatesViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (TabBarController* tabs = tabBarController())
        tabs->tabBar()->setHidden(false);
}

void RebatesViewController::loadChildViews()
{
    for (ViewController* page : childViewControllers()) {
        page->view()->setParent(view());
        page->view()->show();
    }
    layoutChildViews();
}

void RebatesViewController::layoutChildViews()
{
    for (ViewController* page : childViewControllers()) {
        if (page->isViewLoaded())
            page->view()->setGeometry(view()->rect());
    }
}
