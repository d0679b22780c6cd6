#include "account/AccountScenes.h"

#include "account/LoginViewController.h"
#include "account/MineViewController.h"
#include "platform/ui/Storyboard.h"

void registerAccountScenes()
{
    using namespace AccountScenes;
    Storyboard::registerScene(kMineStoryboard, kMineScene,
                              [] { return std::make_unique<MineViewController>(); });
    LoginViewController::registerWebLoginRoute();
}
