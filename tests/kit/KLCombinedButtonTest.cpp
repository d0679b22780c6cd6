/*
 * Checks the title-plus-image button: its free width is shared as three equal gaps, selection
 * swaps the title colour and the image, and a tap anywhere on it runs the constructor's action.
 * The fixture's make builds every button with a normal-coloured arrow, the normal colour and a
 * per-test selected colour and image, counting taps in taps_. Arrows are flat fills, so an image's
 * colour can be read from its first pixel.
 */
#include "kit/KLCombinedButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

namespace {
// The pixmap is 20 by 12, the image-view size the gap arithmetic below relies on.
QPixmap arrow(const QColor& color)
{
    QPixmap pixmap(20, 12);
    pixmap.fill(color);
    return pixmap;
}

const QColor kNormal(51, 51, 51);
const QColor kAccent(244, 62, 121);
} // namespace

class KLCombinedButtonTest : public UiTest
{
protected:
    int taps_ = 0;

    // The button comes back unparented, and the caller owns it until it is released to a parent.
    std::unique_ptr<KLCombinedButton> make(const QColor& selectedColor, const QPixmap& selectedImage)
    {
        return std::make_unique<KLCombinedButton>(arrow(kNormal), selectedImage, QStringLiteral("销量"),
                                                  Font::systemFontOfSize(14), kNormal, selectedColor, nullptr,
                                                  [this] { ++taps_; });
    }
};

// Three equal gaps: before the title, between title and image, after the image.
TEST_F(KLCombinedButtonTest, SharesTheFreeWidthInThreeGaps)
{
    auto button = make(kAccent, arrow(kAccent));
    button->show();
    // The title is forced to 40 wide, so 100 - 40 - 20 leaves 40 free in three gaps. The title's x
    // rounds to 13 and the image's to 67. Vertically the items sit at (44-20)/2 = 12 and (44-12)/2
    // = 16.
    button->titleLabel()->resize(40, 20);
    button->resize(100, 44);
    EXPECT_EQ(button->titleLabel()->geometry(), QRect(13, 12, 40, 20)) << "x 13.33";
    EXPECT_EQ(button->imageView()->geometry(), QRect(67, 16, 20, 12)) << "x 66.67";

    // setTitle sizes the title to its size hint, and the gaps are recomputed from that width.
    button->setTitle(QStringLiteral("综合排序"));
    const int titleWidth = button->titleLabel()->width();
    EXPECT_EQ(titleWidth, button->titleLabel()->sizeHint().width());
    const qreal gap = (100 - titleWidth - 20) / 3.0;
    EXPECT_EQ(button->titleLabel()->x(), qRound(gap));
    EXPECT_EQ(button->imageView()->x(), qRound(2 * gap + titleWidth));
}

TEST_F(KLCombinedButtonTest, SelectionSwitchesTitleColourAndImage)
{
    auto button = make(kAccent, arrow(kAccent));
    EXPECT_EQ(button->titleLabel()->titleColor(), kNormal);
    button->setSelected(true);
    EXPECT_TRUE(button->selected());
    EXPECT_EQ(button->titleLabel()->titleColor(), kAccent);
    EXPECT_EQ(button->imageView()->image().toImage().pixelColor(0, 0), kAccent);

    // An invalid selected colour and a null selected image leave the selected state showing
    // kNormal for both the title and the arrow.
    auto plain = make(QColor(), QPixmap());
    plain->setSelected(true);
    EXPECT_EQ(plain->titleLabel()->titleColor(), kNormal) << "no selected colour repeats the normal one";
    EXPECT_EQ(plain->imageView()->image().toImage().pixelColor(0, 0), kNormal);
}

TEST_F(KLCombinedButtonTest, ATapAnywhereOnItRunsTheAction)
{
    auto screen = std::make_unique<ViewController>();
    auto button = make(kAccent, arrow(kAccent));
    // Ownership moves to the screen's view through setParent, so the unique_ptr releases it to
    // avoid a second delete.
    KLCombinedButton* shown = button.release();
    shown->setParent(screen->view());
    shown->setGeometry(0, 100, 120, 44);
    setRoot(std::move(screen));

    EXPECT_TRUE(tap(shown));
    EXPECT_EQ(taps_, 1);
    EXPECT_TRUE(shows(QStringLiteral("销量")));
}
