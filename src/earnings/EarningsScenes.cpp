/*
 * Maps each pair of storyboard and scene name to a factory that builds a new controller on every
 * call. The three order screens go under the order storyboard. The shop car, invite, distribution
 * centre, withdrawal and QR code screens go under the code storyboard, with names from
 * SharedScenes.
 */
#include "earnings/EarningsScenes.h"

#include "earnings/DisCenterViewController.h"
#include "earnings/DrawViewController.h"
#include "earnings/FXQRCodeViewController.h"
#include "earnings/InviteViewController.h"
#include "earnings/OrderBaseViewController.h"
#include "earnings/ShopCarViewController.h"
#include "earnings/ShopOrderViewController.h"
#include "earnings/TBOrderViewController.h"
#include "kit/SharedScenes.h"
#include "platform/ui/Storyboard.h"

void registerEarningsScenes()
{
    using namespace SharedScenes;
    // The container's name comes from SharedScenes, while the two pagers' names come from
    // EarningsScenes.
    Storyboard::registerScene(kOrderStoryboard, kOrderBaseScene,
                              [] { return std::make_unique<OrderBaseViewController>(); });
    Storyboard::registerScene(kOrderStoryboard, EarningsScenes::kTBOrderScene,
                              [] { return std::make_unique<TBOrderViewController>(); });
    Storyboard::registerScene(kOrderStoryboard, EarningsScenes::kShopOrderScene,
                              [] { return std::make_unique<ShopOrderViewController>(); });
    Storyboard::registerScene(kCodeStoryboard, kShopCarScene,
                              [] { return std::make_unique<ShopCarViewController>(); });
    Storyboard::registerScene(kCodeStoryboard, kInviteScene,
                              [] { return std::make_unique<InviteViewController>(); });
    Storyboard::registerScene(kCodeStoryboard, kDisCenterScene,
                              [] { return std::make_unique<DisCenterViewController>(); });
    // Built with an empty url_, so the opener must set the url property before the view loads.
    Storyboard::registerScene(kCodeStoryboard, kDrawScene,
                              [] { return std::make_unique<DrawViewController>(); });
    Storyboard::registerScene(kCodeStoryboard, kFXQRCodeScene,
                              [] { return std::make_unique<FXQRCodeViewController>(); });
}
