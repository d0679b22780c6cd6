/*
 * Pushes the sales showcase over a plain root and checks its fourteen tiles, that the navigation
 * bar is hidden, how the custom bar and the back button swap visibility as the list scrolls, and
 * that the back button pops.
 */
#include "promotions/WillSalesViewController.h"

#include "kit/SuperViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/NavigationController.h"
#include "support/UiTest.h"

#include <QLabel>

// The showcase pushed over a plain screen.
class WillSalesViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<SuperViewController>()));
        auto page = std::make_unique<WillSalesViewController>();
        screen = page.get();
        nav->pushViewController(std::move(page), false);
        processEvents();
    }

    void scrollTo(int y)
    {
        // After setting the offset, 300 ms are advanced so the alpha changes have settled before
        // they are read.
        screen->collectionView()->setContentOffset(QPoint(0, y));
        advance(300);
    }

    NavigationController* nav = nullptr;
    WillSalesViewController* screen = nullptr;
};

TEST_F(WillSalesViewControllerTest, ShowsFourteenTilesUnderTheFixedHeaderWithoutTheBar)
{
    EXPECT_EQ(screen->collectionView()->numberOfItemsInSection(), 14);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_TRUE(shows(QStringLiteral("超值SALE最高返利56%")));
}

TEST_F(WillSalesViewControllerTest, CustomBarTakesOverOnceTheBannerIsUnderIt)
{
    struct Case
    {
        int y;
        qreal bar;
        qreal back;
    };
    // The switch happens between 165 and 166: at 165 the bar is hidden and the back button shown,
    // from 166 the reverse, and scrolling back to 0 restores the first state.
    for (const Case& c : {Case{165, 0, 1}, Case{166, 1, 0}, Case{0, 0, 1}, Case{400, 1, 0}}) {
        SCOPED_TRACE(c.y);
        scrollTo(c.y);
        EXPECT_DOUBLE_EQ(screen->navViewAlpha(), c.bar);
        EXPECT_DOUBLE_EQ(screen->leftbuttonAlpha(), c.back);
    }
    EXPECT_EQ(screen->titleLbl()->text(), WillSalesViewController::kTitle);
}

TEST_F(WillSalesViewControllerTest, WhiteBackButtonPops)
{
    ASSERT_TRUE(tap(screen->leftbutton()));
    // 1000 ms lets the pop finish, leaving only the root.
    advance(1000);
    EXPECT_EQ(nav->viewControllers().size(), 1);
}
