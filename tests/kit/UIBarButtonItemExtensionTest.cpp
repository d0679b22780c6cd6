/*
 * Tests the bar-item helpers. An image item takes the size of its picture and uses the optional
 * pressed picture as its highlighted background. Item lists are a negative fixed space followed by
 * a button, and the navigation bar skips the space and sends taps to the button.
 */
#include "kit/UIBarButtonItemExtension.h"

#include "kit/UIFontExtension.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QImage>

class UIBarButtonItemExtensionTest : public UiTest
{
};

TEST_F(UIBarButtonItemExtensionTest, AnImageItemTakesItsPicturesSize)
{
    QPixmap normal(24, 20);
    normal.fill(Qt::red);
    QPixmap pressed(24, 20);
    pressed.fill(Qt::blue);
    // Registering under these names lets the helper find the pictures by name.
    ImageLibrary::registerImage(QStringLiteral("test_item"), normal);
    ImageLibrary::registerImage(QStringLiteral("test_item_pressed"), pressed);
    QWidget parent;
    Button* item = UIBarButtonItem::itemWithImageName(
        QStringLiteral("test_item"), QStringLiteral("test_item_pressed"), nullptr, {}, &parent);
    EXPECT_EQ(item->size(), QSize(24, 20));
    EXPECT_EQ(item->highlightedBackgroundImage().toImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_FALSE(item->adjustsImageWhenHighlighted());
    Button* plain =
        UIBarButtonItem::itemWithImageName(QStringLiteral("test_item"), QString(), nullptr, {}, &parent);
    EXPECT_TRUE(plain->highlightedBackgroundImage().isNull());
}

TEST_F(UIBarButtonItemExtensionTest, ItemsComeAfterAFixedSpaceAndWorkInTheBar)
{
    int taps = 0;
    auto screen = std::make_unique<ViewController>();
    const QList<QWidget*> items = UIBarButtonItem::itemsWithName(
        QStringLiteral("编辑"), 15, screen.get(), [&] { ++taps; }, screen->view());
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.first()->objectName(), UIBarButtonItem::kFixedSpaceName);
    // The space's width of -5 is carried as a property on the widget.
    EXPECT_EQ(items.first()->property("fixedSpaceWidth").toInt(), -5);
    auto* button = qobject_cast<Button*>(items.last());
    ASSERT_TRUE(button);
    // The title's pixel size is the NavItem growth of 15 for a width of 375, rounded to the
    // nearest whole number.
    EXPECT_EQ(button->font().pixelSize(), qRound(UIFont::scaledSize(UIFont::Growth::NavItem, 15, 375)));
    EXPECT_EQ(button->size(), button->sizeHint());

    button->setTitleColor(Qt::black);
    screen->navigationItem()->setRightBarButtonItems(items);
    auto navigation = std::make_unique<NavigationController>(std::move(screen));
    setRoot(std::move(navigation));
    // Once the bar holds the items, the space is not shown, and tapping the title runs the action
    // once.
    EXPECT_FALSE(items.first()->isVisible()) << "the bar skips the space";
    ASSERT_TRUE(tapButton(QStringLiteral("编辑")));
    EXPECT_EQ(taps, 1);

    const QList<QWidget*> imageItems =
        UIBarButtonItem::itemsWithImageName(QStringLiteral("return"), QString(), nullptr, {}, &window());
    ASSERT_EQ(imageItems.size(), 2);
    EXPECT_EQ(imageItems.first()->objectName(), UIBarButtonItem::kFixedSpaceName);
}
