#include "account/AccountScenes.h"

#include "account/BlindAliPayViewController.h"
#include "account/MineViewController.h"
#include "account/NoLoginViewController.h"
#include "account/ProfileViewController.h"
#include "kit/SharedScenes.h"
#include "platform/ui/Storyboard.h"
#include "support/AppTest.h"

class AccountScenesTest : public AppTest
{
};

TEST_F(AccountScenesTest, MineSceneIsTheLoggedInTabAndBothMineScreensCarryItsTitle)
{
    registerAccountScenes();
    std::unique_ptr<ViewController> mine =
        Storyboard::instantiate(AccountScenes::kMineStoryboard, AccountScenes::kMineScene);
    ASSERT_NE(qobject_cast<MineViewController*>(mine.get()), nullptr);
    EXPECT_EQ(mine->title(), QStringLiteral("我的"));
    EXPECT_EQ(NoLoginViewController().title(), QStringLiteral("我的"));
}

// The distribution screens open these by name, as they cannot depend on the account screens.
TEST_F(AccountScenesTest, TheProfileAndTheAlipayBindingOpenByTheirSharedNames)
{
    registerAccountScenes();
    const auto profile = Storyboard::instantiate(SharedScenes::kCodeStoryboard, SharedScenes::kProfileScene);
    EXPECT_NE(qobject_cast<ProfileViewController*>(profile.get()), nullptr);
    const auto alipay =
        Storyboard::instantiate(SharedScenes::kCodeStoryboard, SharedScenes::kAlipayBindingScene);
    EXPECT_NE(qobject_cast<BlindAliPayViewController*>(alipay.get()), nullptr);
}
