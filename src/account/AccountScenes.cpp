#include "account/AccountScenes.h"

#include "account/BlindAliPayViewController.h"
#include "account/LoginViewController.h"
#include "account/MineViewController.h"
#include "account/MsgCenterViewController.h"
#include "account/ProfileViewController.h"
#include "kit/SharedScenes.h"
#include "platform/ui/Storyboard.h"

void registerAccountScenes()
{
    using namespace AccountScenes;
    Storyboard::registerScene(kMineStoryboard, kMineScene,
                              [] { return std::make_unique<MineViewController>(); });
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kMsgCenterScene,
                              [] { return std::make_unique<MsgCenterViewController>(); });
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kProfileScene,
                              [] { return std::make_unique<ProfileViewController>(); });
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kAlipayBindingScene,
                              [] { return std::make_unique<BlindAliPayViewController>(); });
    LoginViewController::registerWebLoginRoute();
}
