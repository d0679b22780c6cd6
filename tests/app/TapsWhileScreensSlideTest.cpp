#include "app/XYTabBarViewController.h"
#include "catalogue/HomeViewController.h"
#include "catalogue/MenuModel.h"
#include "kit/SuperViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SlideTransition.h"
#include "platform/ui/Window.h"
#include "promotions/KLHomeSecKillViewController.h"
#include "support/SandboxUiTest.h"

#include <QTest>
#include <algorithm>

// The app's tab shell against the sandbox with its screens sliding, as a user taps through it.
class TapsWhileScreensSlideTest : public SandboxUiTest
{
protected:
    void SetUp() override
    {
        SandboxUiTest::SetUp();
        registerEveryScene();
        ViewController::setAnimationsEnabled(true);
    }

    void TearDown() override
    {
        ViewController::setAnimationsEnabled(false);
        SandboxUiTest::TearDown();
    }

    void clickAt(QPoint point)
    {
        QWidget* hit = window().childAt(point);
        ASSERT_NE(hit, nullptr);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window(), point));
        processEvents();
    }

    QPoint centreOf(const QWidget* widget) { return widget->mapTo(&window(), widget->rect().center()); }
};

// Two quick taps on the flash sale's back button: the first goes back, the second lands on 首页's
// scanner button, which lies under it, while 首页 still slides in, and must open nothing.
TEST_F(TapsWhileScreensSlideTest, ASecondTapOnTheFlashSalesBackButtonDoesNotOpenTheScanner)
{
    auto* shell = setRoot(XYTabBarViewController::mainViewController());
    auto* stack = qobject_cast<NavigationController*>(shell->selectedViewController());
    ASSERT_NE(stack, nullptr);
    auto* home = qobject_cast<HomeViewController*>(stack->topViewController());
    ASSERT_NE(home, nullptr);
    // The menu's entry, as its tile's tap opens it (a new install's header shows only its first row).
    const auto entry = [home] {
        const QList<MenuModel>& menu = home->menuModelArray();
        return std::find_if(menu.cbegin(), menu.cend(),
                            [](const MenuModel& m) { return m.name == QStringLiteral("限时秒杀"); }) -
               menu.cbegin();
    };
    ASSERT_TRUE(waitFor([&] { return entry() < home->menuModelArray().size(); }));
    const QWidget* scannerButton = home->navigationItem()->leftBarButtonItem();
    const QRect scanner(scannerButton->mapTo(&window(), QPoint()), scannerButton->size());
    home->OnTapMenuView(static_cast<int>(entry()));
    advance(SlideTransition::kDurationMs);
    ASSERT_NE(qobject_cast<KLHomeSecKillViewController*>(stack->topViewController()), nullptr);
    QWidget* back = findVisible(SuperViewController::backButtonName());
    ASSERT_NE(back, nullptr);
    const QPoint onBack = centreOf(back);
    ASSERT_TRUE(scanner.contains(onBack)) << "the scanner lies under ‹";

    clickAt(onBack);
    advance(20);
    clickAt(onBack);
    advance(SlideTransition::kDurationMs);

    EXPECT_EQ(stack->viewControllers(), QList<ViewController*>{home});
    EXPECT_EQ(home->appearance(), ViewController::Appearance::Appeared);
}
