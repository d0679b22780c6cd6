/*
 * Maps each tapped control's tag to a newly made screen that the caller owns, or to nothing for an
 * unknown tag, which leaveTab() then skips. Service pages get their address from pageAddress(),
 * both for the in-app browser and for the withdrawal scene.
 */
#include "account/MineJumpTable.h"

#include "account/ContactWeViewController.h"
#include "account/MidCell.h"
#include "account/ProfileViewController.h"
#include "account/SettingViewController.h"
#include "kit/SharedScenes.h"
#include "kit/secondViewController.h"
#include "platform/ui/Storyboard.h"
#include "service/LoginToken.h"
#include "service/ServiceConfig.h"

namespace {
std::unique_ptr<ViewController> codeScene(const QString& scene)
{
    return Storyboard::instantiate(SharedScenes::kCodeStoryboard, scene);
}
} // namespace

QString MineJumpTable::pageAddress(const QString& page)
{
    // Each page text ends in "token=", so the stored token completes its query string.
    return kServiceBaseURL() + page + LoginToken::read();
}

std::unique_ptr<ViewController> MineJumpTable::webPage(const QString& page)
{
    auto web = std::make_unique<secondViewController>();
    web->setUrl(pageAddress(page));
    return web;
}

std::unique_ptr<ViewController> MineJumpTable::gridTarget(int tag)
{
    // Grid tags run from 1 to 9; 0, 10 or any other value gives nothing.
    switch (tag) {
    case kOrders:
        return Storyboard::instantiate(SharedScenes::kOrderStoryboard, SharedScenes::kOrderBaseScene);
    case kContact:
        return std::make_unique<ContactWeViewController>();
    case kFootPrints:
        return codeScene(SharedScenes::kMyFootPrintScene);
    case kCart:
        return codeScene(SharedScenes::kShopCarScene);
    case kInvite:
        return codeScene(SharedScenes::kInviteScene);
    case kGrade:
        return webPage(memberGradePage());
    case kBalance:
        return webPage(balancePage());
    case kShakeHistory:
        return codeScene(SharedScenes::kShakeHistoryScene);
    case kDisCenter:
        return codeScene(SharedScenes::kDisCenterScene);
    default:
        return nullptr;
    }
}

std::unique_ptr<ViewController> MineJumpTable::midCellTarget(int tag)
{
    if (tag == MidCell::kWithdrawTag) {
        std::unique_ptr<ViewController> draw = codeScene(SharedScenes::kDrawScene);
        // The scene is checked before use, so one the storyboard does not give passes through as
        // nothing to push; the withdrawal address, with its token, goes on its "url" property.
        if (draw)
            draw->setProperty("url", pageAddress(withdrawalPage()));
        return draw;
    }
    return tag == MidCell::kLikeTag ? codeScene(SharedScenes::kMyLikeScene) : nullptr;
}

std::unique_ptr<ViewController> MineJumpTable::sceneButtonTarget(int tag)
{
    if (tag == kSettingTag)
        return std::make_unique<SettingViewController>();
    // Any tag other than 1 or 2 gives nothing.
    return tag == kMessageTag ? codeScene(SharedScenes::kMsgCenterScene) : nullptr;
}

std::unique_ptr<ViewController> MineJumpTable::profile()
{
    return std::make_unique<ProfileViewController>();
}
