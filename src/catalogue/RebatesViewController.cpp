#include "catalogue/RebatesViewController.h"

#include "catalogue/CatalogueScenes.h"
#include "platform/ui/Storyboard.h"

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
