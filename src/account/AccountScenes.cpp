#include "account/AccountScenes.h"

#include "account/LoginViewController.h"
#include "account/MineViewController.h"
#include "account/MsgCenterViewController.h"
#include "kit/SharedScenes.h"
#include "platform/ui/Storyboard.h"

void registerAccountScenes()
{
    using namespace AccountScenes;
    Storyboard::registerScene(kMineStoryboard, kMineScene,
                              [] { return std::make_unique<MineViewController>(); });
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kMsgCenterScene,
                              [] { return std::make_unique<MsgCenterViewController>(); });
    LoginViewController::registerWebLoginRoute();
}
