/*
 * Builds the app's shell and checks how it draws. Five plain screens are each wrapped in a
 * navigation controller with a white, opaque bar, and all five go into a tab bar controller tinted
 * pink and black. That controller becomes the window's root, and a search button is set on the
 * first tab's root screen. The test then grabs the window and saves the picture to disk. It ends
 * by sampling pixels for the bar, its hairline, the title, the status-bar time and the selected
 * tab's colour.
 */
#include "platform/ui/Font.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

// Adds nothing to UiTest; it only gives these tests their own suite name.
class ScreenshotTest : public UiTest
{
};

namespace {
// Both tab images come from here and differ only in colour. The 19x19 square is inset 3 px so that
// the 2 px pen, centred on its edge, reaches pixels 2 to 23 and stays inside the 25x25 pixmap.
QPixmap tabIcon(const QColor& color)
{
    QPixmap pixmap(25, 25);
    // A newly sized QPixmap has undefined contents, so without this fill the area around the
    // outline would not be transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2));
    painter.drawRoundedRect(QRectF(3, 3, 19, 19), 5, 5);
    return pixmap;
}

// QRect's right() and bottom() are the last pixels inside the area, so the loops are inclusive.
// For example, QRect(160, 30, 55, 24) scans x 160..214 and y 30..53. The scan stops at the first
// pixel that passes the test.
bool hasPixelOf(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(image.pixelColor(x, y)))
                return true;
        }
    }
    return false;
}
} // namespace

// Draws the shell the app will show (a navigation controller in each tab) and keeps the picture in
// /tmp/ui-shot.png for a person to look at.
TEST_F(ScreenshotTest, TabsWithNavigationBarsDrawSensibly)
{
    auto tabs = std::make_unique<TabBarController>();
    const QStringList titles{QStringLiteral("首页"), QStringLiteral("超高返"), QStringLiteral("购物返利"),
                             QStringLiteral("逛逛"), QStringLiteral("我的")};
    for (const QString& title : titles) {
        auto screen = std::make_unique<ViewController>();
        screen->setTitle(title);
        screen->tabBarItem()->setImage(tabIcon(Qt::black));
        // This pink matches the tab bar tint set further down, which is the colour the pink lambda
        // looks for in the first tab's title.
        screen->tabBarItem()->setSelectedImage(tabIcon(QColor(244, 62, 121)));
        // Parented to the screen's view, so Qt deletes the label with that view.
        auto* body = new QLabel(title + QStringLiteral("的内容"), screen->view());
        body->setGeometry(20, 20, 300, 30);
        auto navigation = std::make_unique<NavigationController>(std::move(screen));
        NavigationBar* bar = navigation->navigationBar();
        bar->setTranslucent(false);
        bar->setBarTintColor(Qt::white);
        bar->setTitleColor(Qt::black);
        bar->setTitleFont(Font::systemFontOfSize(17));
        tabs->addChildViewController(std::move(navigation));
    }
    tabs->tabBar()->setTintColor(QColor(244, 62, 121));
    tabs->tabBar()->setUnselectedItemTintColor(Qt::black);
    tabs->tabBar()->setBarTintColor(Qt::white);
    // After the move, tabs is empty, so the rest of the test reaches the controller only through
    // the returned pointer.
    TabBarController* shell = setRoot(std::move(tabs));
    auto* search = new QPushButton(QStringLiteral("搜索"));
    search->resize(44, 30);
    // The first tab's navigation controller and, inside it, its first child: the root screen. Only
    // that screen's navigation item gets the button.
    shell->viewControllers().first()->childViewControllers().first()->navigationItem()->setRightBarButtonItem(
        search);

    const QImage shot = window().grabScreenshot();
    ASSERT_TRUE(shot.save(QStringLiteral("/tmp/ui-shot.png")));
    ASSERT_EQ(shot.size(), QSize(375, 667));

    // The bar is white from the top of the window (behind the status bar) to its hairline at 63.
    EXPECT_EQ(shot.pixelColor(60, 10), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(60, 50), QColor(Qt::white));
    // A lightness below 255 means row 63 is not pure white, which is how the hairline is told
    // apart from the bar.
    EXPECT_LT(shot.pixelColor(60, 63).lightness(), 255);
    const auto dark = [](QColor c) { return c.lightness() < 80; };
    // The threshold of 80 lets antialiased text count as long as some of its pixels are dark. The
    // area spans x 160..214, around the window's centre at 187.
    EXPECT_TRUE(hasPixelOf(shot, QRect(160, 30, 55, 24), dark)) << "the black title in the middle of the bar";
    EXPECT_TRUE(hasPixelOf(shot, QRect(170, 4, 35, 12), dark)) << "the time in the status bar";
    // Five tab titles under their icons, the first in the selected colour.
    const auto pink = [](QColor c) { return c.red() > 200 && c.green() < 120 && c.blue() > 90; };
    // Rows 650..663 of the first fifth of the 375 px width (x 0..74) hold the first tab's title,
    // which is selected and so pink.
    EXPECT_TRUE(hasPixelOf(shot, QRect(0, 618 + 32, 75, 14), pink));
    // The second tab (x 75..149) is unselected, so it has no pink but does have dark, black-tinted
    // text.
    EXPECT_FALSE(hasPixelOf(shot, QRect(75, 618 + 32, 75, 14), pink));
    EXPECT_TRUE(hasPixelOf(shot, QRect(75, 618 + 32, 75, 14), dark));
}
