/*
 * Registers factories that build each account screen from a storyboard and scene name. It also
 * wires two hooks into the kit: the web login route and a profile loader for invitation shares.
 */
#include "account/AccountScenes.h"

#include "account/BlindAliPayViewController.h"
#include "account/LoginViewController.h"
#include "account/MineViewController.h"
#include "account/MsgCenterViewController.h"
#include "account/ProfileCache.h"
#include "account/ProfileModel.h"
#include "account/ProfileRequest.h"
#include "account/ProfileViewController.h"
#include "kit/InvitationShare.h"
#include "kit/SharedScenes.h"
#include "platform/ui/Storyboard.h"

namespace {
// The full refresh of "我的", so that the cache holds what the tab would show.
void loadProfileForShare(const QObject* context, std::function<void()> loaded)
{
    // The fetched model goes through ProfileCache::fullRefresh before loaded runs, so the caller
    // reads a fresh cache. loaded is called only from this callback.
    ProfileRequest::getUserInfo(context, [loaded = std::move(loaded)](const ProfileModel& model) {
        ProfileCache::fullRefresh(model);
        loaded();
    });
}
} // namespace

void registerAccountScenes()
{
    using namespace AccountScenes;
    // Each factory builds a fresh screen per instantiation. Only this scene is filed under the
    // account's own storyboard; the other three go under the shared code storyboard.
    Storyboard::registerScene(kMineStoryboard, kMineScene,
                              [] { return std::make_unique<MineViewController>(); });
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kMsgCenterScene,
                              [] { return std::make_unique<MsgCenterViewController>(); });
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kProfileScene,
                              [] { return std::make_unique<ProfileViewController>(); });
    Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kAlipayBindingScene,
                              [] { return std::make_unique<BlindAliPayViewController>(); });
    LoginViewController::registerWebLoginRoute();
    InvitationShare::setProfileLoader(loadProfileForShare);
}
