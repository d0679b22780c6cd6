/*
 * Binds each storyboard and scene name pair to a factory that makes its controller, so that
 * Storyboard::instantiate can build these screens by name. It also installs the factory
 * ProductDetailRoute uses for the product detail screen, and the view factory for
 * RecommendHeadView's nib.
 */
#include "catalogue/CatalogueScenes.h"

#include "catalogue/BrandBaseViewController.h"
#include "catalogue/BrandListTBViewController.h"
#include "catalogue/BrandViewController.h"
#include "catalogue/HightRebatesViewController.h"
#include "catalogue/KLProductDetailController.h"
#include "catalogue/MyFootPrintViewController.h"
#include "catalogue/MyLikeViewController.h"
#include "catalogue/RebatesViewController.h"
#include "catalogue/RecommendHeadView.h"
#include "catalogue/ShopRebatesViewController.h"
#include "catalogue/TBRebatesViewController.h"
#include "catalogue/WillViewController.h"
#include "kit/ProductDetailRoute.h"
#include "kit/SharedScenes.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Storyboard.h"

void registerCatalogueScenes()
{
    using namespace CatalogueScenes;
    Storyboard::registerScene(kMainStoryboard, kHightRebatesScene,
                              [] { return std::make_unique<HightRebatesViewController>(); });
    Storyboard::registerScene(kShopRebatesStoryboard, kRebatesScene,
                              [] { return std::make_unique<RebatesViewController>(); });
    Storyboard::registerScene(kShopRebatesStoryboard, kTBRebatesScene,
                              [] { return std::make_unique<TBRebatesViewController>(); });
    Storyboard::registerScene(kShopRebatesStoryboard, kShopRebatesScene,
                              [] { return std::make_unique<ShopRebatesViewController>(); });
    // BrandVC, BrandBaseVC, BrandView and WillView share the storyboard MainStoryboard. The brand
    // list's calendar button makes BrandBaseViewController directly rather than through this
    // entry.
    Storyboard::registerScene(kBrandStoryboard, kBrandScene,
                              [] { return std::make_unique<BrandListTBViewController>(); });
    Storyboard::registerScene(kBrandStoryboard, kBrandBaseScene,
                              [] { return std::make_unique<BrandBaseViewController>(); });
    Storyboard::registerScene(kBrandStoryboard, kBrandViewScene,
                              [] { return std::make_unique<BrandViewController>(); });
    Storyboard::registerScene(kBrandStoryboard, kWillViewScene,
                              [] { return std::make_unique<WillViewController>(); });
    // These two scenes are registered under SharedScenes names, not CatalogueScenes ones.
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kMyLikeScene,
                              [] { return std::make_unique<MyLikeViewController>(); });
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kMyFootPrintScene,
                              [] { return std::make_unique<MyFootPrintViewController>(); });
    // The route passes the goods id, the coupon description and the coupon URL in that order. The
    // setters take them in a different order, so match them by name.
    ProductDetailRoute::setFactory(
        [](const QString& goodsId, const QString& couponDes, const QString& couponUrl) {
            auto detail = std::make_unique<KLProductDetailController>();
            detail->setGid(goodsId);
            detail->setCouponUrl(couponUrl);
            detail->setCouponDes(couponDes);
            // The explicit conversion fixes the lambda's return type as
            // unique_ptr<ViewController>.
            return std::unique_ptr<ViewController>(std::move(detail));
        });
    Nib::registerView(RecommendHeadView::nibName(),
                      [](QWidget* parent) { return new RecommendHeadView(parent); });
}
