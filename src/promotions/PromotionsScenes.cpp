/*
 * Binds each promotion screen to a storyboard name and a scene name in the Storyboard registry,
 * each with a factory that makes a new controller when called. Three screens go under the shared
 * code storyboard with the shared scene names. The brand sales and upcoming sales screens use the
 * storyboard and scene names their own classes declare.
 */
#include "promotions/PromotionsScenes.h"

#include "kit/SharedScenes.h"
#include "platform/ui/Storyboard.h"
#include "promotions/BrandSalesViewController.h"
#include "promotions/KLHomeSecKillViewController.h"
#include "promotions/ShakeHistoryViewController.h"
#include "promotions/ShakeViewController.h"
#include "promotions/WillSalesViewController.h"

void registerPromotionsScenes()
{
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kShakeHistoryScene,
                              [] { return std::make_unique<ShakeHistoryViewController>(); });
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kShakeScene,
                              [] { return std::make_unique<ShakeViewController>(); });
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kSecKillScene,
                              [] { return std::make_unique<KLHomeSecKillViewController>(); });
    Storyboard::registerScene(BrandSalesViewController::kStoryboard, BrandSalesViewController::kScene,
                              [] { return std::make_unique<BrandSalesViewController>(); });
    Storyboard::registerScene(WillSalesViewController::kStoryboard, WillSalesViewController::kScene,
                              [] { return std::make_unique<WillSalesViewController>(); });
}
