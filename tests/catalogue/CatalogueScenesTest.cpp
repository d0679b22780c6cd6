#include "catalogue/CatalogueScenes.h"

#include "catalogue/CategoryViewController.h"
#include "catalogue/HightRebatesViewController.h"
#include "catalogue/HomeViewController.h"
#include "catalogue/RebatesViewController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Storyboard.h"
#include "support/AppTest.h"

class CatalogueScenesTest : public AppTest
{
};

TEST_F(CatalogueScenesTest, StoryboardScenesAreTheTabScreensWithTheirTitles)
{
    registerCatalogueScenes();
    std::unique_ptr<ViewController> high =
        Storyboard::instantiate(CatalogueScenes::kMainStoryboard, CatalogueScenes::kHightRebatesScene);
    std::unique_ptr<ViewController> rebates =
        Storyboard::instantiate(CatalogueScenes::kShopRebatesStoryboard, CatalogueScenes::kRebatesScene);
    ASSERT_NE(qobject_cast<HightRebatesViewController*>(high.get()), nullptr);
    ASSERT_NE(qobject_cast<RebatesViewController*>(rebates.get()), nullptr);
    EXPECT_EQ(high->title(), QStringLiteral("超高返"));
    EXPECT_EQ(rebates->title(), QStringLiteral("购物返利"));
    EXPECT_EQ(CategoryViewController().title(), QStringLiteral("逛逛"));
}

TEST_F(CatalogueScenesTest, HomeIsABaseScreenWithNothingToGoBackTo)
{
    HomeViewController home;
    home.view();
    EXPECT_EQ(home.title(), QStringLiteral("首页"));
    EXPECT_EQ(home.navigationItem()->leftBarButtonItem(), nullptr);
}
