/*
 * Checks the catalogue's screen registrations. registerCatalogueScenes must run before
 * Storyboard::instantiate or Nib::load can build the tab screens, the home menus' screens and the
 * recommend header. Each built object is then checked by type and by its title or label text. The
 * back-button test needs no registration and checks the pager once for each type.
 */
#include "catalogue/CatalogueScenes.h"

#include "catalogue/BrandListTBViewController.h"
#include "catalogue/CategoryViewController.h"
#include "catalogue/HightRebatesViewController.h"
#include "catalogue/RebatesViewController.h"
#include "catalogue/RecommendHeadView.h"
#include "catalogue/ShopRebatesViewController.h"
#include "kit/SuperViewController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Storyboard.h"
#include "support/AppTest.h"

#include <QLabel>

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
    // The pager titles itself when its view loads; the tab shell titles only the tab item.
    high->view();
    EXPECT_EQ(high->title(), QStringLiteral("超高返利"));
    EXPECT_EQ(rebates->title(), QStringLiteral("购物返利"));
    EXPECT_EQ(CategoryViewController().title(), QStringLiteral("逛逛"));
}

TEST_F(CatalogueScenesTest, TheHomeMenusScenesAreRegistered)
{
    registerCatalogueScenes();
    std::unique_ptr<ViewController> shop =
        Storyboard::instantiate(CatalogueScenes::kShopRebatesStoryboard, CatalogueScenes::kShopRebatesScene);
    std::unique_ptr<ViewController> brand =
        Storyboard::instantiate(CatalogueScenes::kBrandStoryboard, CatalogueScenes::kBrandScene);
    EXPECT_NE(qobject_cast<ShopRebatesViewController*>(shop.get()), nullptr);
    EXPECT_NE(qobject_cast<BrandListTBViewController*>(brand.get()), nullptr);
}

TEST_F(CatalogueScenesTest, OnlyAPagerOpenedFromElsewhereHasABackButton)
{
    // Type 0 is the case expected to have no back button; 3 and 10 are sampled as other values.
    for (int type : {0, 3, 10}) {
        SCOPED_TRACE(type);
        HightRebatesViewController pager;
        pager.setType(type);
        pager.view();
        QWidget* back = pager.navigationItem()->leftBarButtonItem();
        // A back button must exist exactly when the type is non-zero, and it must carry the shared
        // name from SuperViewController.
        ASSERT_EQ(back != nullptr, type != 0);
        if (back) {
            EXPECT_EQ(back->objectName(), SuperViewController::backButtonName());
        }
    }
}

TEST_F(CatalogueScenesTest, TheRecommendHeaderComesFromItsNib)
{
    registerCatalogueScenes();
    std::unique_ptr<RecommendHeadView> header(Nib::load<RecommendHeadView>(RecommendHeadView::nibName()));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Title()->text(), QStringLiteral("发现好货"));
}
