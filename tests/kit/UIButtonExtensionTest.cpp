/*
 * Tests the four forms of UIButton::buttonWithTitle: with or without an image name and with or
 * without a background image name. It also checks that a tap's action stops once its target object
 * is destroyed. SetUp registers 10 by 10 one-colour pictures, with a "_highlighted" partner in
 * another colour for each name. That way each picture on a button can be told apart by one pixel.
 */
#include "kit/UIButtonExtension.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QImage>

namespace {
QPixmap filled(QColor colour)
{
    QPixmap pixmap(10, 10);
    pixmap.fill(colour);
    return pixmap;
}

QColor colourOf(const QPixmap& image)
{
    // A null pixmap maps to an invalid QColor, which compares equal to the test's `none`.
    return image.isNull() ? QColor() : image.toImage().pixelColor(0, 0);
}
} // namespace

class UIButtonExtensionTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        for (const auto& [name, colour] :
             {std::pair{"btn", Qt::red}, std::pair{"btn_highlighted", Qt::blue}, std::pair{"back", Qt::white},
              std::pair{"back_highlighted", Qt::gray}})
            ImageLibrary::registerImage(QString::fromLatin1(name), filled(colour));
    }
};

TEST_F(UIButtonExtensionTest, EachFormSetsTitleImagesAndTheirHighlightedPictures)
{
    QWidget parent;
    const QFont font = Font::systemFontOfSize(14);
    struct Case
    {
        Button* button;
        QColor image;
        QColor highlighted;
        QColor background;
        QColor highlightedBackground;
    };
    const QColor none;
    // Naming "btn" must also bring in "btn_highlighted" as the pressed image, and "back" must
    // bring in "back_highlighted" as the pressed background. The forms without a name leave those
    // pictures null.
    for (const Case& c :
         {Case{UIButton::buttonWithTitle(QStringLiteral("全"), Qt::black, font, QStringLiteral("btn"),
                                         nullptr, {}, QStringLiteral("back"), &parent),
               Qt::red, Qt::blue, Qt::white, Qt::gray},
          Case{UIButton::buttonWithTitle(QStringLiteral("全"), Qt::black, font, nullptr, {},
                                         QStringLiteral("back"), &parent),
               none, none, Qt::white, Qt::gray},
          Case{UIButton::buttonWithTitle(QStringLiteral("全"), Qt::black, font, QStringLiteral("btn"),
                                         nullptr, {}, &parent),
               Qt::red, Qt::blue, none, none},
          Case{UIButton::buttonWithTitle(QStringLiteral("全"), Qt::black, font, nullptr, {}, &parent), none,
               none, none, none}}) {
        Button* button = c.button;
        EXPECT_EQ(button->parentWidget(), &parent);
        EXPECT_EQ(button->text(), QStringLiteral("全"));
        EXPECT_EQ(button->titleColor(), QColor(Qt::black));
        EXPECT_EQ(button->font().pixelSize(), 14);
        EXPECT_FALSE(button->adjustsImageWhenHighlighted());
        EXPECT_TRUE(button->geometry().isEmpty()) << "the caller gives the frame";
        EXPECT_EQ(colourOf(button->image()), c.image);
        EXPECT_EQ(colourOf(button->highlightedImage()), c.highlighted);
        EXPECT_EQ(colourOf(button->backgroundImage()), c.background);
        EXPECT_EQ(colourOf(button->highlightedBackgroundImage()), c.highlightedBackground);
    }
}

TEST_F(UIButtonExtensionTest, TheActionRunsOnATapWhileItsTargetLives)
{
    int taps = 0;
    // The target is held in a unique_ptr so it can be destroyed partway through the test.
    auto target = std::make_unique<QObject>();
    Button* button = UIButton::buttonWithTitle(
        QStringLiteral("领券"), Qt::black, Font::systemFontOfSize(14), target.get(), [&] { ++taps; },
        &window());
    button->setGeometry(20, 100, 80, 30);
    button->show();
    ASSERT_TRUE(tapButton(QStringLiteral("领券")));
    EXPECT_EQ(taps, 1);
    target.reset();
    // The button still exists and takes the tap, but with its target gone the count stays at 1.
    ASSERT_TRUE(tapButton(QStringLiteral("领券")));
    EXPECT_EQ(taps, 1);
}
