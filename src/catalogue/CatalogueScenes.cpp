#include "catalogue/CatalogueScenes.h"

#include "catalogue/HightRebatesViewController.h"
#include "catalogue/RebatesViewController.h"
#include "platform/ui/Storyboard.h"

void registerCatalogueScenes()
{
    using namespace CatalogueScenes;
    Storyboard::registerScene(kMainStoryboard, kHightRebatesScene,
                              [] { return std::make_unique<HightRebatesViewController>(); });
    Storyboard::registerScene(kShopRebatesStoryboard, kRebatesScene,
                              [] { return std::make_unique<RebatesViewController>(); });
}
