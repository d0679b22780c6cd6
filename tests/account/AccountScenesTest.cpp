#include "account/AccountScenes.h"

#include "account/MineViewController.h"
#include "account/NoLoginViewController.h"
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
