#include "promotions/PromotionsScenes.h"

#include "kit/SharedScenes.h"
#include "platform/ui/Storyboard.h"
#include "promotions/KLHomeSecKillViewController.h"
#include "promotions/ShakeHistoryViewController.h"
#include "promotions/ShakeViewController.h"

void registerPromotionsScenes()
{
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kShakeHistoryScene,
                              [] { return std::make_unique<ShakeHistoryViewController>(); });
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kShakeScene,
                              [] { return std::make_unique<ShakeViewController>(); });
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kSecKillScene,
                              [] { return std::make_unique<KLHomeSecKillViewController>(); });
}
