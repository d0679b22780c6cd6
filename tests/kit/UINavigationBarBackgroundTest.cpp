/*
 * Checks UINavigationBar's coloured overlay. cnSetBackgroundColor gives the bar a
 * mouse-transparent overlay as its first direct child. The overlay spans from y 0, so it also
 * colours the status-bar area, and it holds a title label. It also sets a non-null background
 * image on the bar. Later calls recolour the same overlay. cnReset removes the overlay and label,
 * clears the background image and has the overlay deleted, so the next call builds a new one.
 * setOverlay and setTitleLeble adopt given widgets, and setting the overlay to null deletes the
 * old one with its children.
 */
#include "kit/UINavigationBarBackground.h"

#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QImage>
#include <QLabel>

class UINavigationBarBackgroundTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        auto screen = std::make_unique<ViewController>();
        screen->setTitle(QStringLiteral("我的"));
        // One screen with its own title sits under the navigation controller, so the bar has
        // content of its own to cover.
        bar = setRoot(std::make_unique<NavigationController>(std::move(screen)))->navigationBar();
    }

    // Samples the window's rendered screenshot, so the colour is what all layers draw together.
    QColor pixelAt(QPoint point) { return window().grabScreenshot().pixelColor(point); }

    NavigationBar* bar = nullptr;
};

TEST_F(UINavigationBarBackgroundTest, TheOverlayLiesUnderTheBarsContentAndCoversTheStatusBar)
{
    const QColor accent(244, 62, 121);
    UINavigationBar::cnSetBackgroundColor(bar, accent, QStringLiteral("个人中心"));
    QWidget* overlay = UINavigationBar::overlay(bar);
    QLabel* title = UINavigationBar::titleLeble(bar);
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(title);
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 375, NavigationBar::kHeight));
    // As the first direct child it paints before its siblings, so it lies under them.
    EXPECT_EQ(bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).first(), overlay)
        << "behind everything else in the bar";
    // It takes no mouse input, so presses pass through to the bar's own controls.
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(title->parentWidget(), overlay);
    // The title label starts at (10, 30) inside the overlay and is 375 wide and 20 high.
    EXPECT_EQ(title->geometry(), QRect(10, 30, 375, 20));
    EXPECT_EQ(title->text(), QStringLiteral("个人中心"));
    EXPECT_FALSE(bar->backgroundImage().isNull()) << "the bar's own background made clear";
    EXPECT_EQ(pixelAt({2, 2}), accent) << "under the status bar";
    EXPECT_EQ(pixelAt({2, 40}), accent);
    EXPECT_TRUE(shows(QStringLiteral("我的"))) << "the bar's own title still shows above";

    // A second call recolours the same overlay.
    UINavigationBar::cnSetBackgroundColor(bar, Qt::transparent, QString());
    EXPECT_EQ(UINavigationBar::overlay(bar), overlay);
    EXPECT_TRUE(title->text().isEmpty());
    // A transparent colour lets the bar's own look show again at that spot.
    EXPECT_NE(pixelAt({2, 40}), accent);

    // Widening the bar by 39 widens the overlay by the same 39.
    bar->resize(bar->width() + 39, bar->height());
    EXPECT_EQ(overlay->width(), 375 + 39) << "it stretches with the bar";
}

TEST_F(UINavigationBarBackgroundTest, ResetGivesTheBarItsOwnLookAndTheNextCallANewOverlay)
{
    UINavigationBar::cnSetBackgroundColor(bar, Qt::red, QStringLiteral("标题"));
    QPointer<QWidget> first = UINavigationBar::overlay(bar);
    UINavigationBar::cnReset(bar);
    EXPECT_EQ(UINavigationBar::overlay(bar), nullptr);
    EXPECT_EQ(UINavigationBar::titleLeble(bar), nullptr);
    EXPECT_TRUE(bar->backgroundImage().isNull());
    // The overlay is deleted later, so the guarded pointer turns null only after the event loop
    // runs.
    processEvents();
    EXPECT_TRUE(first.isNull()) << "the old overlay is deleted";
    EXPECT_NE(pixelAt({2, 40}), QColor(Qt::red));
    // A second reset, on a bar that has no overlay, must still return normally.
    UINavigationBar::cnReset(bar);

    UINavigationBar::cnSetBackgroundColor(bar, Qt::blue, QStringLiteral("再来"));
    ASSERT_TRUE(UINavigationBar::overlay(bar));
    EXPECT_EQ(UINavigationBar::titleLeble(bar)->text(), QStringLiteral("再来"));
    EXPECT_EQ(pixelAt({2, 40}), QColor(Qt::blue));
}

TEST_F(UINavigationBarBackgroundTest, SettersAdoptAndReplace)
{
    // Created as a child of the window, so the test can check that setOverlay moves it under the
    // bar.
    QPointer<QWidget> mine = new QWidget(&window());
    UINavigationBar::setOverlay(bar, mine);
    EXPECT_EQ(UINavigationBar::overlay(bar), mine.data());
    EXPECT_EQ(mine->parentWidget(), bar);
    QPointer<QLabel> label = new QLabel(mine);
    UINavigationBar::setTitleLeble(bar, label);
    EXPECT_EQ(UINavigationBar::titleLeble(bar), label.data());
    // Setting null has the old overlay deleted, and the label it holds goes with it.
    UINavigationBar::setOverlay(bar, nullptr);
    processEvents();
    EXPECT_TRUE(mine.isNull());
    EXPECT_TRUE(label.isNull());
}
